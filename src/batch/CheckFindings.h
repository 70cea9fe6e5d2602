#pragma once

#include <string>
#include <string_view>

#include "batch/BatchSummary.h"

namespace tembrix::batch {

// What the check's problem or note `code` means and what to do about it, in the user's
// language; the code itself for one this program does not know.
std::string findingText(std::string_view code);

// Whether the check takes the entry for a LIP file by its name.
bool isLipFile(const std::filesystem::path& entry);

// The check's report on a LIP file, which has no format to look into: its size, and a note
// when it is empty. Starting no tool for it keeps a check of voice lines as cheap as one tool
// start per line.
checkreport::FileReport lipFileReport(const std::filesystem::path& entry);

// Adds the problems that only the names of the checked files show: an X.xwm without an X.lip
// beside it cannot be packed, and an X.lip without an X.fuz or an audio file X that the audio
// commands take belongs to no audio. Names match in any letter case (see platform/CaseFolding.h).
void addNameProblems(RunFacts& facts);

// The closing message of a check that found files: how many were checked, how many show
// problems, how many files show each problem, and in the details every file with its problems
// and notes.
platform::Message checkSummary(const RunFacts& facts);

}  // namespace tembrix::batch
