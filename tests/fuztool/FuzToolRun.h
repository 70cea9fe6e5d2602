#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"

namespace tembrix::fuztool::testing {

struct ToolResult {
    int status = -1;
    std::string output;
};

// Runs the built fuztool with `folder` as working directory and collects its standard output.
// `fileSizeLimit` caps what it may write, which makes a write fail part-way;
// `addressSpaceLimit` caps the memory it may map.
ToolResult runFuzTool(const std::filesystem::path& folder, const std::vector<std::string>& args,
                      rlim_t fileSizeLimit = RLIM_INFINITY,
                      rlim_t addressSpaceLimit = RLIM_INFINITY);

using tembrix::testing::fuzOf;
using tembrix::testing::readFile;
using tembrix::testing::TempFolder;
using tembrix::testing::writeFile;

}  // namespace tembrix::fuztool::testing
