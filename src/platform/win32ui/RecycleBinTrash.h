#pragma once

#include "platform/FileTrash.h"

namespace tembrix::platform {

// The Windows Recycle Bin, reached through the shell.
class RecycleBinTrash : public FileTrash {
  public:
    bool available(const std::filesystem::path& folder) const override;
    std::string moveToTrash(const std::filesystem::path& entry) override;
};

}  // namespace tembrix::platform
