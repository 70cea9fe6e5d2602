/*
 * Runs a tool on each entry of a folder and deals with the files its outputs would replace.
 * prepare settles whether there is a trash and, without one, counts the entries concerned;
 * question turns that count into the text to ask. workOn builds an entry's arguments, and convert
 * wraps the tool's start in an OutputReplacement. prepare has to run first, because the others
 * read the trash and the count it leaves.
 */
#include "ToolConversion.h"

#include "batch/OutputReplacement.h"
#include "batch/RunFacts.h"
#include "batch/TextLookup.h"
#include "batch/ToolStart.h"
#include "platform/ReadablePath.h"
#include "platform/Utf8Path.h"

namespace tembrix::batch {

std::unique_ptr<RunOfWork> ToolConversion::begin(const WorkSetting& setting) const {
    return std::make_unique<ConversionRun>(*this, setting);
}

ConversionRun::ConversionRun(const ToolConversion& kind, const WorkSetting& setting)
    : kind_(kind), setting_(setting) {}

// Earlier outputs go to the trash where the folder has one; elsewhere the entries whose outputs
// would replace files are counted for the question.
void ConversionRun::prepare(RunFacts& facts, const platform::BatchProgress&) {
    facts.toTrash = setting_.trash && setting_.trash->available(facts.folder);
    if (facts.toTrash) {
        trash_ = setting_.trash;
        // replacing_ stays 0 on this path, so question returns nothing and the run goes on
        // unasked.
        return;
    }
    for (std::size_t index = 0; index < facts.entries.size(); ++index) {
        const std::string entry = platform::utf8FromPath(facts.entries.path(index));
        // An entry counts once, however many of its outputs replace files.
        if (replacesAFile(kind_.outputs(entry), entry, spellings_)) ++replacing_;
    }
    facts.replacing = replacing_;
}

std::optional<std::string> ConversionRun::question(const RunFacts& facts) const {
    if (replacing_ == 0) return std::nullopt;
    return fillIn(translate("BatchRun",
                            "文件夹“%1”中有 %2 个文件的输出将替换已有的文件。\n"
                            "这里没有回收站，被替换的文件无法恢复。要继续吗？"),
                  {platform::readablePath(facts.folder), std::to_string(replacing_)});
}

FileOutcome ConversionRun::workOn(const RunFacts&, std::size_t, const std::filesystem::path& entry,
                                  const platform::BatchProgress& progress) const {
    if (auto refusal = refusalOfNonRegular(entry)) return *refusal;
    const std::string entryPath = platform::utf8FromPath(entry);
    return convert(kind_.arguments(entryPath, choices()), entryPath, progress);
}

FileOutcome ConversionRun::convert(ToolArguments arguments, const std::string& entryPath,
                                   const platform::BatchProgress& progress) const {
    OutputReplacement replacement(std::move(arguments), entryPath, kind_.outputs(entryPath),
                                  kind_.outputsFollowInput(), spellings_);
    // A refusal becomes the entry's outcome, and the tool is not started.
    if (const auto refusal = replacement.refusal()) return {*refusal};
    // The tool gets the replacement's arguments; the ones passed in were moved into it.
    FileOutcome outcome = startTool(*setting_.tool, replacement.arguments(), progress);
    replacement.finish(outcome, {trash_});
    return outcome;
}

}  // namespace tembrix::batch
