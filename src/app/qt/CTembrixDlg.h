#pragma once

#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/CommandButtonHandlers.h"
#include "batch/UserChoices.h"
#include "platform/UserInterface.h"
#include "platform/posix/FreedesktopTrash.h"
#include "platform/qt/QtSettingsStore.h"

namespace tembrix::app {

// The main dialog: a button for each command of the command table, each running its command
// on the folder the user picks or drops onto it; the choices that apply to every run
// (sub-folders, bit rate, voice options), kept in the user's settings; and a credit line. Its
// context menu stands in for the window's system menu and carries the About item.
class CTembrixDlg : public QDialog, public CommandButtonHandlers<CTembrixDlg> {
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
    // Enter that reaches the dialog from a control other than a command button (which runs
    // its own command) starts nothing: the dialog has no default button to run.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void setUp();
    void bindButtons();
    void bindChoices();
    void bindVoiceOptions();
    friend class CommandButtonHandlers<CTembrixDlg>;
    // What every command button's handler runs: its button's row of the command table.
    void OnCommandButton(std::uint16_t buttonId, const std::filesystem::path& folder);

    std::unique_ptr<platform::UserInterface> ownUi_;
    platform::UserInterface* ui_;
    platform::QtSettingsStore settings_;
    platform::FreedesktopTrash trash_;
    batch::UserChoices choices_{settings_};
};

// Command id of the Close item, the one Windows gives its own (SC_CLOSE).
inline constexpr unsigned kCloseCommand = 0xF060;

}  // namespace tembrix::app
