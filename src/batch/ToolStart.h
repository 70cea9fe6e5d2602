#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "batch/ExtractedTool.h"
#include "batch/FileOutcome.h"
#include "batch/ToolArguments.h"
#include "platform/UserInterface.h"

namespace tembrix::batch {

// Why an entry is handed to no tool: a tool given a pipe, socket or device could wait on it
// forever, and a folder is no input. Links count as what they point to; an entry that cannot
// be looked at, or a link that leads nowhere, is refused with that reason. None for a regular
// file, or for one gone meanwhile, which the tool then reports.
std::optional<FileOutcome> refusalOfNonRegular(const std::filesystem::path& entry);

// Runs the run's tool on one entry's arguments, ended early once the run is cancelled. What a
// tool that succeeded printed goes to `output`, where given.
FileOutcome startTool(const ExtractedTool& tool, const ToolArguments& arguments,
                      const platform::BatchProgress& progress, std::string* output = nullptr);

}  // namespace tembrix::batch
