#pragma once

#include <string>

#include "batch/BatchSummary.h"

namespace tembrix::batch {

// The check's report as CSV (RFC 4180, UTF-8 with a byte order mark so that spreadsheet
// programs read the names right): one row per file with its facts, its problem codes and
// notes, or the reason it could not be checked. Empty facts where they do not apply.
std::string checkReportCsv(const RunFacts& facts);

}  // namespace tembrix::batch
