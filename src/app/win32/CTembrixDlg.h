#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <span>

#include "batch/UserChoices.h"
#include "platform/win32ui/RecycleBinTrash.h"
#include "platform/win32ui/RegistrySettingsStore.h"

namespace tembrix::app {

// The main dialog, built from the main dialog's template table: a button for each command of
// the command table, each running its command on the folder the user picks or drops onto it;
// the choices that apply to every run (sub-folders, bit rate, voice options), kept in the
// registry; a credit label; and the About item in the system menu.
class CTembrixDlg {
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
    void OnCommand(int id, int notification);
    void OnDropFiles(HDROP drop);
    // The command buttons' handlers, which the message map binds to their clicks and drops:
    // each runs its button's command on `folder`, or on the folder the user picks when it is
    // empty.
    void OnUnpackFuz(const std::filesystem::path& folder = {});
    void OnXwmToWav(const std::filesystem::path& folder = {});
    void OnPackFuz(const std::filesystem::path& folder = {});
    void OnWavToXwm(const std::filesystem::path& folder = {});
    void OnDeleteFuz(const std::filesystem::path& folder = {});
    void OnDeleteWav(const std::filesystem::path& folder = {});
    void OnDeleteXwm(const std::filesystem::path& folder = {});
    void OnDeleteLip(const std::filesystem::path& folder = {});
    void OnAudioToFuz(const std::filesystem::path& folder = {});
    void OnAudioToXwm(const std::filesystem::path& folder = {});
    void OnCheck(const std::filesystem::path& folder = {});
    // What each handler runs: its button's row of the command table.
    void OnCommandButton(std::uint16_t buttonId, const std::filesystem::path& folder);
    // The message map: which handler each command button's click and drop go to.
    struct CommandHandler {
        std::uint16_t buttonId;
        void (CTembrixDlg::*handler)(const std::filesystem::path& folder);
    };
    static std::span<const CommandHandler> messageMap();
    // The handler of a command button, or none for another control.
    static const CommandHandler* handlerFor(int buttonId);

    HINSTANCE instance_;
    HWND window_ = nullptr;
    platform::RegistrySettingsStore settings_;
    platform::RecycleBinTrash trash_;
    batch::UserChoices choices_{settings_};
};

}  // namespace tembrix::app
