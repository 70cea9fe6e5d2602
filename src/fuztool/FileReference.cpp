/*
 * Fixes a file's full name once, at construction, and asks the file system afresh on each query,
 * so an answer can change between two calls. A lookup that fails gives false instead of an
 * exception.
 */
#include "fuztool/FileReference.h"

#include <filesystem>
#include <system_error>

#include "platform/Utf8Path.h"
#include "platform/WholePath.h"

namespace tembrix::fuztool {
namespace {

std::string absoluteName(const std::string& argument) {
    std::error_code error;
    const auto absolute = platform::wholePath(platform::pathFromUtf8(argument), error);
    // An argument that cannot be made absolute (an empty one) is shown as typed.
    return error ? argument : platform::utf8FromPath(absolute);
}

}  // namespace

// The parameter has been moved from by the time fullName_ is set, so it is computed from the
// member; argument_ must stay declared before fullName_.
FileReference::FileReference(std::string argument, std::string kind)
    : argument_(std::move(argument)), kind_(std::move(kind)), fullName_(absoluteName(argument_)) {}

std::string FileReference::description() const {
    return kind_ + "-File '" + fullName_ + "'";
}

bool FileReference::exists() const {
    std::error_code error;
    // status() follows links, so a link whose target is gone counts as missing.
    const auto status = std::filesystem::status(platform::pathFromUtf8(fullName_), error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool FileReference::isDirectory() const {
    std::error_code error;
    return std::filesystem::is_directory(platform::pathFromUtf8(fullName_), error);
}

bool FileReference::isSameFileAs(const FileReference& other) const {
    std::error_code error;
    return std::filesystem::equivalent(platform::pathFromUtf8(fullName_),
                                       platform::pathFromUtf8(other.fullName_), error) &&
           !error;
}

}  // namespace tembrix::fuztool
