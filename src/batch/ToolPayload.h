#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/ResourcePayloads.h"

namespace tembrix::batch {

// A console tool the main executable carries and writes beside itself for one run.
struct ToolPayload {
    int resourceId;              // 132 or 133
    const char* hiddenFileName;  // the start of the tool file's name beside the program
};

// The directory of the running executable, without a trailing separator.
std::filesystem::path GetProgramDirectory();

// Where the tools' bytes come from: the executable itself, or whatever a test hands in.
using PayloadSource = std::function<std::optional<std::vector<unsigned char>>(int resourceId)>;

// Writes the tool carried under `resourceId` to `target`, owner-only and executable,
// replacing whatever was there only with the complete file. Returns 0 when the executable
// carries no such tool (nothing is written), else 1 with `error` telling whether the
// write failed.
int ExtractToolPayload(int resourceId, const std::filesystem::path& target, std::error_code& error,
                       const PayloadSource& source = platform::findToolPayload);

}  // namespace tembrix::batch
