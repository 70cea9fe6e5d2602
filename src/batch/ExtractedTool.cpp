/*
 * Places a command's tool on disk when it is first needed and takes it away again at the end. The
 * write tries the program directory first and a private directory second, and either success goes
 * through one helper that records the paths and arms removal on a signal. A filled path_ marks the
 * tool as written, so later calls return at once, while a failed call leaves it empty and can be
 * repeated. No lock is taken here, so callers on several threads must take turns.
 */
#include "ExtractedTool.h"

#include "batch/TextLookup.h"
#include "batch/ToolFileName.h"
#include "platform/PrivateDirectory.h"
#include "platform/Utf8Path.h"

namespace tembrix::batch {

ExtractedTool::ExtractedTool(const ToolPayload& payload, std::filesystem::path programDirectory,
                             PayloadSource source)
    : payload_(payload),
      programDirectory_(std::move(programDirectory)),
      source_(std::move(source)) {}

bool ExtractedTool::write(std::string& error) {
    if (!path_.empty()) return true;
    auto missing = [&] {
        // The + 1 skips the leading dot: ".xwmaconv" is shown as "xwmaconv".
        error = fillIn(translate("BatchRun", "程序中缺少工具 %1。"), {payload_.hiddenFileName + 1});
        return false;
    };
    auto written = [&](std::filesystem::path path, std::filesystem::path privateDirectory) {
        path_ = std::move(path);
        privateDirectory_ = std::move(privateDirectory);
        removalOnSignal_.emplace(path_, privateDirectory_);
        return true;
    };
    const std::string name = toolFileNameForRun(payload_);
    const auto beside = programDirectory_ / name;
    // Stays as the reason shown when the program directory is passed over and no private directory
    // can be made, since no write sets it then.
    std::error_code writeError = std::make_error_code(std::errc::permission_denied);
    platform::removeStalePrivateDirectories();
    // In a folder that others may write to, the tool could be swapped before it runs.
    if (platform::isSafeForPrograms(programDirectory_)) {
        removeStaleToolFiles(payload_, programDirectory_);
        // A result of 0 means the payload itself is absent, so trying another directory would not
        // help.
        if (ExtractToolPayload(payload_.resourceId, beside, writeError, source_) == 0)
            return missing();
        if (!writeError) return written(beside, {});
    }

    std::error_code directoryError;
    auto privateDirectory = platform::createPrivateDirectory(directoryError);
    if (!directoryError) {
        const auto fallback = privateDirectory / name;
        const int found = ExtractToolPayload(payload_.resourceId, fallback, writeError, source_);
        if (found != 0 && !writeError) return written(fallback, privateDirectory);
        // Comes before the check of found, so that a missing payload and a failed write both clear
        // the directory.
        std::filesystem::remove_all(privateDirectory, directoryError);
        if (found == 0) return missing();
    }
    error = fillIn(translate("BatchRun", "无法写出工具文件 %1：%2"),
                   {platform::utf8FromPath(beside), writeError.message()});
    return false;
}

ExtractedTool::~ExtractedTool() {
    // Windows does not delete an executable that is still running, so the processes must go first.
    processes_.end();
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove(path_, ignored);
    if (!privateDirectory_.empty()) std::filesystem::remove_all(privateDirectory_, ignored);
}

}  // namespace tembrix::batch
