#pragma once

#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "batch/UserChoices.h"
#include "platform/UserInterface.h"
#include "platform/posix/FreedesktopTrash.h"
#include "platform/qt/QtSettingsStore.h"

namespace tembrix::app {

// The main dialog: eight buttons, each running one folder batch command on the folder the
// user picks or drops onto it, the choices that apply to every run (sub-folders, bit rate),
// kept in the user's settings, and a credit line. Its context menu stands in for the
// window's system menu and carries the About item.
class CTembrixDlg : public QDialog {
  public:
    // Runs the commands with the dialog's own folder prompt, message boxes and progress.
    explicit CTembrixDlg(QWidget* parent = nullptr);
    // Runs the commands through `ui`, which must outlive the dialog.
    explicit CTembrixDlg(platform::UserInterface& ui, QWidget* parent = nullptr);
    ~CTembrixDlg() override;

    void OnSysCommand(unsigned commandId);

    void OnUnpackFuz();
    void OnXwmToWav();
    void OnPackFuz();
    void OnWavToXwm();
    void OnDeleteFuz();
    void OnDeleteWav();
    void OnDeleteXwm();
    void OnDeleteLip();

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void setUp();
    void bindButtons();
    void bindChoices();
    void bindVoiceOptions();
    void runCommand(std::uint16_t buttonId, const std::filesystem::path& folder = {});

    std::unique_ptr<platform::UserInterface> ownUi_;
    platform::UserInterface* ui_;
    platform::QtSettingsStore settings_;
    platform::FreedesktopTrash trash_;
    batch::UserChoices choices_{settings_};
};

// Command id of the Close item.
inline constexpr unsigned kCloseCommand = 0xF060;

}  // namespace tembrix::app
