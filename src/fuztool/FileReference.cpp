#include "fuztool/FileReference.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace tembrix::fuztool {
namespace {

std::string absoluteName(const std::string& argument) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(argument, error);
    // An argument that cannot be made absolute (an empty one) is shown as typed.
    return error ? argument : absolute.string();
}

}  // namespace

FileReference::FileReference(std::string argument, std::string kind)
    : argument_(std::move(argument)), kind_(std::move(kind)), fullName_(absoluteName(argument_)) {}

std::string FileReference::description() const {
    return kind_ + "-File '" + fullName_ + "'";
}

bool FileReference::exists() const {
    struct stat status {};
    return ::stat(fullName_.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool FileReference::isDirectory() const {
    struct stat status {};
    return ::stat(fullName_.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace tembrix::fuztool
