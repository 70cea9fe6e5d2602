/*
 * Reads the first bytes of a regular file, repeating short reads until it has what was asked for
 * or the file ends.
 */
#include "xwmaconv/ReadFileStart.h"

#include <algorithm>

#include "platform/ReadOnlyFile.h"
#include "xwmaconv/ConversionError.h"

namespace tembrix::xwmaconv {
namespace {

[[noreturn]] void throwReadError(const std::filesystem::path& file, std::error_code error) {
    throw ConversionError(file, "cannot read the file: " + error.message());
}

}  // namespace

std::vector<std::uint8_t> readFileStart(const std::filesystem::path& file, std::size_t count) {
    platform::ReadOnlyFile input;
    if (const auto error = input.open(file)) throwReadError(file, error);
    if (!input.isRegular()) throw ConversionError(file, "not a regular file");
    // A file shorter than `count` is no error: 5 bytes asked for 12 give 5, so callers must check
    // the size they get.
    std::vector<std::uint8_t> bytes(std::min(count, static_cast<std::size_t>(input.size())));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        std::size_t got = 0;
        const auto error = input.readAt(static_cast<std::int64_t>(filled), bytes.data() + filled,
                                        bytes.size() - filled, got);
        if (error) throwReadError(file, error);
        if (got == 0) break;
        filled += got;
    }
    // Drops the zero bytes left at the end if the file shrank after its size was taken.
    bytes.resize(filled);
    return bytes;
}

}  // namespace tembrix::xwmaconv
