#pragma once

#include "platform/FileTrash.h"

namespace tembrix::platform {

// The desktop's trash as Qt reaches it (the freedesktop trash on Linux).
class QtFileTrash : public FileTrash {
  public:
    bool available(const std::filesystem::path& folder) const override;
    std::string moveToTrash(const std::filesystem::path& entry) override;
};

}  // namespace tembrix::platform
