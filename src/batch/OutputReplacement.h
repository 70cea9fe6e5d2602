#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "batch/FolderSpellings.h"
#include "batch/LaunchTool.h"
#include "batch/ToolArguments.h"
#include "platform/FileTrash.h"

namespace tembrix::batch {

// How a run treats files that its outputs replace: moved to the trash first, or, where the
// folder has none and the user agreed, replaced for good.
struct ReplacementRule {
    platform::FileTrash* trash = nullptr;
};

// One tool start whose outputs may replace files already there. Where an output exists, the
// tool writes under a staging name beside it (beside a link's file, for a link) instead
// (".tembrix-<process>-<n>" with the output's extension); a tool that names its outputs after its
// input (unpacking) is handed the input under a staging name too, as a link or a copy. An output
// stands for the file of its name in another letter case where only that one is there. Once the
// tool has succeeded, each earlier file is left as it is where it holds the new bytes, else moved
// to the trash (or replaced for good) and the new file takes its name. A tool stopped after it
// wrote all its outputs has succeeded. A tool that fails or is stopped before leaves every
// earlier file as it was; the staged files are removed either way.
class OutputReplacement {
  public:
    // `outputs` are the paths the tool would write for `input`, as they stand in `arguments`.
    OutputReplacement(ToolArguments arguments, std::string input, std::vector<std::string> outputs,
                      bool outputsFollowInput, const FolderSpellings& spellings);
    ~OutputReplacement();
    OutputReplacement(const OutputReplacement&) = delete;
    OutputReplacement& operator=(const OutputReplacement&) = delete;

    // Why the tool must not start at all: an input that could not be staged. None when it may
    // start. An earlier output the tools refuse to write over (read-only, no regular file, one
    // of the inputs) is not staged: the tool refuses it in its own words.
    std::optional<std::string> refusal() const { return refusal_; }
    // What to start the tool with: the staging names in place of the outputs they stand for.
    const ToolArguments& arguments() const { return arguments_; }
    // Turns the staging names in the tool's texts back into the names they stand for, and
    // after a success puts the new files in place; a file that cannot take its place fails
    // the outcome, naming why. The earlier files replaced go to `outcome.replaced`.
    void finish(FileOutcome& outcome, const ReplacementRule& rule);

  private:
    struct Staged {
        std::filesystem::path staging;
        std::filesystem::path target;   // where the file goes: a link's own file, not the link
        std::filesystem::path named;    // the path as the tool's arguments name it
        std::filesystem::path spelled;  // the path as its folder spells it
    };
    void stageInput(const std::string& input, const std::vector<std::string>& outputs,
                    const FolderSpellings& spellings);
    std::optional<std::string> putInPlace(Staged& staged, const ReplacementRule& rule,
                                          FileOutcome& outcome) const;
    void restoreNames(std::string& text) const;

    ToolArguments arguments_;
    std::optional<std::string> refusal_;
    std::vector<Staged> outputs_;
    std::optional<Staged> input_;
    // Where the tool writes each output, none of them there before it starts; empty where one
    // was there (the tool is to refuse it) or the input could not be staged.
    std::vector<std::filesystem::path> written_;
    std::vector<std::filesystem::path> outputFolders_;
};

// The process that made the file `name`, where `name` has the shape of the files this program's
// runs write beside their outputs (the tools' temporaries, the batch's staging files); none for
// any other name, such as a person's own file.
std::optional<unsigned long> runFileOwner(const std::filesystem::path& name);

// Removes from `folder` what processes of this program left there when they ended before they
// could: the tools' temporaries and the batch's staging files, whose names say which process
// made them, where that process no longer runs.
void removeLeftFiles(const std::filesystem::path& folder);

// Whether writing `outputs` for `input` would replace a file that is already there.
bool replacesAFile(const std::vector<std::string>& outputs, const std::string& input,
                   const FolderSpellings& spellings);

}  // namespace tembrix::batch
