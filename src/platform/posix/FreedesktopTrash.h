#pragma once

#include "platform/FileTrash.h"

namespace tembrix::platform {

// The desktop's trash as the freedesktop.org trash layout defines it, with a bounded number
// of attempts at a free name. An entry moves only after its restore information is written
// in full and on disk; on any failure it stays where it was and no trash file is left.
class FreedesktopTrash : public FileTrash {
  public:
    bool available(const std::filesystem::path& folder) const override;
    std::string moveToTrash(const std::filesystem::path& entry) override;
};

}  // namespace tembrix::platform
