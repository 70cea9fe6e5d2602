/*
 * Holds the command table, the list of button places and the control list of the main dialog
 * against one another. The first test pairs commands with places by button id; the second checks
 * that the control list starts with the commands and goes on with the fixed choices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/MainDialogTemplate.h"
#include "batch/FolderBatchCommand.h"

namespace tembrix::app {
namespace {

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

}  // namespace
}  // namespace tembrix::app
