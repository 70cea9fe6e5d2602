#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "ToolRunner.h"

namespace tembrix::xwmaconv::testing {

using tembrix::testing::readFile;
using tembrix::testing::TempFolder;
using tembrix::testing::ToolResult;
using tembrix::testing::writeFile;

// Runs the built xwmaconv with `args` and waits for it.
inline ToolResult runXwmaconv(const std::vector<std::string>& args) {
    return tembrix::testing::runTool(tembrix::testing::builtExecutable("xwmaconv"), args);
}

// Turns the 18-byte format of an xWMA file (as the sample and buildXwmaFile() in XwmaBytes.h have
// it) into an extensible one for `channels` channels whose sub-format GUID stands for format tag
// `codec`.
void makeFormatExtensible(std::string& file, std::uint16_t codec, std::uint16_t channels);

// The shared sample folder's xWMA file, or an empty path when the sample is absent.
std::filesystem::path sampleXwma();

}  // namespace tembrix::xwmaconv::testing
