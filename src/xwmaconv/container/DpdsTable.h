#pragma once

#include <cstdint>
#include <string>

#include "xwmaconv/container/XwmaContainer.h"

namespace tembrix::xwmaconv::container {

// Why the 'dpds' table of `layout` cannot describe its packets, or empty when it can (or when
// there is no table). The decoded length is taken from the table, so a table that runs
// backwards, stops early or ends mid-frame would silently cut or pad the audio, and one that
// announces more than `maxFramesPerPacket` per packet would fill gigabytes with silence.
// Expects a data chunk of whole packets.
std::string dpdsTableFault(const XwmaLayout& layout, std::uint64_t maxFramesPerPacket);

}  // namespace tembrix::xwmaconv::container
