#include "FolderBatchCommand.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "batch/TextLookup.h"

namespace tembrix::batch {
namespace {

constexpr ToolPayload kXwmaConv{132, ".xwmaconv"};
constexpr ToolPayload kFuzTool{133, ".fuztool"};

constexpr const char* kSourceFolderTitle = TEMBRIX_TRANSLATE_NOOP("BatchRun", "选择源文件目录");
constexpr const char* kFolderTitle = TEMBRIX_TRANSLATE_NOOP("BatchRun", "选择文件目录");
constexpr const char* kDeletedText = TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除完成！");

// One row per command button, in tab order.
constexpr std::array kCommands{
    FolderBatchCommand{
        IDC_UNPACK_FUZ, TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有fuz文件解压"), kFuzTool,
        kSourceFolderTitle, "\\*.fuz", TEMBRIX_TRANSLATE_NOOP("BatchRun", "解包完成！"),
        PerFileAction::UnpackFuz, "unpack", "unpack every X.fuz into X.lip and X.xwm beside it"},
    FolderBatchCommand{IDC_XWM_TO_WAV,
                       TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有xwm文件转换成wav"),
                       kXwmaConv, kSourceFolderTitle, "\\*.xwm",
                       TEMBRIX_TRANSLATE_NOOP("BatchRun", "目录下所有xwm已全部转换成wav格式！"),
                       PerFileAction::XwmToWav, "xwm-to-wav", "convert every X.xwm to X.wav"},
    FolderBatchCommand{
        IDC_PACK_FUZ, TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有xwm、lip文件打包"), kFuzTool,
        kSourceFolderTitle, "\\*.xwm", TEMBRIX_TRANSLATE_NOOP("BatchRun", "压包完成！"),
        PerFileAction::PackFuz, "pack", "pack every X.xwm with its X.lip into X.fuz"},
    FolderBatchCommand{IDC_WAV_TO_XWM,
                       TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有wav文件转换成xwm"),
                       kXwmaConv, kSourceFolderTitle, "\\*.wav",
                       TEMBRIX_TRANSLATE_NOOP("BatchRun", "目录下所有wav已全部转换成xwm格式！"),
                       PerFileAction::WavToXwm, "wav-to-xwm",
                       "convert every X.wav to X.xwm at the bit rate of -b"},
    FolderBatchCommand{IDC_DELETE_FUZ, TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有fuz文件"),
                       std::nullopt, kFolderTitle, "\\*.fuz", kDeletedText, PerFileAction::Delete,
                       "delete-fuz",
                       "move every .fuz file to the trash (asks first; --yes answers)"},
    FolderBatchCommand{IDC_DELETE_WAV, TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有wav文件"),
                       std::nullopt, kFolderTitle, "\\*.wav", kDeletedText, PerFileAction::Delete,
                       "delete-wav",
                       "move every .wav file to the trash (asks first; --yes answers)"},
    FolderBatchCommand{IDC_DELETE_XWM, TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有xwm文件"),
                       std::nullopt, kFolderTitle, "\\*.xwm", kDeletedText, PerFileAction::Delete,
                       "delete-xwm",
                       "move every .xwm file to the trash (asks first; --yes answers)"},
    FolderBatchCommand{IDC_DELETE_LIP, TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有lip文件"),
                       std::nullopt, kFolderTitle, "\\*.lip", kDeletedText, PerFileAction::Delete,
                       "delete-lip",
                       "move every .lip file to the trash (asks first; --yes answers)"},
    FolderBatchCommand{IDC_AUDIO_TO_FUZ,
                       TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有音频转换成fuz"), kXwmaConv,
                       kSourceFolderTitle, "\\*.*",
                       TEMBRIX_TRANSLATE_NOOP("BatchRun", "目录下所有音频已全部转换成fuz格式！"),
                       PerFileAction::AudioToFuz, "audio-to-fuz",
                       "convert every audio file X to X.fuz with X.lip (or an empty LIP block)"},
    FolderBatchCommand{IDC_AUDIO_TO_XWM,
                       TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有音频转换成xwm"), kXwmaConv,
                       kSourceFolderTitle, "\\*.*",
                       TEMBRIX_TRANSLATE_NOOP("BatchRun", "目录下所有音频已全部转换成xwm格式！"),
                       PerFileAction::AudioToXwm, "audio-to-xwm",
                       "convert every audio file X (WAV, MP3, Ogg, FLAC, M4A...) to X.xwm"},
    FolderBatchCommand{
        IDC_CHECK, TEMBRIX_TRANSLATE_NOOP("BatchRun", "检查文件夹内所有文件"), kXwmaConv,
        kFolderTitle, "\\*.fuz", TEMBRIX_TRANSLATE_NOOP("BatchRun", "检查完成！"),
        PerFileAction::Check, "check",
        "report the facts and problems of every .fuz, .xwm, .wav and .lip file; changes nothing"},
};

constexpr std::string_view kCheckedExtensions[] = {".fuz", ".xwm", ".wav", ".lip"};

const FolderBatchCommand* findCommand(int buttonId) {
    const auto row = std::ranges::find(kCommands, buttonId, &FolderBatchCommand::buttonId);
    return row == kCommands.end() ? nullptr : &*row;
}

}  // namespace

std::vector<std::string_view> FolderBatchCommand::searchedExtensions() const {
    if (convertsAudio()) return {kAudioExtensions.begin(), kAudioExtensions.end()};
    if (checks()) return {std::begin(kCheckedExtensions), std::end(kCheckedExtensions)};
    return {extension()};
}

std::span<const FolderBatchCommand> folderBatchCommands() {
    return kCommands;
}

bool isCommandButton(int buttonId) {
    return findCommand(buttonId) != nullptr;
}

const FolderBatchCommand& commandForButton(std::uint16_t buttonId) {
    if (const auto* command = findCommand(buttonId)) return *command;
    throw std::out_of_range("no batch command for button " + std::to_string(buttonId));
}

std::vector<const FolderBatchCommand*> scriptCommands() {
    std::vector<const FolderBatchCommand*> commands;
    for (const auto& command : kCommands) {
        if (command.scriptName != nullptr) commands.push_back(&command);
    }
    return commands;
}

const FolderBatchCommand* commandForScriptName(std::string_view name) {
    for (const auto* command : scriptCommands()) {
        if (name == command->scriptName) return command;
    }
    return nullptr;
}

}  // namespace tembrix::batch
