#pragma once

#include <filesystem>

#include "checkreport/FileReport.h"

namespace tembrix::xwmaconv {

// Looks at one file without writing anything: tells its kind by content (FUZ container,
// xWMA, WAV, else a LIP file by its name, else audio of another format), reads its facts,
// decodes all of its audio through the readers the commands use and lists its problems: every
// reason a command that takes the file would refuse it, and a name whose extension does not
// match the content.
checkreport::FileReport checkFile(const std::filesystem::path& file);

}  // namespace tembrix::xwmaconv
