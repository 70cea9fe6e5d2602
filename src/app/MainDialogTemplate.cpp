/*
 * Builds the main dialog's control list from the command table, so button order and captions
 * follow that table and only the positions are kept here.
 */
#include "app/MainDialogTemplate.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tembrix::app {
namespace {

// A command added to the table without a place in kCommandButtonPlaces throws here, rather than
// giving a button at a wrong position.
DialogRect placeOf(const batch::FolderBatchCommand& command) {
    const auto place =
        std::ranges::find(kCommandButtonPlaces, command.buttonId, &CommandButtonPlace::buttonId);
    if (place == kCommandButtonPlaces.end())
        throw std::logic_error("the main dialog has no place for button " +
                               std::to_string(command.buttonId));
    return place->rect;
}

}  // namespace

std::vector<ControlTemplate> mainDialogControls() {
    std::vector<ControlTemplate> controls;
    for (const auto& command : batch::folderBatchCommands()) {
        controls.push_back({command.buttonId, ControlKind::ElidingButton, command.caption,
                            placeOf(command), batch::kCommandTextContext});
    }
    controls.insert(controls.end(), kMainDialogChoices.begin(), kMainDialogChoices.end());
    return controls;
}

}  // namespace tembrix::app
