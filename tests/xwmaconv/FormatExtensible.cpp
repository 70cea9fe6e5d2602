/*
 * Rewrites an in-memory xWMA file's 18-byte format as the 40-byte extensible one by inserting 22
 * bytes behind it and then patching the sizes and tags ahead of them.
 */
#include <cstdint>
#include <string>

#include "ToolRun.h"

namespace tembrix::xwmaconv::testing {
namespace {

void putLe(std::string& bytes, std::size_t offset, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

}  // namespace

void makeFormatExtensible(std::string& file, std::uint16_t codec, std::uint16_t channels) {
    constexpr std::size_t kFormat = 20;  // the 'fmt ' chunk's body
    std::string extension(22, '\0');     // valid bits, channel mask, sub-format GUID
    putLe(extension, 0, 16, 2);
    // One bit per channel: 2 channels give (1 << 2) - 1 = 3.
    putLe(extension, 2, (1u << channels) - 1, 4);
    putLe(extension, 6, codec, 2);
    // The count is needed because the literal holds zero bytes.
    extension.replace(10, 12, "\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12);
    file.insert(kFormat + 18, extension);
    std::uint32_t riffSize = 0;
    for (int i = 3; i >= 0; --i) riffSize = riffSize << 8 | static_cast<std::uint8_t>(file[4 + i]);
    putLe(file, 4, riffSize + 22, 4);
    putLe(file, 16, 40, 4);
    putLe(file, kFormat, 0xFFFE, 2);
    putLe(file, kFormat + 2, channels, 2);
    putLe(file, kFormat + 16, 22, 2);
}

}  // namespace tembrix::xwmaconv::testing
