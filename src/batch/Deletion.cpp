#include <cstddef>
#include <vector>

#include "batch/BatchSummary.h"
#include "batch/KindsOfWork.h"
#include "batch/TextLookup.h"
#include "platform/FileDeletion.h"
#include "platform/ReadablePath.h"

namespace tembrix::batch {
namespace {

// Why a delete keeps an entry it refuses: it is read-only or a folder. Empty for an entry that
// may go, or whose refusal is an error to report.
std::string reasonToKeep(std::error_code refusal) {
    if (refusal == std::errc::permission_denied) return translate("BatchRun", "只读文件，已保留");
    if (refusal == std::errc::is_a_directory) return translate("BatchRun", "是文件夹，已保留");
    return {};
}

// What a delete would do with the matches: how many go, and why each of the others stays.
struct DeletionPlan {
    std::size_t going = 0;
    std::vector<FailedFile> kept;     // read-only files and folders
    std::vector<FailedFile> refused;  // entries that could not even be looked at
};

DeletionPlan deletionPlan(const RunFacts& facts) {
    DeletionPlan plan;
    for (std::size_t index = 0; index < facts.entries.size(); ++index) {
        const auto refusal = platform::deletionRefusal(facts.entries.path(index));
        if (!refusal)
            ++plan.going;
        else if (auto reason = reasonToKeep(refusal); !reason.empty())
            plan.kept.push_back({index, std::move(reason)});
        else
            plan.refused.push_back({index, refusal.message()});
    }
    return plan;
}

// Whether a delete kept every entry it found, so that nothing was deleted.
bool everythingLeft(const PoolResult& result) {
    return !result.left.empty() && result.left.size() == result.total && !result.cancelled;
}

std::string deletionLine(const RunFacts& facts) {
    const PoolResult& result = facts.result;
    const std::string deleted =
        std::to_string(result.done - result.failures.size() - result.left.size());
    if (facts.toTrash)
        return fillIn(translate("BatchRun", "%1 个文件已移到回收站，可以从回收站还原。"),
                      {deleted});
    return fillIn(translate("BatchRun", "%1 个文件已永久删除。"), {deleted});
}

// Where the files went and how many stayed; when none could go, only that, in place of the
// completion text.
SummaryPart deletionPart(const RunFacts& facts) {
    SummaryPart part;
    for (const auto& kept : facts.result.left) part.details.push_back({kept.index, kept.error});
    if (everythingLeft(facts.result)) {
        part.opening = fillIn(
            translate("BatchRun",
                      "没有可以删除的文件：找到的 %1 个 %2 文件都是只读文件或文件夹，都已保留，"
                      "每个及其原因都列在详情中。"),
            {std::to_string(facts.result.total), facts.command.extension()});
        return part;
    }
    part.lines.append("\n").append(deletionLine(facts));
    if (!facts.result.left.empty())
        part.lines.append("\n").append(fillIn(
            translate("BatchRun", "%1 个保留（只读文件或文件夹），每个及其原因都列在详情中。"),
            {std::to_string(facts.result.left.size())}));
    return part;
}

// One run of a delete: it asks first, counting only the files that will go, and removes them
// one after the other, in search order. Where nothing would go there is nothing to ask or
// delete, and the result says why each entry stays.
class DeletionRun : public RunOfWork {
  public:
    explicit DeletionRun(const WorkSetting& setting) : setting_(setting) {}

    void prepare(RunFacts& facts, const platform::BatchProgress&) override {
        facts.toTrash = setting_.trash && setting_.trash->available(facts.folder);
        if (facts.toTrash) trash_ = setting_.trash;
        plan_ = deletionPlan(facts);
        if (plan_.going > 0) return;
        PoolResult& result = facts.result;
        result.total = result.done = plan_.kept.size() + plan_.refused.size();
        result.states.assign(result.total, FileState::Failed);
        result.left = plan_.kept;
        result.failures = plan_.refused;
    }

    bool settled() const override { return plan_.going == 0; }

    std::optional<std::string> question(const RunFacts& facts) const override {
        std::string question;
        if (facts.toTrash && facts.includeSubfolders)
            question =
                translate("BatchRun", "要把文件夹“%1”及其子文件夹中的 %2 个 %3 文件移到回收站吗？");
        else if (facts.toTrash)
            question = translate("BatchRun", "要把文件夹“%1”中的 %2 个 %3 文件移到回收站吗？");
        else if (facts.includeSubfolders)
            question = translate("BatchRun",
                                 "要永久删除文件夹“%1”及其子文件夹中的 %2 个 %3 文件吗？\n"
                                 "这里没有回收站，删除后无法恢复。");
        else
            question = translate("BatchRun",
                                 "要永久删除文件夹“%1”中的 %2 个 %3 文件吗？\n"
                                 "这里没有回收站，删除后无法恢复。");
        question = fillIn(question, {platform::readablePath(facts.folder),
                                     std::to_string(plan_.going), facts.command.extension()});
        if (!plan_.kept.empty())
            question.append("\n").append(
                fillIn(translate("BatchRun", "%1 个只读文件或文件夹将保留。"),
                       {std::to_string(plan_.kept.size())}));
        return question;
    }

    unsigned workersAtOnce(unsigned) const override { return 1; }

    FileOutcome workOn(const RunFacts&, std::size_t, const std::filesystem::path& entry,
                       const platform::BatchProgress&) const override {
        if (auto reason = reasonToKeep(platform::deletionRefusal(entry)); !reason.empty())
            return {.error = std::move(reason), .left = true};
        if (trash_) return {trash_->moveToTrash(entry)};
        if (const auto error = platform::deleteEntry(entry)) return {error.message()};
        return {};
    }

    platform::Message summary(const RunFacts& facts) const override {
        return batchSummary(facts, deletionPart(facts));
    }

  private:
    WorkSetting setting_;
    platform::FileTrash* trash_ = nullptr;  // where the files go; none: removed for good
    DeletionPlan plan_;
};

class Deletion : public KindOfWork {
  public:
    bool removesFiles() const override { return true; }
    std::unique_ptr<RunOfWork> begin(const WorkSetting& setting) const override {
        return std::make_unique<DeletionRun>(setting);
    }
};

}  // namespace

const KindOfWork& deletion() {
    static const Deletion kind;
    return kind;
}

}  // namespace tembrix::batch
