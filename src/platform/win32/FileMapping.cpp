/*
 * Maps a byte range of an open file into memory for reading. map() moves the start down to a
 * boundary Windows accepts, so data_ points at the requested byte while base_ keeps the start of
 * the view, which unmap() has to pass back.
 */
#include "platform/FileMapping.h"

#include <io.h>
#include <windows.h>

#include "platform/ReadOnlyFile.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {

FileMapping FileMapping::map(const ReadOnlyFile& file, std::int64_t offset, std::size_t count,
                             std::error_code& error) {
    // Views start on the allocation granularity (64 KiB), not merely on a page.
    SYSTEM_INFO system{};
    ::GetSystemInfo(&system);
    const std::int64_t granularity = system.dwAllocationGranularity;
    const std::int64_t start = offset - offset % granularity;
    // With a granularity of 65536, offset 70000 gives start 65536 and lead 4464; 100 bytes then
    // need a view of 4564.
    const auto lead = static_cast<std::size_t>(offset - start);
    FileMapping mapping;
    // Borrowed from the descriptor, so it is not closed here.
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.descriptor()));
    // Zero sizes mean the file's current size; an empty file fails here.
    const HANDLE section = ::CreateFileMappingW(handle, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (section == nullptr) {
        error = lastWindowsError();
        return mapping;
    }
    void* base = ::MapViewOfFile(section, FILE_MAP_READ, static_cast<DWORD>(start >> 32),
                                 static_cast<DWORD>(start & 0xFFFFFFFF), lead + count);
    // Read before CloseHandle, which could overwrite the last error.
    error = base == nullptr ? lastWindowsError() : std::error_code();
    // The view keeps the section alive.
    ::CloseHandle(section);
    if (base == nullptr) return mapping;
    mapping.base_ = base;
    mapping.length_ = lead + count;
    mapping.data_ = static_cast<const unsigned char*>(base) + lead;
    return mapping;
}

void FileMapping::unmap() {
    if (base_ != nullptr) ::UnmapViewOfFile(base_);
    base_ = nullptr;
}

}  // namespace tembrix::platform
