#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "batch/BatchPool.h"

namespace tembrix::batch {

// How many failed files the message names; the rest are only counted.
inline constexpr std::size_t kFailuresNamed = 5;

// The message at the end of a run: the completion text alone when every file succeeded;
// otherwise also how many failed and the first few names with their error lines; for a
// cancelled run the cancel text and how many files were done.
std::string batchSummary(const char* completionText, const PoolResult& result,
                         const std::vector<std::filesystem::path>& entries);

}  // namespace tembrix::batch
