#pragma once

#include <cstdint>

// Every id of the main dialog's controls and of its menu item, in one place so that a new
// control cannot take one that is in use; MainDialogTemplateTest fails when two share an id.
// The command rows carry their button's id, so the header sits below both the table and the
// dialogs.
namespace tembrix::batch {

// The command buttons.
inline constexpr std::uint16_t IDC_UNPACK_FUZ = 1000;
inline constexpr std::uint16_t IDC_XWM_TO_WAV = 1001;
inline constexpr std::uint16_t IDC_PACK_FUZ = 1002;
inline constexpr std::uint16_t IDC_WAV_TO_XWM = 1003;
inline constexpr std::uint16_t IDC_DELETE_FUZ = 1004;
inline constexpr std::uint16_t IDC_DELETE_WAV = 1005;
inline constexpr std::uint16_t IDC_DELETE_XWM = 1006;
inline constexpr std::uint16_t IDC_DELETE_LIP = 1007;
inline constexpr std::uint16_t IDC_AUDIO_TO_FUZ = 1010;
inline constexpr std::uint16_t IDC_AUDIO_TO_XWM = 1011;
inline constexpr std::uint16_t IDC_CHECK = 1015;

// The choices that apply to every run.
inline constexpr std::uint16_t IDC_INCLUDE_SUBFOLDERS = 1008;
inline constexpr std::uint16_t IDC_BIT_RATE = 1009;
inline constexpr std::uint16_t IDC_MONO = 1012;
inline constexpr std::uint16_t IDC_EVEN_LOUDNESS = 1013;
inline constexpr std::uint16_t IDC_LOUDNESS_TARGET = 1014;
inline constexpr std::uint16_t IDC_LIMIT_PEAKS = 1016;
inline constexpr std::uint16_t IDC_REDUCE_NOISE = 1017;
inline constexpr std::uint16_t IDC_TRIM_SILENCE = 1018;
inline constexpr std::uint16_t IDC_TRIM_PAD = 1019;

// The About item of the system menu. Windows keeps the low four bits of a system command for
// itself and the ids from 0xF000 for its own items.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;

// The About box's OK button: Windows' IDOK, which Enter and the dialog manager send.
inline constexpr int kAboutOkId = 1;

}  // namespace tembrix::batch
