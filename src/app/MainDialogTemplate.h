#pragma once

#include <array>
#include <cstdint>

#include "app/ControlTemplate.h"
#include "batch/TextLookup.h"

namespace tembrix::app {

inline constexpr std::uint16_t IDC_UNPACK_FUZ = 1000;
inline constexpr std::uint16_t IDC_XWM_TO_WAV = 1001;
inline constexpr std::uint16_t IDC_PACK_FUZ = 1002;
inline constexpr std::uint16_t IDC_WAV_TO_XWM = 1003;
inline constexpr std::uint16_t IDC_DELETE_FUZ = 1004;
inline constexpr std::uint16_t IDC_DELETE_WAV = 1005;
inline constexpr std::uint16_t IDC_DELETE_XWM = 1006;
inline constexpr std::uint16_t IDC_DELETE_LIP = 1007;
inline constexpr std::uint16_t IDC_INCLUDE_SUBFOLDERS = 1008;
inline constexpr std::uint16_t IDC_BIT_RATE = 1009;

inline constexpr const char* kMainDialogCaption = "Tembrixv1.0";
inline constexpr int kMainDialogWidth = 297;
inline constexpr int kMainDialogHeight = 158;

// The main dialog's controls in tab order; the choices below the buttons come after them.
inline constexpr std::array<ControlTemplate, 12> kMainDialogControls{{
    {IDC_UNPACK_FUZ,
     ControlKind::ElidingButton,
     TEMBRIX_TRANSLATE_NOOP("app", "文件夹内所有fuz文件解压"),
     {15, 15, 104, 33}},
    {IDC_XWM_TO_WAV,
     ControlKind::ElidingButton,
     TEMBRIX_TRANSLATE_NOOP("app", "文件夹内所有xwm文件转换成wav"),
     {133, 15, 118, 33}},
    {IDC_PACK_FUZ,
     ControlKind::ElidingButton,
     TEMBRIX_TRANSLATE_NOOP("app", "文件夹内所有xwm、lip文件打包"),
     {15, 55, 104, 33}},
    {IDC_WAV_TO_XWM,
     ControlKind::ElidingButton,
     TEMBRIX_TRANSLATE_NOOP("app", "文件夹内所有wav文件转换成xwm"),
     {134, 55, 118, 33}},
    {-1, ControlKind::Label, TEMBRIX_TRANSLATE_NOOP("app", "Tembrix 项目出品"), {199, 128, 91, 8}},
    {IDC_DELETE_FUZ,
     ControlKind::ElidingButton,
     TEMBRIX_TRANSLATE_NOOP("app", "删除目录下所有fuz文件"),
     {15, 93, 83, 18}},
    {IDC_DELETE_WAV,
     ControlKind::ElidingButton,
     TEMBRIX_TRANSLATE_NOOP("app", "删除目录下所有wav文件"),
     {15, 115, 83, 18}},
    {IDC_DELETE_XWM,
     ControlKind::ElidingButton,
     TEMBRIX_TRANSLATE_NOOP("app", "删除目录下所有xwm文件"),
     {105, 93, 83, 18}},
    {IDC_DELETE_LIP,
     ControlKind::ElidingButton,
     TEMBRIX_TRANSLATE_NOOP("app", "删除目录下所有lip文件"),
     {105, 115, 83, 18}},
    {IDC_INCLUDE_SUBFOLDERS,
     ControlKind::CheckBox,
     TEMBRIX_TRANSLATE_NOOP("app", "包括子文件夹"),
     {15, 140, 83, 12}},
    {-1, ControlKind::Label, TEMBRIX_TRANSLATE_NOOP("app", "wav转xwm比特率："), {105, 142, 80, 8}},
    {IDC_BIT_RATE, ControlKind::ComboBox, "", {187, 139, 58, 14}},
}};

}  // namespace tembrix::app
