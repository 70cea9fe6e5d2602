#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tembrix::batch {

// An estimate of the time a run still needs, from the pace so far: "约 2 分 05 秒" and the
// like, or a note that there is no estimate yet while no file is done. Shared by every front
// end, so that all of them promise the same.
std::string remainingTimeText(std::int64_t elapsedMilliseconds, std::size_t done,
                              std::size_t total);

}  // namespace tembrix::batch
