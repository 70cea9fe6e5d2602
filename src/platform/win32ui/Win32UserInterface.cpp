/*
 * Puts the program's questions and messages on screen as Windows dialogs, all owned by the one
 * window in `owner_`. The folder prompt talks to the shell's COM dialog directly, while the other
 * methods convert their UTF-8 texts to wide ones and hand over to the message box, summary and
 * progress helpers. The calls block until the user has answered or the work is done.
 */
#include "platform/win32ui/Win32UserInterface.h"

#include <shobjidl.h>

#include "platform/ExecutablePath.h"
#include "platform/win32/WideText.h"
#include "platform/win32ui/ComReference.h"
#include "platform/win32ui/FileDialogChoice.h"
#include "platform/win32ui/ProgressWindow.h"
#include "platform/win32ui/SummaryWindow.h"
#include "platform/win32ui/WindowPlacement.h"

namespace tembrix::platform {

// Only the last extension goes: `demo.old.exe` gives `demo.old`.
std::wstring applicationName() {
    return executablePath().stem().wstring();
}

std::filesystem::path Win32UserInterface::chooseFolder(const std::string& title,
                                                       const std::filesystem::path& startFolder) {
    ComReference<IFileOpenDialog> dialog;
    // Needs COM initialised on this thread; any failure here gives an empty path.
    if (FAILED(::CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IFileOpenDialog, reinterpret_cast<void**>(&dialog.pointer))))
        return {};
    FILEOPENDIALOGOPTIONS options = 0;
    // Read first, so that the flags below add to the dialog's defaults instead of replacing them.
    dialog.pointer->GetOptions(&options);
    // Only folders of the file system: a library or "This PC" has no path to search.
    dialog.pointer->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    dialog.pointer->SetTitle(widen(title).c_str());
    ComReference<IShellItem> start;
    if (!startFolder.empty() &&
        SUCCEEDED(::SHCreateItemFromParsingName(startFolder.c_str(), nullptr, IID_IShellItem,
                                                reinterpret_cast<void**>(&start.pointer))))
        dialog.pointer->SetFolder(start.pointer);
    return chosenPath(*dialog.pointer, owner_);
}

// A message box has no part to open: a message with details gets a window of its own.
void Win32UserInterface::showMessage(const Message& message) {
    if (!message.details.empty()) return showSummaryWindow(owner_, applicationName(), message);
    messageBoxOver(owner_, widen(message.text), applicationName(),
                   MB_OK | (message.warning ? MB_ICONWARNING : 0));
}

// No is the default button, so a hasty Enter declines. Any result but IDYES counts as no,
// including the 0 of a box that could not be shown.
bool Win32UserInterface::confirm(const std::string& text) {
    return messageBoxOver(owner_, widen(text), applicationName(),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void Win32UserInterface::runWithProgress(const std::string& title,
                                         const std::function<void(BatchProgress&)>& work) {
    runWithProgressWindow(owner_, widen(title) + L" - " + applicationName(), work);
}

}  // namespace tembrix::platform
