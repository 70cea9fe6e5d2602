/*
 * Gives tests throwaway folders, ways to fill, read and compare them, and small audio files made
 * in memory. A TempFolder owns its folder from the constructor to the destructor, and contentsOf()
 * takes a snapshot of one through entries() and readFile(). withoutFolder() makes texts from two
 * such folders comparable. The audio helpers build their numbers by shifting, low byte first, so
 * the bytes do not depend on the machine's own order.
 */
#include "TestFiles.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace tembrix::testing {

TempFolder::TempFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 16 && path_.empty(); ++attempt) {
        auto candidate =
            std::filesystem::temp_directory_path() / ("tembrix-test-" + std::to_string(random()));
        // create_directory gives false for a folder that already exists, so a taken name leads to
        // another try, and the destructor only ever removes a folder made here.
        if (std::filesystem::create_directory(candidate)) path_ = std::move(candidate);
    }
    if (path_.empty()) throw std::runtime_error("no fresh temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A test may have taken the owner's rights away; give them back so everything goes
    // (Windows refuses to delete a read-only file).
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        // A folder gets its rights back in the loop body, before the iterator steps on and
        // descends into it.
        const auto rights = entry.is_directory(ignored) ? std::filesystem::perms::owner_all
                                                        : std::filesystem::perms::owner_write;
        std::filesystem::permissions(entry.path(), rights, std::filesystem::perm_options::add,
                                     ignored);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::entries() const {
    return entriesOf(path_);
}

std::vector<std::string> entriesOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order; without sorting, equal folders could compare as
    // different.
    std::sort(names.begin(), names.end());
    return names;
}

// Looks one level deep, so a change inside a subfolder does not show.
std::map<std::string, std::string> contentsOf(const TempFolder& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& name : folder.entries())
        contents[name] =
            std::filesystem::is_directory(folder / name) ? "(folder)" : readFile(folder / name);
    return contents;
}

std::string withoutFolder(const std::string& text, const TempFolder& folder) {
    const std::string path = folder.path().string();
    std::string shown;
    std::size_t from = 0;
    // Each search goes on just past the last match. With the folder /t/a, "in /t/a/x" becomes "in
    // @/x".
    for (auto at = text.find(path); at != std::string::npos; at = text.find(path, from)) {
        shown.append(text, from, at - from);
        shown += '@';
        from = at + path.size();
    }
    shown.append(text, from);
    return shown;
}

// Binary mode keeps CR LF as it is. A file that cannot be opened reads as empty.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the file can be read back
    // at once.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string fuzOf(const std::string& lip, const std::string& xwm) {
    // The length is given because the literal holds zeros, at the first of which the string would
    // otherwise end.
    std::string header("FUZE\1\0\0\0", 8);
    const auto length = static_cast<std::uint32_t>(lip.size());
    // A LIP of 300 bytes gives 2C 01 00 00. The XWM needs no length, as it takes up the rest.
    for (int i = 0; i < 4; ++i) header.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    return header + lip + xwm;
}

// The four bytes must already exist: indexing neither grows the string nor checks `at`.
void putLittle32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

std::string toneWav(int channels, int rate, int frames) {
    auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return s;
    };
    // Two bytes per sample: 100 stereo frames make 400. The RIFF size adds the 36 header bytes
    // that follow it, giving 436.
    const std::uint32_t dataSize = static_cast<std::uint32_t>(frames * channels * 2);
    std::string wav =
        "RIFF" + le(36 + dataSize, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) +
        le(static_cast<std::uint32_t>(channels), 2) + le(static_cast<std::uint32_t>(rate), 4) +
        le(static_cast<std::uint32_t>(rate * channels * 2), 4) +
        le(static_cast<std::uint32_t>(channels * 2), 2) + le(16, 2) + "data" + le(dataSize, 4);
    // Dividing by `channels` gives the frame, so all channels of a frame hold the same value. The
    // wave is square, 20 frames high and 20 low, which at 8000 Hz makes 200 Hz.
    for (int i = 0; i < frames * channels; ++i)
        wav += le(static_cast<std::uint16_t>((i / channels % 40 < 20) ? 3000 : -3000), 2);
    return wav;
}

}  // namespace tembrix::testing
