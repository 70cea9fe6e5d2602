#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "batch/ControlIds.h"
#include "batch/KindOfWork.h"
#include "batch/TextLookup.h"
#include "batch/ToolPayload.h"

namespace tembrix::batch {

// The constant description of one command. Texts are UTF-8 source texts of the context
// kCommandTextContext, shown through `translate`, the script help too; the script name is
// tembrix-cli's, fixed English, and a row without one is left out of it.
struct FolderBatchCommand {
    std::uint16_t buttonId;
    const char* caption;  // the button's caption, which names the command to the user
    std::optional<ToolPayload> payload;
    const char* promptTitle;
    const char* searchSuffix;  // "\\*.fuz" and the like; "\\*.*" for the audio commands
    const char* completionText;
    const KindOfWork& work;
    const char* scriptName = nullptr;  // how tembrix-cli names the command, such as "unpack"
    const char* scriptHelp = nullptr;  // one line on what it does, for tembrix-cli --help

    // The extension the command searches for, such as ".fuz".
    const char* extension() const { return searchSuffix + 2; }
    // Every extension it searches for: the audio commands take every audio format, and the
    // check looks at all the kinds of files there are.
    std::vector<std::string_view> searchedExtensions() const {
        return work.searchedExtensions(extension());
    }
    bool deletes() const { return work.removesFiles(); }
    bool checks() const { return work.readsOnly(); }
};

inline constexpr const char* kCommandTextContext = "BatchRun";
inline constexpr const char* kCancelText = TEMBRIX_TRANSLATE_NOOP("BatchRun", "操作取消！");

// Every command in the order of its button's tab stop.
std::span<const FolderBatchCommand> folderBatchCommands();
bool isCommandButton(int buttonId);
const FolderBatchCommand& commandForButton(std::uint16_t buttonId);

// Every command tembrix-cli runs, in the order of the table.
std::vector<const FolderBatchCommand*> scriptCommands();
// The command tembrix-cli calls `name`, or none.
const FolderBatchCommand* commandForScriptName(std::string_view name);

}  // namespace tembrix::batch
