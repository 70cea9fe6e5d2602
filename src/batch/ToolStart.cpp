/*
 * Sorts entries by file type before a tool sees them, and launches the tool with the run's cancel
 * request passed on as a callback.
 */
#include "ToolStart.h"

#include "batch/LaunchTool.h"
#include "batch/TextLookup.h"

namespace tembrix::batch {

std::optional<FileOutcome> refusalOfNonRegular(const std::filesystem::path& entry) {
    std::error_code error;
    const auto type = std::filesystem::status(entry, error).type();
    using std::filesystem::file_type;
    if (type == file_type::regular) return std::nullopt;
    if (type == file_type::directory) return FileOutcome{translate("BatchRun", "是文件夹，未处理")};
    // status() follows links, so a dangling one also comes out as not_found; is_symlink() looks at
    // the link itself and tells the two apart.
    if (type == file_type::not_found && std::filesystem::is_symlink(entry, error))
        return FileOutcome{translate("BatchRun", "是指向不存在的文件的链接，未处理")};
    if (type == file_type::not_found) return std::nullopt;  // gone meanwhile: the tool says so
    // Tested after not_found, because looking up a missing entry can set an error too.
    if (error) return FileOutcome{error.message()};
    return FileOutcome{translate("BatchRun", "不是普通文件（管道、套接字或设备），未处理")};
}

FileOutcome startTool(const ExtractedTool& tool, const ToolArguments& arguments,
                      const platform::BatchProgress& progress, std::string* output) {
    return LaunchTool(
        tool.path(), arguments, tool.processes(), [&] { return progress.cancelRequested(); },
        output);
}

}  // namespace tembrix::batch
