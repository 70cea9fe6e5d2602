#pragma once

#include <windows.h>

namespace tembrix::app {

// The About box, built from the About template table: the icon, the program's name and
// version, a credit line and an OK button.
class CAboutDlg {
  public:
    CAboutDlg(HINSTANCE instance, HWND owner) : instance_(instance), owner_(owner) {}

    // Shows the box modally over its owner; returns once it has closed.
    void exec() const;

  private:
    HINSTANCE instance_;
    HWND owner_;
};

}  // namespace tembrix::app
