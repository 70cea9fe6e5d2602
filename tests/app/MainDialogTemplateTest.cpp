#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "app/AboutDialogTemplate.h"
#include "app/MainDialogTemplate.h"
#include "batch/ControlIds.h"
#include "batch/FolderBatchCommand.h"

namespace tembrix::app {
namespace {

// Windows sends these ids for its own dialog buttons and for Enter and Escape (IDOK to
// IDCONTINUE): a control of the main dialog holding one would end it or be clicked by Enter.
constexpr int kLastDialogButtonId = 11;

bool overlap(const DialogRect& a, const DialogRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Adding a command means a row in the table and a place here: neither may go without the other.
TEST(MainDialogTemplate, EveryCommandHasOnePlaceAndEveryPlaceACommand) {
    std::multiset<int> placed;
    for (const auto& place : kCommandButtonPlaces) placed.insert(place.buttonId);
    for (const auto& command : batch::folderBatchCommands()) {
        SCOPED_TRACE(command.buttonId);
        EXPECT_EQ(placed.count(command.buttonId), 1u);
    }
    // With one place found for each command, equal sizes leave no room for a place without a
    // command.
    EXPECT_EQ(placed.size(), batch::folderBatchCommands().size());
}

TEST(MainDialogTemplate, CommandButtonsComeFirstInTableOrderWithTheTableCaptions) {
    const auto controls = mainDialogControls();
    const auto commands = batch::folderBatchCommands();
    // An ASSERT, because the loop below indexes both lists and must not run past the shorter one.
    ASSERT_EQ(controls.size(), commands.size() + kMainDialogChoices.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(controls[i].id, commands[i].buttonId);
        EXPECT_EQ(controls[i].kind, ControlKind::ElidingButton);
        EXPECT_STREQ(controls[i].caption, commands[i].caption);
        EXPECT_STREQ(controls[i].textContext, batch::kCommandTextContext);
    }
    EXPECT_TRUE(std::equal(kMainDialogChoices.begin(), kMainDialogChoices.end(),
                           controls.begin() + static_cast<std::ptrdiff_t>(commands.size()),
                           [](const auto& a, const auto& b) { return a.id == b.id; }));
}

// A click reaches the dialog as its control's id alone: two controls sharing one would run
// each other's work, and the About item shares the dialog's commands too.
TEST(MainDialogTemplate, EveryControlAndTheAboutItemHaveAnIdOfTheirOwn) {
    std::map<unsigned, int> uses{{batch::IDM_ABOUTBOX, 1}};
    for (const auto& control : mainDialogControls()) {
        if (control.id == -1) continue;
        ++uses[static_cast<unsigned>(control.id)];
        SCOPED_TRACE(control.id);
        EXPECT_GT(control.id, kLastDialogButtonId);
    }
    for (const auto& [id, count] : uses) {
        SCOPED_TRACE(id);
        EXPECT_EQ(count, 1);
    }
    // Windows uses the low four bits of a system command and the ids from 0xF000.
    EXPECT_EQ(batch::IDM_ABOUTBOX & 0xFu, 0u);
    EXPECT_LT(batch::IDM_ABOUTBOX, 0xF000u);
}

// Both front ends place the controls where the template says; none may leave the window or
// cover another.
TEST(DialogTemplates, EveryControlLiesInsideItsDialogAndCoversNoOther) {
    const auto main = mainDialogControls();
    struct Dialog {
        const char* name;
        std::span<const ControlTemplate> controls;
        int width;
        int height;
    };
    const Dialog dialogs[] = {
        {"main", main, kMainDialogWidth, kMainDialogHeight},
        {"about", kAboutDialogControls, kAboutDialogWidth, kAboutDialogHeight},
    };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
            const DialogRect& rect = dialog.controls[i].rect;
            SCOPED_TRACE(i);
            EXPECT_GE(rect.x, 0);
            EXPECT_GE(rect.y, 0);
            EXPECT_GT(rect.width, 0);
            EXPECT_GT(rect.height, 0);
            EXPECT_LE(rect.x + rect.width, dialog.width);
            EXPECT_LE(rect.y + rect.height, dialog.height);
            for (std::size_t j = i + 1; j < dialog.controls.size(); ++j) {
                SCOPED_TRACE(j);
                EXPECT_FALSE(overlap(rect, dialog.controls[j].rect));
            }
        }
    }
}

}  // namespace
}  // namespace tembrix::app
