#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "batch/ControlIds.h"
#include "batch/TextLookup.h"

namespace tembrix::batch {

enum class PerFileAction {
    UnpackFuz,
    PackFuz,
    XwmToWav,
    WavToXwm,
    Delete,
    AudioToFuz,
    AudioToXwm,
    Check
};

// The extensions the audio commands take up; what each file holds, the tool tells from its
// bytes.
inline constexpr std::array<const char*, 10> kAudioExtensions{
    ".wav", ".xwm", ".mp3", ".ogg", ".oga", ".opus", ".flac", ".m4a", ".mp4", ".aac"};

// A console tool the main executable carries and writes beside itself for one run.
struct ToolPayload {
    int resourceId;              // 132 or 133
    const char* hiddenFileName;  // the start of the tool file's name beside the program
};

// The constant description of one command. Texts are UTF-8 source texts of the context
// kCommandTextContext, shown through `translate`; the script name and help are tembrix-cli's,
// in English, and a row without a script name is left out of it.
struct FolderBatchCommand {
    std::uint16_t buttonId;
    const char* caption;  // the button's caption, which names the command to the user
    std::optional<ToolPayload> payload;
    const char* promptTitle;
    const char* searchSuffix;  // "\\*.fuz" and the like; "\\*.*" for the audio commands
    const char* completionText;
    PerFileAction action;
    const char* scriptName = nullptr;  // how tembrix-cli names the command, such as "unpack"
    const char* scriptHelp = nullptr;  // one line on what it does, for tembrix-cli --help

    // The extension the command searches for, such as ".fuz".
    const char* extension() const { return searchSuffix + 2; }
    // Every extension it searches for: the audio commands take every audio format, and the
    // check looks at all the kinds of files there are.
    std::vector<std::string_view> searchedExtensions() const;
    bool deletes() const { return action == PerFileAction::Delete; }
    bool convertsAudio() const {
        return action == PerFileAction::AudioToFuz || action == PerFileAction::AudioToXwm;
    }
    bool checks() const { return action == PerFileAction::Check; }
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
