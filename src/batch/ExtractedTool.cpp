/*
 * Writes a tool to disk and ties the file's lifetime to an object. extract tries the program
 * directory first and a private directory second; a payload that is absent ends the attempt at
 * once, since another place would not help. The destructor removes what was written, so the object
 * must outlive the last start of the tool.
 */
#include "ExtractedTool.h"

#include "batch/TextLookup.h"
#include "batch/ToolFileName.h"
#include "platform/PrivateDirectory.h"
#include "platform/Utf8Path.h"

namespace tembrix::batch {

std::optional<ExtractedTool> ExtractedTool::extract(const ToolPayload& payload,
                                                    const std::filesystem::path& programDirectory,
                                                    const PayloadSource& source,
                                                    std::string& error) {
    auto missing = [&] {
        // The name is shown without its first character: ".fuztool" becomes "fuztool".
        error = fillIn(translate("BatchRun", "程序中缺少工具 %1。"), {payload.hiddenFileName + 1});
        return std::nullopt;
    };
    const std::string name = toolFileNameForRun(payload);
    const auto beside = programDirectory / name;
    // Stands as the reason if the program directory is skipped and no private directory can be
    // made, since no write is tried then.
    std::error_code writeError = std::make_error_code(std::errc::permission_denied);
    platform::removeStalePrivateDirectories();
    // In a folder that others may write to, the tool could be swapped before it runs.
    if (platform::isSafeForPrograms(programDirectory)) {
        removeStaleToolFiles(payload, programDirectory);
        if (ExtractToolPayload(payload.resourceId, beside, writeError, source) == 0)
            return missing();
        if (!writeError) return ExtractedTool(beside, {});
    }

    std::error_code directoryError;
    auto privateDirectory = platform::createPrivateDirectory(directoryError);
    if (!directoryError) {
        const auto fallback = privateDirectory / name;
        const int found = ExtractToolPayload(payload.resourceId, fallback, writeError, source);
        if (found != 0 && !writeError) return ExtractedTool(fallback, privateDirectory);
        // Also clears away a partly written file before giving up.
        std::filesystem::remove_all(privateDirectory, directoryError);
        if (found == 0) return missing();
    }
    error = fillIn(translate("BatchRun", "无法写出工具文件 %1：%2"),
                   {platform::utf8FromPath(beside), writeError.message()});
    return std::nullopt;
}

// The signal guard is built from the members, not from the moved-from parameters, so both paths
// must stay declared before it.
ExtractedTool::ExtractedTool(std::filesystem::path path, std::filesystem::path privateDirectory)
    : path_(std::move(path)),
      privateDirectory_(std::move(privateDirectory)),
      removalOnSignal_(path_, privateDirectory_) {}

ExtractedTool::ExtractedTool(ExtractedTool&& other) noexcept
    : path_(std::move(other.path_)),
      privateDirectory_(std::move(other.privateDirectory_)),
      removalOnSignal_(std::move(other.removalOnSignal_)) {
    // A moved-from path has an unspecified value; left uncleared, the destructor of `other` could
    // delete the tool still in use.
    other.path_.clear();
    other.privateDirectory_.clear();
}

ExtractedTool::~ExtractedTool() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove(path_, ignored);
    if (!privateDirectory_.empty()) std::filesystem::remove_all(privateDirectory_, ignored);
}

}  // namespace tembrix::batch
