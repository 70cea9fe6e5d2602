#pragma once

#include <string>

#include "batch/BatchSummary.h"

namespace tembrix::cli {

// The run as JSON Lines: one object per file found, in search order, with its outcome
// ("done", "failed", "skipped" when an interrupt ended its tool, "not-started"), its reason
// and the tool's notes about it; a check's objects add the file's facts, problems and notes
// (its findings), and carry the tool's notes as "tool_notes". Then one summary object with the
// dialog's counts, the skipped lines apart from those not started (a check's also with how
// many files show problems).
std::string jsonLines(const batch::RunFacts& facts);

// The process's exit status: 130 after an interrupt, 2 when a deletion was refused or declined, 1
// when the run could not start or a file failed or the check found a problem, else 0.
int exitStatus(const batch::RunFacts& facts, bool interrupted);

}  // namespace tembrix::cli
