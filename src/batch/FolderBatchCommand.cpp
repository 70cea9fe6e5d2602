#include "FolderBatchCommand.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "batch/KindsOfWork.h"
#include "batch/TextLookup.h"

namespace tembrix::batch {
namespace {

constexpr ToolPayload kXwmaConv{132, ".xwmaconv"};
constexpr ToolPayload kFuzTool{133, ".fuztool"};

constexpr const char* kSourceFolderTitle = TEMBRIX_TRANSLATE_NOOP("BatchRun", "选择源文件目录");
constexpr const char* kFolderTitle = TEMBRIX_TRANSLATE_NOOP("BatchRun", "选择文件目录");
constexpr const char* kDeletedText = TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除完成！");

// One row per command button, in tab order. Made on first use, after the kinds of work.
const auto& commands() {
    static const std::array kCommands{
        FolderBatchCommand{
            IDC_UNPACK_FUZ, TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有fuz文件解压"), kFuzTool,
            kSourceFolderTitle, "\\*.fuz", TEMBRIX_TRANSLATE_NOOP("BatchRun", "解包完成！"),
            fuzUnpacking(), "unpack", "unpack every X.fuz into X.lip and X.xwm beside it"},
        FolderBatchCommand{IDC_XWM_TO_WAV,
                           TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有xwm文件转换成wav"),
                           kXwmaConv, kSourceFolderTitle, "\\*.xwm",
                           TEMBRIX_TRANSLATE_NOOP("BatchRun", "目录下所有xwm已全部转换成wav格式！"),
                           xwmDecoding(), "xwm-to-wav", "convert every X.xwm to X.wav"},
        FolderBatchCommand{IDC_PACK_FUZ,
                           TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有xwm、lip文件打包"),
                           kFuzTool, kSourceFolderTitle, "\\*.xwm",
                           TEMBRIX_TRANSLATE_NOOP("BatchRun", "压包完成！"), fuzPacking(), "pack",
                           "pack every X.xwm with its X.lip into X.fuz"},
        FolderBatchCommand{
            IDC_WAV_TO_XWM, TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有wav文件转换成xwm"),
            kXwmaConv, kSourceFolderTitle, "\\*.wav",
            TEMBRIX_TRANSLATE_NOOP("BatchRun", "目录下所有wav已全部转换成xwm格式！"), wavEncoding(),
            "wav-to-xwm", "convert every X.wav to X.xwm at the bit rate of -b"},
        FolderBatchCommand{
            IDC_DELETE_FUZ, TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有fuz文件"),
            std::nullopt, kFolderTitle, "\\*.fuz", kDeletedText, deletion(), "delete-fuz",
            "move every .fuz file to the trash (asks first; --yes answers)"},
        FolderBatchCommand{
            IDC_DELETE_WAV, TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有wav文件"),
            std::nullopt, kFolderTitle, "\\*.wav", kDeletedText, deletion(), "delete-wav",
            "move every .wav file to the trash (asks first; --yes answers)"},
        FolderBatchCommand{
            IDC_DELETE_XWM, TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有xwm文件"),
            std::nullopt, kFolderTitle, "\\*.xwm", kDeletedText, deletion(), "delete-xwm",
            "move every .xwm file to the trash (asks first; --yes answers)"},
        FolderBatchCommand{
            IDC_DELETE_LIP, TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有lip文件"),
            std::nullopt, kFolderTitle, "\\*.lip", kDeletedText, deletion(), "delete-lip",
            "move every .lip file to the trash (asks first; --yes answers)"},
        FolderBatchCommand{
            IDC_AUDIO_TO_FUZ, TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有音频转换成fuz"),
            kXwmaConv, kSourceFolderTitle, "\\*.*",
            TEMBRIX_TRANSLATE_NOOP("BatchRun", "目录下所有音频已全部转换成fuz格式！"), audioToFuz(),
            "audio-to-fuz",
            "convert every audio file X to X.fuz with X.lip (or an empty LIP block)"},
        FolderBatchCommand{
            IDC_AUDIO_TO_XWM, TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有音频转换成xwm"),
            kXwmaConv, kSourceFolderTitle, "\\*.*",
            TEMBRIX_TRANSLATE_NOOP("BatchRun", "目录下所有音频已全部转换成xwm格式！"), audioToXwm(),
            "audio-to-xwm", "convert every audio file X (WAV, MP3, Ogg, FLAC, M4A...) to X.xwm"},
        FolderBatchCommand{IDC_CHECK, TEMBRIX_TRANSLATE_NOOP("BatchRun", "检查文件夹内所有文件"),
                           kXwmaConv, kFolderTitle, "\\*.fuz",
                           TEMBRIX_TRANSLATE_NOOP("BatchRun", "检查完成！"), folderCheck(), "check",
                           "report the facts and problems of every .fuz, .lip and audio file; "
                           "changes nothing"},
    };
    return kCommands;
}

const FolderBatchCommand* findCommand(int buttonId) {
    const auto row = std::ranges::find(commands(), buttonId, &FolderBatchCommand::buttonId);
    return row == commands().end() ? nullptr : &*row;
}

}  // namespace

std::span<const FolderBatchCommand> folderBatchCommands() {
    return commands();
}

bool isCommandButton(int buttonId) {
    return findCommand(buttonId) != nullptr;
}

const FolderBatchCommand& commandForButton(std::uint16_t buttonId) {
    if (const auto* command = findCommand(buttonId)) return *command;
    throw std::out_of_range("no batch command for button " + std::to_string(buttonId));
}

std::vector<const FolderBatchCommand*> scriptCommands() {
    std::vector<const FolderBatchCommand*> scripted;
    for (const auto& command : commands()) {
        if (command.scriptName != nullptr) scripted.push_back(&command);
    }
    return scripted;
}

const FolderBatchCommand* commandForScriptName(std::string_view name) {
    for (const auto* command : scriptCommands()) {
        if (name == command->scriptName) return command;
    }
    return nullptr;
}

}  // namespace tembrix::batch
