#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tembrix::fuztool::testing {

struct ToolResult {
    int status = -1;
    std::string output;
};

// Runs the built fuztool with `folder` as working directory and collects its standard output.
// `fileSizeLimit` caps what it may write, which makes a write fail part-way.
ToolResult runFuzTool(const std::filesystem::path& folder, const std::vector<std::string>& args,
                      rlim_t fileSizeLimit = RLIM_INFINITY);

// A fresh folder of the test's own, removed with everything in it.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // The names of the entries, sorted: shows files written or left behind.
    std::vector<std::string> entries() const;

  private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& bytes);
// A container as the tool writes it: "FUZE", header word 1, LIP length, LIP, XWM.
std::string fuzOf(const std::string& lip, const std::string& xwm);

}  // namespace tembrix::fuztool::testing
