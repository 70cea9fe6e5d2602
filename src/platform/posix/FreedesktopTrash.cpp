#include "platform/posix/FreedesktopTrash.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/FileDeletion.h"
#include "platform/TrashLocation.h"
#include "platform/WriteFully.h"
#include "platform/posix/TrashDirectory.h"
#include "platform/posix/TrashInfo.h"

namespace tembrix::platform {
namespace {

// Enough for any sane trash; a trash holding this many entries of one name is refused
// rather than searched without end.
constexpr std::size_t kNameAttempts = 1000;

std::error_code lastError() {
    return {errno, std::system_category()};
}

std::string reason(const char* what, std::error_code error) {
    return std::string(what) + ": " + error.message();
}

std::size_t nameMaxOf(const std::filesystem::path& folder) {
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

// Writes the whole restore information into the new file `fd` and puts it on disk.
std::error_code writeInfo(int fd, const std::string& text) {
    if (auto error = writeFully(fd, text.data(), text.size())) return error;
    if (::fsync(fd) != 0) return lastError();
    return {};
}

// Moves `entry` to `target` unless something of that name appeared meanwhile.
std::error_code moveWithoutReplacing(const std::filesystem::path& entry,
                                     const std::filesystem::path& target) {
    if (::renameat2(AT_FDCWD, entry.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL) return lastError();
    // A file system without the no-replace flag: the name was free a moment ago.
    if (::rename(entry.c_str(), target.c_str()) != 0) return lastError();
    return {};
}

class TrashMove {
  public:
    // `entry` is absolute.
    TrashMove(const std::filesystem::path& entry, TrashDirectory trash)
        : entry_(entry), trash_(std::move(trash)) {}

    // Empty when the entry is in the trash.
    std::string run() {
        const std::string name = entry_.filename().native();
        const std::size_t nameMax = nameMaxOf(trash_.info);
        const std::string text = trashInfoText(restorePath(), std::time(nullptr));
        for (std::size_t attempt = 0; attempt < kNameAttempts; ++attempt) {
            const std::string trashName = trashNameFor(name, attempt, nameMax);
            if (trashName.empty()) return "the name is too long for the trash";
            std::string failure;
            if (tryName(trashName, text, failure)) return failure;
        }
        return "the trash already holds too many entries of this name";
    }

  private:
    std::filesystem::path restorePath() const {
        return trash_.top.empty() ? entry_ : entry_.lexically_relative(trash_.top);
    }

    // True when this name settled the outcome (moved, or failed for good); false when the
    // name is taken and the next one should be tried.
    bool tryName(const std::string& trashName, const std::string& text, std::string& failure) {
        const auto info = trash_.info / (trashName + kTrashInfoSuffix);
        const int fd =
            ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) return false;
            failure = reason("cannot write the restore information", lastError());
            return true;
        }
        std::error_code error = writeInfo(fd, text);
        if (::close(fd) != 0 && !error) error = lastError();
        if (error) {
            ::unlink(info.c_str());
            failure = reason("cannot write the restore information", error);
            return true;
        }
        error = moveWithoutReplacing(entry_, trash_.files / trashName);
        if (!error) return true;
        ::unlink(info.c_str());
        if (error == std::errc::file_exists) return false;
        failure = reason("cannot move it to the trash", error);
        return true;
    }

    std::filesystem::path entry_;
    TrashDirectory trash_;
};

}  // namespace

bool FreedesktopTrash::available(const std::filesystem::path& folder) const {
    return hasTrashFor(folder);
}

std::string FreedesktopTrash::moveToTrash(const std::filesystem::path& entry) {
    if (const auto refusal = deletionRefusal(entry)) return refusal.message();
    const auto absolute = std::filesystem::absolute(entry);
    std::error_code why;
    auto trash = trashDirectoryFor(absolute.parent_path(), true, why);
    if (!trash) return reason("no usable trash", why);
    return TrashMove(absolute, std::move(*trash)).run();
}

}  // namespace tembrix::platform
