#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>

#include "app/CommandButtonHandlers.h"
#include "batch/UserChoices.h"
#include "platform/win32ui/RecycleBinTrash.h"
#include "platform/win32ui/RegistrySettingsStore.h"

namespace tembrix::app {

// The main dialog, built from the main dialog's template table: a button for each command of
// the command table, each running its command on the folder the user picks or drops onto it;
// the choices that apply to every run (sub-folders, bit rate, voice options), kept in the
// registry; a credit label; and the About item in the system menu.
class CTembrixDlg : public CommandButtonHandlers<CTembrixDlg> {
  public:
    explicit CTembrixDlg(HINSTANCE instance);
    CTembrixDlg(const CTembrixDlg&) = delete;
    CTembrixDlg& operator=(const CTembrixDlg&) = delete;

    // Shows the dialog modally; returns once it has closed.
    void exec();

  private:
    static INT_PTR CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitDialog();
    // The About item opens the About box; other system commands are left to Windows.
    bool OnSysCommand(unsigned commandId);
    // A right-click anywhere in the window offers Close and the About item, as on Linux.
    void OnContextMenu(POINT at);
    void OnCommand(int id, int notification);
    void OnDropFiles(HDROP drop);
    friend class CommandButtonHandlers<CTembrixDlg>;
    // What every command button's handler runs: its button's row of the command table.
    void OnCommandButton(std::uint16_t buttonId, const std::filesystem::path& folder);

    HINSTANCE instance_;
    HWND window_ = nullptr;
    platform::RegistrySettingsStore settings_;
    platform::RecycleBinTrash trash_;
    batch::UserChoices choices_{settings_};
};

}  // namespace tembrix::app
