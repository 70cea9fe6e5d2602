#include "platform/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/OutputRefusal.h"
#include "platform/TemporaryName.h"

namespace tembrix::platform {
namespace {

std::error_code lastError() {
    return {errno, std::system_category()};
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

// An unnamed file can only be given a name through its /proc entry.
std::string procPathOf(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

std::error_code AtomicFileWriter::open() {
    discard();
    if (const auto error = resolveDestination()) return error;
    if (openUnnamedTemporary()) {
        if (const auto error = openNamedTemporary()) return error;
    }
    if (keepMode_ && ::fchmod(fd_, keptMode_) != 0) {
        const auto error = lastError();
        discard();
        return error;
    }
    return {};
}

std::error_code AtomicFileWriter::resolveDestination() {
    struct stat status {};
    destination_ = target_;
    keepMode_ = false;
    replacing_ = false;
    if (::lstat(target_.c_str(), &status) != 0)
        return errno == ENOENT ? std::error_code{} : lastError();
    replacing_ = true;
    if (S_ISLNK(status.st_mode)) {
        std::error_code error;
        destination_ = std::filesystem::canonical(target_, error);
        if (error == std::errc::no_such_file_or_directory) return OutputRefusal::DanglingLink;
        if (error) return error;
        if (::stat(destination_.c_str(), &status) != 0) return lastError();
    }
    if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(status.st_mode)) return OutputRefusal::NotARegularFile;
    // Judged by the mode bits, as the delete commands judge it: a read-only file stays
    // even for a user who may write anything.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return OutputRefusal::ReadOnly;
    keepMode_ = permissions_ == Permissions::KeepTargets;
    keptMode_ = status.st_mode & 0777;
    return {};
}

std::error_code AtomicFileWriter::openUnnamedTemporary() {
    // Without /proc the file could never be named, and its bytes would be lost at commit().
    if (::access("/proc/self/fd", X_OK) != 0) return lastError();
    fd_ = ::open(folderOf(destination_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode_);
    return fd_ < 0 ? lastError() : std::error_code{};
}

std::error_code AtomicFileWriter::openNamedTemporary() {
    return createUnderFreshName(
        destination_,
        [this](const std::filesystem::path& candidate) {
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_);
            return fd_ < 0 ? lastError() : std::error_code{};
        },
        temporary_);
}

std::error_code AtomicFileWriter::commit() {
    if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    bool named = false;
    std::error_code error = temporary_.empty() ? nameUnnamedTemporary(named) : std::error_code{};
    if (::close(std::exchange(fd_, -1)) != 0 && !error) error = lastError();
    if (!error && !named && ::rename(temporary_.c_str(), destination_.c_str()) != 0)
        error = lastError();
    if (!error) temporary_.clear();
    discard();
    return error;
}

// A target that was not there at open() is linked in directly: one change to the folder instead
// of two, and changes to one folder are what parallel writers wait on. Linking never replaces a
// file, so a target that exists (or has appeared since) gets the unnamed file under a hidden name
// first, to be renamed over it.
std::error_code AtomicFileWriter::nameUnnamedTemporary(bool& named) {
    const std::string source = procPathOf(fd_);
    const auto link = [&source](const std::filesystem::path& name) {
        return ::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0
                   ? std::error_code{}
                   : lastError();
    };
    if (!replacing_) {
        const auto direct = link(destination_);
        named = !direct;
        if (direct != std::errc::file_exists) return direct;
    }
    return createUnderFreshName(destination_, link, temporary_);
}

void AtomicFileWriter::discard() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace tembrix::platform
