/*
 * Builds the text of a trash information file and the names that entries take in the trash. Names
 * are measured in bytes, and the caller raises `attempt` to get another candidate.
 */
#include "platform/posix/TrashInfo.h"

#include <cstring>

namespace tembrix::platform {
namespace {

bool keptAsIs(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || std::strchr("/-_.~!*'()", byte) != nullptr;
}

std::string percentEncoded(const std::string& bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // strchr also finds the terminating null of its list, so a zero byte is ruled out first.
        if (byte != 0 && keptAsIs(byte)) {
            text += c;
        } else {
            // A space (0x20) becomes "%20".
            text += '%';
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        }
    }
    return text;
}

std::string localTime(std::time_t time) {
    std::tm parts{};
    ::localtime_r(&time, &parts);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return std::string(text, length);
}

// Steps back over UTF-8 continuation bytes, so that a cut never splits a character.
std::size_t characterStart(const std::string& text, std::size_t cut) {
    // A UTF-8 character has at most three continuation bytes, so three steps reach its start.
    for (int step = 0; step < 3 && cut > 0 && cut < text.size(); ++step) {
        if ((static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80) break;
        --cut;
    }
    return cut;
}

}  // namespace

std::string trashInfoText(const std::filesystem::path& originalPath, std::time_t deletedAt) {
    return "[Trash Info]\nPath=" + percentEncoded(originalPath.native()) +
           "\nDeletionDate=" + localTime(deletedAt) + "\n";
}

std::string trashNameFor(const std::string& name, std::size_t attempt, std::size_t nameMax) {
    // The min keeps the unsigned subtraction from wrapping; a limit of 255 leaves 245 bytes.
    const std::size_t room = nameMax - std::min(nameMax, std::strlen(kTrashInfoSuffix));
    const std::size_t dot = name.rfind('.');
    // A leading dot marks a hidden file, not an extension, and a tail over 16 bytes with its dot
    // counts as stem.
    const bool hasExtension = dot != std::string::npos && dot > 0 && name.size() - dot <= 16;
    const std::string extension = hasExtension ? name.substr(dot) : std::string();
    const std::string stem = name.substr(0, name.size() - extension.size());
    // Attempt 1 turns "a.txt" into "a.2.txt".
    const std::string number =
        attempt == 0 ? std::string() : std::to_string(attempt + 1).insert(0, 1, '.');
    const std::size_t fixed = number.size() + extension.size();
    if (fixed >= room) return {};
    // With room for 245 bytes, a 246-byte stem plus ".txt" is cut to 241 bytes or slightly fewer.
    const std::size_t kept =
        stem.size() + fixed <= room ? stem.size() : characterStart(stem, room - fixed);
    if (kept == 0) return {};
    return stem.substr(0, kept) + number + extension;
}

}  // namespace tembrix::platform
