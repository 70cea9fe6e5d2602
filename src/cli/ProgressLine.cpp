#include "cli/ProgressLine.h"

namespace tembrix::cli {
namespace {

// Columns the UTF-8 text takes, counting every character as one.
std::size_t columns(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The end of `name` that fits `room` columns, with "..." in front where it was cut.
std::string fitted(const std::string& name, std::size_t room) {
    if (columns(name) <= room) return name;
    std::size_t start = name.size();
    for (std::size_t kept = 0; start > 0 && kept + 3 < room;) {
        --start;
        if ((static_cast<unsigned char>(name[start]) & 0xC0) != 0x80) ++kept;
    }
    return std::string("...") + name.substr(start);
}

}  // namespace

std::string progressLine(std::size_t done, std::size_t total, const std::string& currentFile,
                         const std::string& timeLeft, std::size_t width) {
    const std::string count =
        std::string("[") + std::to_string(done) + "/" + std::to_string(total) + "] ";
    // Before the first file has started there is no name to set the time apart from.
    const std::string left =
        timeLeft.empty() ? std::string() : (currentFile.empty() ? "" : ", ") + timeLeft;
    const std::size_t used = columns(count) + columns(left);
    return count + fitted(currentFile, width > used ? width - used : 0) + left;
}

}  // namespace tembrix::cli
