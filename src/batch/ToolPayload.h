#pragma once

#include <filesystem>
#include <system_error>

namespace tembrix::batch {

// The directory of the running executable, without a trailing separator.
std::filesystem::path GetProgramDirectory();

// Writes the tool carried under `resourceId` to `target`, owner-only and executable,
// replacing whatever was there only with the complete file. Returns 0 when the executable
// carries no such tool (nothing is written), else 1 with `error` telling whether the
// write failed.
int ExtractToolPayload(int resourceId, const std::filesystem::path& target, std::error_code& error);

}  // namespace tembrix::batch
