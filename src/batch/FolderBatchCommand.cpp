/*
 * Holds the constant table that ties each command's button and script name to its tool, texts and
 * kind of work, and looks rows up in it. Lookups by button share one search helper, whose result
 * becomes a yes or no, or a reference with an exception for an unknown id. Lookups by script name
 * go only through the rows that have one. The table lives until the program ends, so the pointers,
 * references and spans handed out stay valid and all callers see the same rows.
 */
#include "FolderBatchCommand.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "batch/KindsOfWork.h"
#include "batch/TextLookup.h"

namespace tembrix::batch {
namespace {

// The file name must keep its leading dot, because ExtractedTool drops the first character when it
// names the tool to the user.
constexpr ToolPayload kXwmaConv{132, ".xwmaconv"};
constexpr ToolPayload kFuzTool{133, ".fuztool"};

// Used by the rows that convert, pack or unpack; the deletes and the check take kFolderTitle.
constexpr const char* kSourceFolderTitle = TEMBRIX_TRANSLATE_NOOP("BatchRun", "选择源文件目录");
constexpr const char* kFolderTitle = TEMBRIX_TRANSLATE_NOOP("BatchRun", "选择文件目录");
constexpr const char* kDeletedText = TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除完成！");

// One row per command button, in tab order. Made on first use, after the kinds of work.
const auto& commands() {
    // The fields are positional, so a field added in the middle of FolderBatchCommand shifts every
    // row. A search suffix must begin with a backslash and a star, because extension() skips two
    // characters: "\\*.fuz" gives ".fuz". The delete rows have no payload, since their work starts
    // no tool. The check row's ".fuz" does not narrow its search, as folderCheck ignores the row's
    // extension and returns a list of its own.
    static const std::array kCommands{
        FolderBatchCommand{
            IDC_UNPACK_FUZ, TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有fuz文件解压"), kFuzTool,
            kSourceFolderTitle, "\\*.fuz", TEMBRIX_TRANSLATE_NOOP("BatchRun", "解包完成！"),
            fuzUnpacking(), "unpack",
            TEMBRIX_TRANSLATE_NOOP("BatchRun", "把每个 X.fuz 解包为旁边的 X.lip 和 X.xwm")},
        FolderBatchCommand{
            IDC_XWM_TO_WAV, TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有xwm文件转换成wav"),
            kXwmaConv, kSourceFolderTitle, "\\*.xwm",
            TEMBRIX_TRANSLATE_NOOP("BatchRun", "目录下所有xwm已全部转换成wav格式！"), xwmDecoding(),
            "xwm-to-wav", TEMBRIX_TRANSLATE_NOOP("BatchRun", "把每个 X.xwm 转换成 X.wav")},
        FolderBatchCommand{
            IDC_PACK_FUZ, TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有xwm、lip文件打包"),
            kFuzTool, kSourceFolderTitle, "\\*.xwm",
            TEMBRIX_TRANSLATE_NOOP("BatchRun", "压包完成！"), fuzPacking(), "pack",
            TEMBRIX_TRANSLATE_NOOP("BatchRun", "把每个 X.xwm 与它的 X.lip 打包成 X.fuz")},
        FolderBatchCommand{
            IDC_WAV_TO_XWM, TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有wav文件转换成xwm"),
            kXwmaConv, kSourceFolderTitle, "\\*.wav",
            TEMBRIX_TRANSLATE_NOOP("BatchRun", "目录下所有wav已全部转换成xwm格式！"), wavEncoding(),
            "wav-to-xwm",
            TEMBRIX_TRANSLATE_NOOP("BatchRun", "以 -b 的比特率把每个 X.wav 转换成 X.xwm")},
        FolderBatchCommand{
            IDC_DELETE_FUZ, TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有fuz文件"),
            std::nullopt, kFolderTitle, "\\*.fuz", kDeletedText, deletion(), "delete-fuz",
            TEMBRIX_TRANSLATE_NOOP("BatchRun",
                                   "把每个 .fuz 文件移到回收站（先询问；--yes 代为回答）")},
        FolderBatchCommand{
            IDC_DELETE_WAV, TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有wav文件"),
            std::nullopt, kFolderTitle, "\\*.wav", kDeletedText, deletion(), "delete-wav",
            TEMBRIX_TRANSLATE_NOOP("BatchRun",
                                   "把每个 .wav 文件移到回收站（先询问；--yes 代为回答）")},
        FolderBatchCommand{
            IDC_DELETE_XWM, TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有xwm文件"),
            std::nullopt, kFolderTitle, "\\*.xwm", kDeletedText, deletion(), "delete-xwm",
            TEMBRIX_TRANSLATE_NOOP("BatchRun",
                                   "把每个 .xwm 文件移到回收站（先询问；--yes 代为回答）")},
        FolderBatchCommand{
            IDC_DELETE_LIP, TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有lip文件"),
            std::nullopt, kFolderTitle, "\\*.lip", kDeletedText, deletion(), "delete-lip",
            TEMBRIX_TRANSLATE_NOOP("BatchRun",
                                   "把每个 .lip 文件移到回收站（先询问；--yes 代为回答）")},
        FolderBatchCommand{
            IDC_AUDIO_TO_FUZ, TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有音频转换成fuz"),
            kXwmaConv, kSourceFolderTitle, "\\*.*",
            TEMBRIX_TRANSLATE_NOOP("BatchRun", "目录下所有音频已全部转换成fuz格式！"), audioToFuz(),
            "audio-to-fuz",
            TEMBRIX_TRANSLATE_NOOP("BatchRun",
                                   "把每个音频文件 X 与 X.lip（或空的 LIP 块）转换成 X.fuz")},
        FolderBatchCommand{
            IDC_AUDIO_TO_XWM, TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有音频转换成xwm"),
            kXwmaConv, kSourceFolderTitle, "\\*.*",
            TEMBRIX_TRANSLATE_NOOP("BatchRun", "目录下所有音频已全部转换成xwm格式！"), audioToXwm(),
            "audio-to-xwm",
            TEMBRIX_TRANSLATE_NOOP("BatchRun",
                                   "把每个音频文件 X（WAV、MP3、Ogg、FLAC、M4A……）转换成 X.xwm")},
        FolderBatchCommand{IDC_CHECK, TEMBRIX_TRANSLATE_NOOP("BatchRun", "检查文件夹内所有文件"),
                           kXwmaConv, kFolderTitle, "\\*.fuz",
                           TEMBRIX_TRANSLATE_NOOP("BatchRun", "检查完成！"), folderCheck(), "check",
                           TEMBRIX_TRANSLATE_NOOP("BatchRun",
                                                  "报告每个 .fuz、.lip 和音频文件的情况与问题；"
                                                  "不做任何改动")},
    };
    return kCommands;
}

// Compares as int, so an id too large for the 16-bit field matches nothing instead of being cut
// down: 65537 does not find a button numbered 1. If two rows shared an id, the first would win, so
// the ids must stay distinct.
const FolderBatchCommand* findCommand(int buttonId) {
    const auto row = std::ranges::find(commands(), buttonId, &FolderBatchCommand::buttonId);
    return row == commands().end() ? nullptr : &*row;
}

}  // namespace

std::span<const FolderBatchCommand> folderBatchCommands() {
    return commands();
}

// Lets a caller test an id beforehand, since commandForButton throws for one without a row.
bool isCommandButton(int buttonId) {
    return findCommand(buttonId) != nullptr;
}

const FolderBatchCommand& commandForButton(std::uint16_t buttonId) {
    if (const auto* command = findCommand(buttonId)) return *command;
    throw std::out_of_range("no batch command for button " + std::to_string(buttonId));
}

// Each call builds a new vector, but its pointers lead to the static rows and so outlive it.
std::vector<const FolderBatchCommand*> scriptCommands() {
    std::vector<const FolderBatchCommand*> scripted;
    for (const auto& command : commands()) {
        // commandForScriptName relies on this filter: comparing a string_view with a null name
        // would be undefined behaviour.
        if (command.scriptName != nullptr) scripted.push_back(&command);
    }
    return scripted;
}

// Matches the whole name, with letter case counted: "pack" finds the packing row, "Pack" finds
// none. An unknown or empty name gives null, which the caller must check.
const FolderBatchCommand* commandForScriptName(std::string_view name) {
    for (const auto* command : scriptCommands()) {
        if (name == command->scriptName) return command;
    }
    return nullptr;
}

}  // namespace tembrix::batch
