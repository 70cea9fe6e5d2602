#pragma once

#include <filesystem>

#include "checkreport/FileReport.h"

namespace tembrix::xwmaconv {

// Looks at one file without writing anything: tells its kind by content (FUZ container,
// xWMA, WAV, else a LIP file by its name), reads its facts, decodes all of its xWMA audio and
// lists its problems, including a name whose extension does not match the content.
checkreport::FileReport checkFile(const std::filesystem::path& file);

}  // namespace tembrix::xwmaconv
