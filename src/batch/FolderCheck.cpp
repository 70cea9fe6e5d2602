#include <string_view>

#include "batch/AudioConversion.h"
#include "batch/BatchSummary.h"
#include "batch/CheckFindings.h"
#include "batch/KindsOfWork.h"
#include "batch/TextLookup.h"
#include "batch/ToolStart.h"
#include "platform/Utf8Path.h"

namespace tembrix::batch {
namespace {

// The check's report from what its tool printed; a failure when there is none.
FileOutcome readReport(std::string_view output, checkreport::FileReport& report) {
    const auto start = output.find("kind=");
    const auto parsed =
        start == std::string_view::npos
            ? std::nullopt
            : checkreport::parseReportLine(output.substr(start, output.find('\n', start) - start));
    if (!parsed)
        return {fillIn(translate("BatchRun", "工具的检查结果无法识别：%1"),
                       {std::string(output.substr(0, output.find('\n')))})};
    report = *parsed;
    return {};
}

// One run of the check: one report per entry, each file's from xwmaconv --check (a LIP file's
// measured here), and then the problems that only the names together show.
class CheckRun : public RunOfWork {
  public:
    explicit CheckRun(const ExtractedTool& tool) : tool_(tool) {}

    // The check lists a line's files together.
    void prepare(RunFacts& facts, const platform::BatchProgress&) override {
        facts.entries.sortByPath();
        facts.reports.resize(facts.entries.size());
        reports_ = &facts.reports;
    }

    FileOutcome workOn(const RunFacts&, std::size_t index, const std::filesystem::path& entry,
                       const platform::BatchProgress& progress) const override {
        if (auto refusal = refusalOfNonRegular(entry)) return *refusal;
        // Each index goes to one worker only, so its report needs no lock.
        checkreport::FileReport& report = (*reports_)[index];
        if (isLipFile(entry)) {
            report = lipFileReport(entry);
            return {};
        }
        std::string output;
        FileOutcome outcome =
            startTool(tool_, {{"--check"}, {platform::utf8FromPath(entry)}}, progress, &output);
        if (outcome.failed() || outcome.stopped) return outcome;
        return readReport(output, report);
    }

    void finish(RunFacts& facts) override { addNameProblems(facts); }

    platform::Message summary(const RunFacts& facts) const override {
        return facts.entries.empty() ? batchSummary(facts) : checkSummary(facts);
    }

  private:
    const ExtractedTool& tool_;
    std::vector<checkreport::FileReport>* reports_ = nullptr;
};

class FolderCheck : public KindOfWork {
  public:
    bool readsOnly() const override { return true; }
    // Every file some command takes: what check calls clean, each of them takes.
    std::vector<std::string_view> searchedExtensions(std::string_view) const override {
        std::vector<std::string_view> extensions{".fuz", ".lip"};
        extensions.insert(extensions.end(), audioExtensions().begin(), audioExtensions().end());
        return extensions;
    }
    std::string filesSearched(std::string_view) const override {
        return translate("BatchRun", "fuz、lip 或音频");
    }
    std::unique_ptr<RunOfWork> begin(const WorkSetting& setting) const override {
        return std::make_unique<CheckRun>(*setting.tool);
    }
};

}  // namespace

const KindOfWork& folderCheck() {
    static const FolderCheck kind;
    return kind;
}

}  // namespace tembrix::batch
