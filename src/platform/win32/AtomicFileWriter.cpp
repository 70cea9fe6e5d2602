#include "platform/AtomicFileWriter.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>

#include "platform/OutputRefusal.h"
#include "platform/win32/WindowsError.h"

namespace tembrix::platform {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::wstring randomSuffix() {
    static constexpr wchar_t kAlphabet[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::wstring suffix(8, L'0');
    for (wchar_t& c : suffix) c = kAlphabet[device() % (std::size(kAlphabet) - 1)];
    return suffix;
}

// A name in the target's folder, so the move stays on one volume, and short enough for
// any name the target may carry (255 UTF-16 units per component).
std::filesystem::path temporaryName(const std::filesystem::path& target) {
    static constexpr std::size_t kNameMax = 255;
    const std::wstring suffix = L".tmp-" + randomSuffix();
    return L"." + target.filename().wstring().substr(0, kNameMax - 1 - suffix.size()) + suffix;
}

std::error_code refusalFor(DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return std::make_error_code(std::errc::is_a_directory);
    if (attributes & FILE_ATTRIBUTE_DEVICE) return OutputRefusal::NotARegularFile;
    if (attributes & FILE_ATTRIBUTE_READONLY) return OutputRefusal::ReadOnly;
    return {};
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, mode_t mode,
                                   Permissions permissions)
    : target_(std::move(target)), mode_(mode), permissions_(permissions) {}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

std::error_code AtomicFileWriter::open() {
    discard();
    if (const auto error = resolveDestination()) return error;
    return openNamedTemporary();
}

// Windows has no mode bits to keep: the read-only attribute is what marks a file not to be
// replaced, and a replaced file takes the new file's attributes.
std::error_code AtomicFileWriter::resolveDestination() {
    destination_ = target_;
    const DWORD attributes = ::GetFileAttributesW(target_.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {};
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        std::error_code error;
        destination_ = std::filesystem::canonical(target_, error);
        if (error == std::errc::no_such_file_or_directory) return OutputRefusal::DanglingLink;
        if (error) return error;
        const DWORD linked = ::GetFileAttributesW(destination_.c_str());
        if (linked == INVALID_FILE_ATTRIBUTES) return OutputRefusal::DanglingLink;
        return refusalFor(linked);
    }
    return refusalFor(attributes);
}

std::error_code AtomicFileWriter::openNamedTemporary() {
    const auto folder = destination_.parent_path().empty() ? std::filesystem::path(".")
                                                           : destination_.parent_path();
    // Windows knows no permission bits; only a missing owner write bit means something.
    const int permissions = (mode_ & 0200) ? (_S_IREAD | _S_IWRITE) : _S_IREAD;
    for (int attempt = 0; attempt < 16; ++attempt) {
        auto candidate = folder / temporaryName(destination_);
        fd_ = ::_wopen(candidate.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                       permissions);
        if (fd_ >= 0) {
            temporary_ = std::move(candidate);
            return {};
        }
        if (errno != EEXIST) return lastError();
    }
    return std::make_error_code(std::errc::file_exists);
}

std::error_code AtomicFileWriter::write(const void* data, std::size_t size) {
    if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const auto chunk = static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30));
        const int written = ::_write(fd_, bytes, chunk);
        if (written < 0) return lastError();
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return {};
}

std::error_code AtomicFileWriter::writeAt(std::uint64_t offset, const void* data,
                                          std::size_t size) {
    if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    const __int64 end = ::_telli64(fd_);
    if (::_lseeki64(fd_, static_cast<__int64>(offset), SEEK_SET) < 0) return lastError();
    const auto error = write(data, size);
    if (::_lseeki64(fd_, end, SEEK_SET) < 0 && !error) return lastError();
    return error;
}

std::error_code AtomicFileWriter::commit() {
    if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    const int fd = fd_;
    fd_ = -1;
    std::error_code error;
    if (::_close(fd) != 0) {
        error = lastError();
    } else if (!::MoveFileExW(temporary_.c_str(), destination_.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // rename() would refuse to replace an existing target here.
        error = lastWindowsError();
    }
    if (error) ::DeleteFileW(temporary_.c_str());
    temporary_.clear();
    return error;
}

void AtomicFileWriter::discard() {
    if (fd_ >= 0) {
        ::_close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::DeleteFileW(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace tembrix::platform
