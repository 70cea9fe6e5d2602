#include "FolderBatchCommand.h"

#include <stdexcept>

#include "batch/TextLookup.h"

namespace tembrix::batch {
namespace {

constexpr ToolPayload kXwmaConv{132, "\\xwmaconv.exe", ".xwmaconv"};
constexpr ToolPayload kFuzTool{133, "\\fuztool.exe", ".fuztool"};

constexpr const char* kSourceFolderTitle = TEMBRIX_TRANSLATE_NOOP("BatchRun", "选择源文件目录");
constexpr const char* kFolderTitle = TEMBRIX_TRANSLATE_NOOP("BatchRun", "选择文件目录");
constexpr const char* kDeletedText = TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除完成！");

const std::array<FolderBatchCommand, 8> kCommands{{
    {1000, "IDC_UNPACK_FUZ", "OnUnpackFuz",
     TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有fuz文件解压"), kFuzTool, kSourceFolderTitle,
     "\\*.fuz", TEMBRIX_TRANSLATE_NOOP("BatchRun", "解包完成！"), PerFileAction::UnpackFuz},
    {1001, "IDC_XWM_TO_WAV", "OnXwmToWav",
     TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有xwm文件转换成wav"), kXwmaConv,
     kSourceFolderTitle, "\\*.xwm",
     TEMBRIX_TRANSLATE_NOOP("BatchRun", "目录下所有xwm已全部转换成wav格式！"),
     PerFileAction::XwmToWav},
    {1002, "IDC_PACK_FUZ", "OnPackFuz",
     TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有xwm、lip文件打包"), kFuzTool,
     kSourceFolderTitle, "\\*.xwm", TEMBRIX_TRANSLATE_NOOP("BatchRun", "压包完成！"),
     PerFileAction::PackFuz},
    {1003, "IDC_WAV_TO_XWM", "OnWavToXwm",
     TEMBRIX_TRANSLATE_NOOP("BatchRun", "文件夹内所有wav文件转换成xwm"), kXwmaConv,
     kSourceFolderTitle, "\\*.wav",
     TEMBRIX_TRANSLATE_NOOP("BatchRun", "目录下所有wav已全部转换成xwm格式！"),
     PerFileAction::WavToXwm},
    {1004, "IDC_DELETE_FUZ", "OnDeleteFuz",
     TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有fuz文件"), std::nullopt, kFolderTitle,
     "\\*.fuz", kDeletedText, PerFileAction::Delete},
    {1005, "IDC_DELETE_WAV", "OnDeleteWav",
     TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有wav文件"), std::nullopt, kFolderTitle,
     "\\*.wav", kDeletedText, PerFileAction::Delete},
    {1006, "IDC_DELETE_XWM", "OnDeleteXwm",
     TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有xwm文件"), std::nullopt, kFolderTitle,
     "\\*.xwm", kDeletedText, PerFileAction::Delete},
    {1007, "IDC_DELETE_LIP", "OnDeleteLip",
     TEMBRIX_TRANSLATE_NOOP("BatchRun", "删除目录下所有lip文件"), std::nullopt, kFolderTitle,
     "\\*.lip", kDeletedText, PerFileAction::Delete},
}};

}  // namespace

const std::array<FolderBatchCommand, 8>& folderBatchCommands() {
    return kCommands;
}

const FolderBatchCommand& commandForButton(std::uint16_t buttonId) {
    for (const auto& command : kCommands) {
        if (command.buttonId == buttonId) return command;
    }
    throw std::out_of_range("no batch command for button " + std::to_string(buttonId));
}

}  // namespace tembrix::batch
