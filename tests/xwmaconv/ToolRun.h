#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tembrix::xwmaconv::testing {

struct ToolResult {
    int exitStatus = -1;
    std::string standardOutput;
    std::string standardError;
};

// Runs the built xwmaconv with `args` and waits for it.
ToolResult runXwmaconv(const std::vector<std::string>& args);

// A fresh folder under the system's temporary folder, removed with its content.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    std::vector<std::string> entries() const;

  private:
    std::filesystem::path path_;
};

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

// The shared sample folder's xWMA file, or an empty path when the sample is absent.
std::filesystem::path sampleXwma();

}  // namespace tembrix::xwmaconv::testing
