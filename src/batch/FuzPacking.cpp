#include <optional>

#include "batch/AudioLines.h"
#include "batch/BatchSummary.h"
#include "batch/KindsOfWork.h"
#include "batch/OutputNames.h"
#include "batch/TextLookup.h"
#include "batch/ToolStart.h"
#include "platform/Utf8Path.h"

namespace tembrix::batch {
namespace {

// fuztool packs X.xwm with the X.lip beside it into X.fuz.
ToolArguments packing(const std::string& entryPath, const std::string& lipPath) {
    return {{"-c"}, {derivedPath(entryPath, "fuz"), entryPath, lipPath}};
}

// A run of the packing pairs every X.xwm with its X.lip in any letter case, as the audio
// commands do; two .lip files of one name in two cases clash, and so do two .xwm files.
class PackingRun : public ConversionRun {
  public:
    using ConversionRun::ConversionRun;

    void prepare(RunFacts& facts, const platform::BatchProgress& progress) override {
        ConversionRun::prepare(facts, progress);
        lines_.emplace(facts.entries,
                       lipFilesFor(facts.folder, facts.includeSubfolders,
                                   [&] { return progress.cancelRequested(); }),
                       [](std::size_t) { return SourceRank::Xwma; });
    }

    FileOutcome workOn(const RunFacts& facts, std::size_t index, const std::filesystem::path& entry,
                       const platform::BatchProgress& progress) const override {
        if (const auto namesake = lines_->clashesWith(index))
            return {fillIn(translate("BatchRun", "与 %1 同名，两个都未转换"),
                           {shownPath(facts.entries.path(*namesake), facts.folder)})};
        if (const auto lips = lines_->lipClash(index)) return {lipClashReason(*lips, facts.folder)};
        if (auto refusal = refusalOfNonRegular(entry)) return *refusal;
        const std::string entryPath = platform::utf8FromPath(entry);
        // Without a LIP file of its name, fuztool says that the one it needs is missing.
        const auto lip = lines_->lipFor(index);
        return convert(
            packing(entryPath, lip ? platform::utf8FromPath(*lip) : derivedPath(entryPath, "lip")),
            entryPath, progress);
    }

  private:
    std::optional<AudioLines> lines_;
};

class FuzPacking : public ToolConversion {
  public:
    std::unique_ptr<RunOfWork> begin(const WorkSetting& setting) const override {
        return std::make_unique<PackingRun>(*this, setting);
    }
    ToolArguments arguments(const std::string& entryPath, const UserChoices&) const override {
        return packing(entryPath, derivedPath(entryPath, "lip"));
    }
    std::vector<std::string> outputs(const std::string& entryPath) const override {
        return {derivedPath(entryPath, "fuz")};
    }
};

}  // namespace

const ToolConversion& fuzPacking() {
    static const FuzPacking kind;
    return kind;
}

}  // namespace tembrix::batch
