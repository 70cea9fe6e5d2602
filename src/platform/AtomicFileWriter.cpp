#include "AtomicFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

namespace tembrix::platform {
namespace {

std::error_code lastError() {
    return {errno, std::system_category()};
}

std::string randomSuffix() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string suffix(8, '0');
    for (char& c : suffix) c = kAlphabet[device() % (sizeof(kAlphabet) - 1)];
    return suffix;
}

// A hidden name in the target's folder, so the rename stays on one file system. It keeps only
// as much of the target's name as leaves room for the suffix: any name the target may carry,
// its temporary may carry too.
std::string temporaryName(const std::filesystem::path& target) {
    static constexpr std::size_t kNameMax = 255;
    const std::string suffix = ".tmp-" + randomSuffix();
    return "." + target.filename().string().substr(0, kNameMax - 1 - suffix.size()) + suffix;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, mode_t mode)
    : target_(std::move(target)), mode_(mode) {}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

std::error_code AtomicFileWriter::open() {
    discard();
    const auto folder =
        target_.parent_path().empty() ? std::filesystem::path(".") : target_.parent_path();
    for (int attempt = 0; attempt < 16; ++attempt) {
        auto candidate = folder / temporaryName(target_);
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_);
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
        const ssize_t written = ::write(fd_, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return {};
}

std::error_code AtomicFileWriter::writeAt(std::uint64_t offset, const void* data,
                                          std::size_t size) {
    if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::pwrite(fd_, bytes, size, static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        bytes += written;
        offset += static_cast<std::uint64_t>(written);
        size -= static_cast<std::size_t>(written);
    }
    return {};
}

std::error_code AtomicFileWriter::commit() {
    if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const auto error = lastError();
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return error;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const auto error = lastError();
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return error;
    }
    temporary_.clear();
    return {};
}

void AtomicFileWriter::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace tembrix::platform
