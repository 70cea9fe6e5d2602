#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/ControlTemplate.h"
#include "batch/ControlIds.h"
#include "batch/FolderBatchCommand.h"
#include "batch/TextLookup.h"

namespace tembrix::app {

inline constexpr const char* kMainDialogCaption = "Tembrixv1.0";
inline constexpr int kMainDialogWidth = 297;
inline constexpr int kMainDialogHeight = 230;

// Where a command's button sits. Its caption and its place in the tab order come from the
// command table.
struct CommandButtonPlace {
    std::uint16_t buttonId;
    DialogRect rect;
};

inline constexpr std::array kCommandButtonPlaces{
    CommandButtonPlace{batch::IDC_UNPACK_FUZ, {15, 15, 104, 33}},
    CommandButtonPlace{batch::IDC_XWM_TO_WAV, {133, 15, 118, 33}},
    CommandButtonPlace{batch::IDC_PACK_FUZ, {15, 55, 104, 33}},
    CommandButtonPlace{batch::IDC_WAV_TO_XWM, {134, 55, 118, 33}},
    CommandButtonPlace{batch::IDC_DELETE_FUZ, {15, 93, 83, 18}},
    CommandButtonPlace{batch::IDC_DELETE_WAV, {15, 115, 83, 18}},
    CommandButtonPlace{batch::IDC_DELETE_XWM, {105, 93, 83, 18}},
    CommandButtonPlace{batch::IDC_DELETE_LIP, {105, 115, 83, 18}},
    CommandButtonPlace{batch::IDC_AUDIO_TO_FUZ, {195, 93, 95, 18}},
    CommandButtonPlace{batch::IDC_AUDIO_TO_XWM, {195, 115, 95, 18}},
    CommandButtonPlace{batch::IDC_CHECK, {15, 209, 173, 15}},
};

// The controls after the command buttons, in tab order.
inline constexpr std::array<ControlTemplate, 11> kMainDialogChoices{{
    {-1, ControlKind::Label, TEMBRIX_TRANSLATE_NOOP("app", "Tembrix 项目出品"), {199, 213, 91, 8}},
    {batch::IDC_INCLUDE_SUBFOLDERS,
     ControlKind::CheckBox,
     TEMBRIX_TRANSLATE_NOOP("app", "包括子文件夹"),
     {15, 140, 83, 12}},
    {-1, ControlKind::Label, TEMBRIX_TRANSLATE_NOOP("app", "wav转xwm比特率："), {105, 142, 80, 8}},
    {batch::IDC_BIT_RATE, ControlKind::ComboBox, "", {187, 139, 58, 14}},
    {batch::IDC_MONO,
     ControlKind::CheckBox,
     TEMBRIX_TRANSLATE_NOOP("app", "音频转成单声道"),
     {15, 158, 83, 12}},
    {batch::IDC_EVEN_LOUDNESS,
     ControlKind::CheckBox,
     TEMBRIX_TRANSLATE_NOOP("app", "均衡响度："),
     {105, 158, 80, 12}},
    {batch::IDC_LOUDNESS_TARGET, ControlKind::ComboBox, "", {187, 157, 58, 14}},
    {batch::IDC_REDUCE_NOISE,
     ControlKind::CheckBox,
     TEMBRIX_TRANSLATE_NOOP("app", "降低背景噪声"),
     {15, 176, 83, 12}},
    {batch::IDC_LIMIT_PEAKS,
     ControlKind::CheckBox,
     TEMBRIX_TRANSLATE_NOOP("app", "限制峰值以达到目标"),
     {105, 176, 140, 12}},
    {batch::IDC_TRIM_SILENCE,
     ControlKind::CheckBox,
     TEMBRIX_TRANSLATE_NOOP("app", "首尾静音修剪为："),
     {15, 194, 83, 12}},
    {batch::IDC_TRIM_PAD, ControlKind::ComboBox, "", {105, 193, 58, 14}},
}};

// The main dialog's controls in tab order: a button for each command of the command table,
// then the choices. Throws std::logic_error for a command without a place.
std::vector<ControlTemplate> mainDialogControls();

}  // namespace tembrix::app
