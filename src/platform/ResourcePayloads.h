#pragma once

#include <optional>
#include <vector>

namespace tembrix::platform {

// The bytes of the tool the executable carries under `resourceId`, or nothing when it
// carries none of that id.
std::optional<std::vector<unsigned char>> findToolPayload(int resourceId);

}  // namespace tembrix::platform
