/*
 * Holds the writer's construction, cleanup and write calls, which pass the bytes on to writeFully.
 * fd_ starts at -1, so a write before open() reports bad_file_descriptor instead of reaching the
 * system.
 */
#include "platform/AtomicFileWriter.h"

#include <utility>

#include "platform/WriteFully.h"

namespace tembrix::platform {

// Just stores the arguments; file errors are left to open(), which can return them.
AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, mode_t mode,
                                   Permissions permissions)
    : target_(std::move(target)), mode_(mode), permissions_(permissions) {}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

std::error_code AtomicFileWriter::write(const void* data, std::size_t size) {
    if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    return writeFully(fd_, data, size);
}

std::error_code AtomicFileWriter::writeAt(std::uint64_t offset, const void* data,
                                          std::size_t size) {
    if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    return writeFully(fd_, data, size, offset);
}

}  // namespace tembrix::platform
