#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "xwmaconv/container/XwmaContainer.h"

namespace tembrix::xwmaconv::testing {

// parseXwma() for a whole file held in memory.
std::optional<container::XwmaLayout> parseXwmaBytes(std::span<const std::uint8_t> file,
                                                    std::string& error);

// A complete RIFF/XWMA file: buildXwmaHeader(), the data and its pad byte.
std::vector<std::uint8_t> buildXwmaFile(const container::WaveFormat& format,
                                        std::span<const std::uint32_t> dpds,
                                        std::span<const std::uint8_t> data);

}  // namespace tembrix::xwmaconv::testing
