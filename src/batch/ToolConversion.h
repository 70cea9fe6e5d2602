#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/FolderSpellings.h"
#include "batch/KindOfWork.h"
#include "batch/ToolArguments.h"

namespace tembrix::batch {

// The kinds of work that start a tool on every entry and write its outputs beside it. Where
// an output would replace a file that is already there, the earlier file goes to the trash
// once the new one is whole (see OutputReplacement); where the folder has no trash, the user
// is asked once, before anything is written, whether such files may be replaced for good.
class ToolConversion : public KindOfWork {
  public:
    bool writesOutputs() const override { return true; }
    std::unique_ptr<RunOfWork> begin(const WorkSetting& setting) const override;
    // The tool's arguments for the entry at `entryPath`, and the files they name as its
    // outputs.
    virtual ToolArguments arguments(const std::string& entryPath,
                                    const UserChoices& choices) const = 0;
    virtual std::vector<std::string> outputs(const std::string& entryPath) const = 0;
    // Whether the tool names its outputs after its input instead of taking them as arguments.
    virtual bool outputsFollowInput() const { return false; }
};

// One run of a tool conversion; the audio conversions build on it.
class ConversionRun : public RunOfWork {
  public:
    ConversionRun(const ToolConversion& kind, const WorkSetting& setting);
    void prepare(RunFacts& facts, const platform::BatchProgress& progress) override;
    std::optional<std::string> question(const RunFacts& facts) const override;
    FileOutcome workOn(const RunFacts& facts, std::size_t index, const std::filesystem::path& entry,
                       const platform::BatchProgress& progress) const override;

  protected:
    // Starts the tool with `arguments` for the entry at `entryPath`, replacing its earlier
    // outputs as the class says.
    FileOutcome convert(ToolArguments arguments, const std::string& entryPath,
                        const platform::BatchProgress& progress) const;
    const UserChoices& choices() const { return setting_.choices; }

  private:
    const ToolConversion& kind_;
    WorkSetting setting_;
    platform::FileTrash* trash_ = nullptr;  // where earlier outputs go; none: replaced for good
    std::size_t replacing_ = 0;             // entries whose outputs replace files for good
    FolderSpellings spellings_;
};

}  // namespace tembrix::batch
