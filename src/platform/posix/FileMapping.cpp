/*
 * Maps a byte range of an open file read-only and unmaps it again. Callers may ask for an offset
 * inside a page: base_ and length_ describe the whole mapping for munmap, while data_ points at
 * the requested byte.
 */
#include "platform/FileMapping.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

#include "platform/ReadOnlyFile.h"

namespace tembrix::platform {

FileMapping FileMapping::map(const ReadOnlyFile& file, std::int64_t offset, std::size_t count,
                             std::error_code& error) {
    // Mappings start on a page boundary, so map from the page that holds `offset`.
    const auto page = static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE));
    const std::int64_t start = offset - offset % page;
    // With 4096-byte pages, offset 10000 gives start 8192 and lead 1808, so 100 wanted bytes need
    // a mapping of 1908.
    const auto lead = static_cast<std::size_t>(offset - start);
    FileMapping mapping;
    void* base = ::mmap(nullptr, lead + count, PROT_READ, MAP_PRIVATE | MAP_POPULATE,
                        file.descriptor(), static_cast<off_t>(start));
    if (base == MAP_FAILED) {
        error.assign(errno, std::system_category());
        return mapping;
    }
    error.clear();
    mapping.base_ = base;
    mapping.length_ = lead + count;
    mapping.data_ = static_cast<const unsigned char*>(base) + lead;
    return mapping;
}

void FileMapping::unmap() {
    if (base_ != nullptr) ::munmap(base_, length_);
    // Makes a second call do nothing.
    base_ = nullptr;
}

}  // namespace tembrix::platform
