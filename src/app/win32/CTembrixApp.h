#pragma once

#include <windows.h>

namespace tembrix::app {

// The application object: prepares the common controls, the single-threaded apartment the
// folder prompt wants and the interface's language, and runs the main dialog.
class CTembrixApp {
  public:
    explicit CTembrixApp(HINSTANCE instance);
    ~CTembrixApp();
    CTembrixApp(const CTembrixApp&) = delete;
    CTembrixApp& operator=(const CTembrixApp&) = delete;

    // Shows the main dialog modally; returns false once it has closed, since no message loop
    // follows it.
    bool InitInstance();

  private:
    HINSTANCE instance_;
    HRESULT com_;
};

}  // namespace tembrix::app
