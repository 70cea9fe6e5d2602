/*
 * Gives tests throwaway folders, whole-file reads and writes, the id of a dead process and
 * container bytes built in memory. A TempFolder owns its folder from construction to destruction,
 * so whatever a test writes beneath it goes when the object does. The free functions keep no state
 * between calls.
 */
#include "TestFiles.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tembrix::testing {

TempFolder::TempFolder() {
    // mkdtemp writes the chosen name over the six X's, so it needs this mutable copy.
    std::string pattern = std::filesystem::temp_directory_path() / "tembrix-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A test may have taken the owner's rights away; give them back so everything goes.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        // The iterator enters a folder only when it steps on, so the rights added here are in
        // place by then.
        if (entry.is_directory(ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

unsigned long endedProcessId() {
    const pid_t child = ::fork();
    // _exit leaves the parent's copied stdio buffers unflushed and its exit handlers uncalled.
    if (child == 0) ::_exit(0);
    if (child < 0 || ::waitpid(child, nullptr, 0) != child)
        throw std::runtime_error("cannot start a short-lived process");
    return static_cast<unsigned long>(child);
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string fuzOf(const std::string& lip, const std::string& xwm) {
    // The length is given because the literal holds zero bytes.
    std::string header("FUZE\1\0\0\0", 8);
    const auto length = static_cast<std::uint32_t>(lip.size());
    // Low byte first: a LIP of 300 bytes gives 2C 01 00 00.
    for (int i = 0; i < 4; ++i) header.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    return header + lip + xwm;
}

}  // namespace tembrix::testing
