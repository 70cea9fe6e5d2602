#pragma once

#include <string>

#include "xwmaconv/XwmaContainer.h"

namespace tembrix::xwma {

// Why the 'dpds' table of `layout` cannot describe its packets, or empty when it can (or when
// there is no table). The decoded length is taken from the table, so a table that runs
// backwards, stops early or ends mid-frame would silently cut or pad the audio. Expects a
// data chunk of whole packets.
std::string dpdsTableFault(const XwmaLayout& layout);

}  // namespace tembrix::xwma
