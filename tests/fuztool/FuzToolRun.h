/*
 * Runs the built fuztool for the tests in this folder and brings the shared file and process
 * helpers into their namespace.
 */
#pragma once

#include "TestFiles.h"
#include "ToolRunner.h"

namespace tembrix::fuztool::testing {

using tembrix::testing::fuzOf;
using tembrix::testing::readFile;
using tembrix::testing::TempFolder;
using tembrix::testing::ToolResult;
using tembrix::testing::ToolStart;
using tembrix::testing::writeFile;

// The built fuztool, run in `folder`.
inline ToolResult runFuzTool(const std::filesystem::path& folder,
                             const std::vector<std::string>& args, ToolStart start = {}) {
    // Replaces a working directory set by the caller; other settings, such as an address space
    // limit, pass through.
    start.workingDirectory = folder;
    return tembrix::testing::runTool(tembrix::testing::builtExecutable("fuztool"), args, start);
}

}  // namespace tembrix::fuztool::testing
