/*
 * Ties a file's hold for removal on a signal to an object's lifetime.
 */
#include "platform/RemovalOnSignal.h"

#include <utility>

#include "platform/posix/CleanupOnSignal.h"

namespace tembrix::platform {

RemovalOnSignal::RemovalOnSignal(const std::filesystem::path& file,
                                 const std::filesystem::path& folder)
    : slot_(holdFileForSignal(file, folder)) {}

// The source is left with -1, so the slot passes to the new object alone.
RemovalOnSignal::RemovalOnSignal(RemovalOnSignal&& other) noexcept
    : slot_(std::exchange(other.slot_, -1)) {}

RemovalOnSignal::~RemovalOnSignal() {
    releaseFileForSignal(slot_);
}

}  // namespace tembrix::platform
