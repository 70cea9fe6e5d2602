#pragma once

#include <cstdint>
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

// Turns the 18-byte format of an xWMA file (as the sample and buildXwmaFile() have it) into an
// extensible one for `channels` channels whose sub-format GUID stands for format tag `codec`.
void makeFormatExtensible(std::string& file, std::uint16_t codec, std::uint16_t channels);

// The shared sample folder's xWMA file, or an empty path when the sample is absent.
std::filesystem::path sampleXwma();

}  // namespace tembrix::xwmaconv::testing
