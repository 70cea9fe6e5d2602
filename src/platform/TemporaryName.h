#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

namespace tembrix::platform {

// A hidden name beside `target` for a temporary that is to replace it or vanish: in the same
// folder, so that the final rename stays on one file system, with this process's id and a
// random part (".<target>.tembrix-<process>-<random>.tmp"), and short enough for any name the
// target may carry (255 units per name).
std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

// The id of the process that made the temporary of this file name, where the name has the shape
// temporaryPathFor gives.
std::optional<unsigned long> temporaryOwner(const std::filesystem::path& name);

// Calls `create` with fresh temporary names beside `target` until it makes one, and returns
// that name in `created`. `create` answers std::errc::file_exists for a name that is taken;
// any other error ends the attempts.
std::error_code createUnderFreshName(
    const std::filesystem::path& target,
    const std::function<std::error_code(const std::filesystem::path&)>& create,
    std::filesystem::path& created);

}  // namespace tembrix::platform
