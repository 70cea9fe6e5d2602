#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"

namespace tembrix::fuztool::testing {

struct ToolResult {
    int status = -1;
    std::string output;
};

inline constexpr std::uint64_t kNoLimit = UINT64_MAX;

// Runs the built fuztool with `folder` as working directory and collects its standard output,
// with Windows line ends read as '\n'. `fileSizeLimit` caps what it may write, which makes a
// write fail part-way; `addressSpaceLimit` caps the memory it may map (both POSIX only).
ToolResult runFuzTool(const std::filesystem::path& folder, const std::vector<std::string>& args,
                      std::uint64_t fileSizeLimit = kNoLimit,
                      std::uint64_t addressSpaceLimit = kNoLimit);

using tembrix::testing::fuzOf;
using tembrix::testing::readFile;
using tembrix::testing::TempFolder;
using tembrix::testing::writeFile;

}  // namespace tembrix::fuztool::testing
