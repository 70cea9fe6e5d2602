#pragma once

#include <string>

namespace tembrix::fuztool {

// One file of a run: the argument as typed, its role ("FUZ", "LIP" or "XWM") and its full name,
// the argument made absolute against the working directory without resolving links.
class FileReference {
  public:
    FileReference(std::string argument, std::string kind);

    const std::string& argument() const { return argument_; }
    const std::string& fullName() const { return fullName_; }
    const std::string& kind() const { return kind_; }

    // The role and full name as messages name the file: FUZ-File '/a/b.fuz'.
    std::string description() const;
    // A folder of that name does not count as the file.
    bool exists() const;
    bool isDirectory() const;
    // Whether both name one file, through links or other names; false where either is missing.
    bool isSameFileAs(const FileReference& other) const;

  private:
    std::string argument_;
    std::string kind_;
    std::string fullName_;
};

}  // namespace tembrix::fuztool
