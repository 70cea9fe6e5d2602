#include "platform/RemovalOnSignal.h"

namespace tembrix::platform {

// Windows ends a program with no signal that it could catch (a window program gets no console
// events): a tool that a killed run leaves behind is swept by the next run instead, through
// the process id in its name.
RemovalOnSignal::RemovalOnSignal(const std::filesystem::path&, const std::filesystem::path&) {}

RemovalOnSignal::RemovalOnSignal(RemovalOnSignal&& other) noexcept : slot_(other.slot_) {
    other.slot_ = -1;
}

RemovalOnSignal::~RemovalOnSignal() = default;

}  // namespace tembrix::platform
