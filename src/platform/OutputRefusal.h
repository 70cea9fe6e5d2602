#pragma once

#include <system_error>

namespace tembrix::platform {

// Why an output path is not replaced even though it could be written to.
enum class OutputRefusal {
    NotARegularFile = 1,  // a device, pipe or socket: writing could block or reach hardware
    DanglingLink,         // a symbolic link to nothing: where the file would land is unclear
    ReadOnly,             // no write permission bit: the user marked it as not to be replaced
};

std::error_code make_error_code(OutputRefusal refusal);

}  // namespace tembrix::platform

template <>
struct std::is_error_code_enum<tembrix::platform::OutputRefusal> : std::true_type {};
