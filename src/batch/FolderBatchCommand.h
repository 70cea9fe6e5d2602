#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "batch/TextLookup.h"

namespace tembrix::batch {

enum class PerFileAction { UnpackFuz, PackFuz, XwmToWav, WavToXwm, Delete };

// A console tool the main executable carries and writes beside itself for one run.
struct ToolPayload {
    int resourceId;              // 132 or 133
    const char* fileName;        // as appended to the program directory on Windows
    const char* hiddenFileName;  // the hidden file name used on Linux
};

// The constant description of one of the eight buttons' commands. Texts are UTF-8 source
// texts of the context "BatchRun", shown through `translate`.
struct FolderBatchCommand {
    std::uint16_t buttonId;
    const char* symbol;
    const char* handler;
    const char* caption;  // the button's caption, which names the command to the user
    std::optional<ToolPayload> payload;
    const char* promptTitle;
    const char* searchSuffix;  // "\\*.fuz" and the like
    const char* completionText;
    PerFileAction action;

    // The extension the command searches for, such as ".fuz".
    const char* extension() const { return searchSuffix + 2; }
    bool deletes() const { return action == PerFileAction::Delete; }
};

inline constexpr const char* kCancelText = TEMBRIX_TRANSLATE_NOOP("BatchRun", "操作取消！");

const std::array<FolderBatchCommand, 8>& folderBatchCommands();
const FolderBatchCommand& commandForButton(std::uint16_t buttonId);

}  // namespace tembrix::batch
