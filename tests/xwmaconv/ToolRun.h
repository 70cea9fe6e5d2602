#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"

namespace tembrix::xwmaconv::testing {

struct ToolResult {
    int exitStatus = -1;
    std::string standardOutput;
    std::string standardError;
};

// Runs the built xwmaconv with `args` and waits for it.
ToolResult runXwmaconv(const std::vector<std::string>& args);

using tembrix::testing::readFile;
using tembrix::testing::TempFolder;
using tembrix::testing::writeFile;

// The shared sample folder's xWMA file, or an empty path when the sample is absent.
std::filesystem::path sampleXwma();

}  // namespace tembrix::xwmaconv::testing
