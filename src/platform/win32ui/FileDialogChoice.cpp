/*
 * Runs a file dialog and turns the chosen shell item into a path, with an empty path as soon as
 * one step fails.
 */
#include "platform/win32ui/FileDialogChoice.h"

#include "platform/win32ui/ComReference.h"

namespace tembrix::platform {

std::filesystem::path chosenPath(IFileDialog& dialog, HWND owner) {
    if (FAILED(dialog.Show(owner))) return {};
    ComReference<IShellItem> item;
    if (FAILED(dialog.GetResult(&item.pointer))) return {};
    wchar_t* path = nullptr;
    if (FAILED(item.pointer->GetDisplayName(SIGDN_FILESYSPATH, &path))) return {};
    // Copied before the system's string is freed.
    std::filesystem::path chosen(path);
    ::CoTaskMemFree(path);
    return chosen;
}

}  // namespace tembrix::platform
