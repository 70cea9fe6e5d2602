#pragma once

#include <QDialog>

namespace tembrix::app {

// The About box: the icon, the program's name and version, a credit line and an OK button.
class CAboutDlg : public QDialog {
  public:
    explicit CAboutDlg(QWidget* owner);
};

}  // namespace tembrix::app
