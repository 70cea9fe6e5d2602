/*
 * Copies a file behind a given run of leading bytes, one piece at a time, so that memory use does
 * not grow with the input. The writer is opened, written to and committed in that order, and any
 * failure throws before the commit. Errors name the input when reading fails and the output when
 * writing does.
 */
#include "xwmaconv/CopyWithLead.h"

#include "platform/AtomicFileWriter.h"
#include "platform/ReadOnlyFile.h"
#include "xwmaconv/ConversionError.h"

namespace tembrix::xwmaconv {
namespace {

constexpr std::size_t kPiece = 64 * 1024;

void checkWrite(const std::filesystem::path& output, std::error_code error) {
    if (error) throw ConversionError(output, "cannot write the file: " + error.message());
}

}  // namespace

void copyWithLead(const std::filesystem::path& input, const std::filesystem::path& output,
                  const std::vector<std::uint8_t>& lead) {
    // Opened before the writer, so that an unreadable input fails before anything is done about
    // the output.
    platform::ReadOnlyFile source;
    if (const auto error = source.open(input))
        throw ConversionError(input, "cannot read the file: " + error.message());
    platform::AtomicFileWriter writer(output);
    checkWrite(output, writer.open());
    checkWrite(output, writer.write(lead.data(), lead.size()));
    std::vector<char> buffer(kPiece);
    for (std::int64_t offset = 0;;) {
        std::size_t got = 0;
        if (const auto error = source.readAt(offset, buffer.data(), buffer.size(), got))
            throw ConversionError(input, "cannot read the file: " + error.message());
        // A read of no bytes marks the end; the file's size is never asked for.
        if (got == 0) break;
        checkWrite(output, writer.write(buffer.data(), got));
        // Moves on by what was really read, so a short read neither skips nor repeats bytes.
        offset += static_cast<std::int64_t>(got);
    }
    checkWrite(output, writer.commit());
}

}  // namespace tembrix::xwmaconv
