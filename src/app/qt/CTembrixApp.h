#pragma once

#include <QApplication>

#include "app/qt/InterfaceLanguage.h"

namespace tembrix::app {

// The application object: names the program after its executable and runs the main dialog.
class CTembrixApp : public QApplication {
  public:
    CTembrixApp(int& argc, char** argv);

    // Shows the main dialog modally; returns false once it has closed, since no event loop
    // follows it.
    bool InitInstance();

  private:
    InterfaceLanguage language_;
};

// Where the desktop keeps the program's settings: the last folder and the dialog's choices.
inline constexpr const char* kSettingsKey = "应用程序向导生成的本地应用程序";

}  // namespace tembrix::app
