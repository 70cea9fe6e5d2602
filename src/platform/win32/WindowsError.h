#pragma once

#include <system_error>

namespace tembrix::platform {

// Errors of the Windows calls, worded by the system and compared like the portable ones
// (std::errc::permission_denied and the like).
const std::error_category& windowsCategory();
std::error_code windowsError(unsigned long code);
std::error_code lastWindowsError();

}  // namespace tembrix::platform
