/*
 * Lays out the About box as constant data in dialog units, its captions kept as source text that
 * is marked for translation here and not yet translated.
 */
#pragma once

#include <array>

#include "app/ControlTemplate.h"
#include "batch/ControlIds.h"
#include "batch/TextLookup.h"

namespace tembrix::app {

inline constexpr const char* kAboutDialogCaption = TEMBRIX_TRANSLATE_NOOP("app", "关于 Tembrix");
inline constexpr int kAboutDialogWidth = 170;
inline constexpr int kAboutDialogHeight = 62;

// The About box's controls in tab order.
inline constexpr std::array<ControlTemplate, 4> kAboutDialogControls{{
    {-1, ControlKind::Icon, "", {14, 14, 20, 20}},
    {-1, ControlKind::Label, TEMBRIX_TRANSLATE_NOOP("app", "Tembrix，1.0 版"), {42, 14, 114, 8}},
    {-1, ControlKind::Label, TEMBRIX_TRANSLATE_NOOP("app", "项目组"), {118, 29, 22, 8}},
    {batch::kAboutOkId,
     ControlKind::PushButton,
     TEMBRIX_TRANSLATE_NOOP("app", "确定"),
     {113, 41, 50, 14}},
}};

}  // namespace tembrix::app
