#pragma once

#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "batch/UserChoices.h"
#include "platform/UserInterface.h"
#include "platform/posix/FreedesktopTrash.h"
#include "platform/qt/QtSettingsStore.h"

namespace tembrix::app {

// The main dialog: a button for each command of the command table, each running its command
// on the folder the user picks or drops onto it; the choices that apply to every run
// (sub-folders, bit rate, voice options), kept in the user's settings; and a credit line. Its
// context menu stands in for the window's system menu and carries the About item.
class CTembrixDlg : public QDialog {
  public:
    // Runs the commands with the dialog's own folder prompt, message boxes and progress.
    explicit CTembrixDlg(QWidget* parent = nullptr);
    // Runs the commands through `ui`, which must outlive the dialog.
    explicit CTembrixDlg(platform::UserInterface& ui, QWidget* parent = nullptr);
    ~CTembrixDlg() override;

    // A command of the system menu, for which the context menu stands in: the About item
    // opens the About box, the Close item ends the dialog.
    void OnSysCommand(unsigned commandId);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void setUp();
    void bindButtons();
    void bindChoices();
    void bindVoiceOptions();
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

    std::unique_ptr<platform::UserInterface> ownUi_;
    platform::UserInterface* ui_;
    platform::QtSettingsStore settings_;
    platform::FreedesktopTrash trash_;
    batch::UserChoices choices_{settings_};
};

// Command id of the Close item, the one Windows gives its own (SC_CLOSE).
inline constexpr unsigned kCloseCommand = 0xF060;

}  // namespace tembrix::app
