#pragma once

#include <filesystem>
#include <string>

#include "TestFiles.h"
#include "platform/FileTrash.h"

namespace tembrix::testing {

// A trash that keeps what it takes in a folder of the test's own.
class FolderTrash : public platform::FileTrash {
  public:
    explicit FolderTrash(bool available) : available_(available) {}
    bool available(const std::filesystem::path&) const override { return available_; }
    std::string moveToTrash(const std::filesystem::path& entry) override {
        std::filesystem::rename(entry, bin / entry.filename());
        return {};
    }
    TempFolder bin;

  private:
    bool available_;
};

}  // namespace tembrix::testing
