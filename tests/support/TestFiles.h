#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tembrix::testing {

// A fresh folder under the system's temporary folder, removed with its content.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }
    // The names of the entries, sorted: shows files written or left behind.
    std::vector<std::string> entries() const;

  private:
    std::filesystem::path path_;
};

// The names of the entries of `folder`, sorted.
std::vector<std::string> entriesOf(const std::filesystem::path& folder);

// The id of a process that has ended and been reaped, for telling live ids from dead ones.
unsigned long endedProcessId();

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& bytes);

// Every entry of `folder` by name, with the bytes of a file ("(folder)" for a folder): shows
// what a run wrote or changed, and compares two runs whole.
std::map<std::string, std::string> contentsOf(const TempFolder& folder);

// `text` with every occurrence of `folder`'s path turned into "@", so that what tools say of
// files in two folders compares equal.
std::string withoutFolder(const std::string& text, const TempFolder& folder);

// A 16-bit PCM WAV of a quiet tone, small enough to encode quickly under the sanitizers.
std::string toneWav(int channels, int rate, int frames);

// Overwrites the four bytes at `at` with `value`, least significant first, as the RIFF fields
// of WAV, xWMA and FUZ files hold it.
void putLittle32(std::string& bytes, std::size_t at, std::uint32_t value);

// A container as fuztool writes it: "FUZE", header word 1, LIP length, LIP, XWM.
std::string fuzOf(const std::string& lip, const std::string& xwm);

}  // namespace tembrix::testing
