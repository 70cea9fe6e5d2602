#pragma once

#include <filesystem>
#include <string>

namespace tembrix::platform {

// The desktop's trash, where deleted files wait until the user empties it.
class FileTrash {
  public:
    virtual ~FileTrash() = default;
    // Whether files of `folder` can go to a trash; where not, deleting removes them for good.
    virtual bool available(const std::filesystem::path& folder) const = 0;
    // Moves one entry to the trash, refusing what the delete commands keep (folders and
    // read-only files). Returns why it stayed, or an empty text.
    virtual std::string moveToTrash(const std::filesystem::path& entry) = 0;
};

}  // namespace tembrix::platform
