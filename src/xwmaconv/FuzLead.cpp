/*
 * Builds the bytes that stand before the audio in a FUZ file. Room for the header is set aside
 * first, the LIP bytes are read in behind it, and the header is written last, once their length is
 * known.
 */
#include "xwmaconv/FuzLead.h"

#include <algorithm>

#include "fuzformat/FuzLayout.h"
#include "platform/ReadOnlyFile.h"
#include "xwmaconv/ConversionError.h"

namespace tembrix::xwmaconv {
namespace {

[[noreturn]] void throwLipError(const std::filesystem::path& lip, std::error_code error) {
    throw ConversionError(lip, "cannot read the LIP file: " + error.message());
}

// Reads the whole LIP file into `lead` after the header's place.
void appendLip(const std::filesystem::path& lip, std::vector<std::uint8_t>& lead) {
    platform::ReadOnlyFile file;
    if (const auto error = file.open(lip)) throwLipError(lip, error);
    if (!file.isRegular()) throw ConversionError(lip, "the LIP file is not a regular file");
    // Refused before the buffer is sized; a length below 2 GiB also fits the signed 32-bit number
    // that fuzLead passes to encodeHeader.
    if (file.size() >= fuzformat::kSizeLimit)
        throw ConversionError(lip, "too large for the LIP block of a .fuz file (2 GiB)");
    lead.resize(fuzformat::kHeaderSize + static_cast<std::size_t>(file.size()));
    for (std::size_t filled = fuzformat::kHeaderSize; filled < lead.size();) {
        std::size_t got = 0;
        // `filled` counts from the start of `lead`, so the place in the file is behind it by the
        // header's size.
        const auto offset = static_cast<std::int64_t>(filled - fuzformat::kHeaderSize);
        if (const auto error = file.readAt(offset, lead.data() + filled, lead.size() - filled, got))
            throwLipError(lip, error);
        // Without this a file cut short during the read would keep the loop running for ever.
        if (got == 0) throw ConversionError(lip, "the LIP file shrank while it was read");
        filled += got;
    }
}

}  // namespace

std::vector<std::uint8_t> fuzLead(const std::optional<std::filesystem::path>& lip) {
    std::vector<std::uint8_t> lead(fuzformat::kHeaderSize);
    if (lip) appendLip(*lip, lead);
    // The length comes from the buffer itself, so without a LIP file it is 0.
    const auto header =
        fuzformat::encodeHeader(static_cast<std::int32_t>(lead.size() - fuzformat::kHeaderSize));
    // Overwrites the place kept at the front; the LIP bytes behind it stay where they are.
    std::copy(header.begin(), header.end(), lead.begin());
    return lead;
}

}  // namespace tembrix::xwmaconv
