#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace tembrix::platform {

// One control of an in-memory dialog template, in dialog units.
struct DialogItem {
    int id;
    std::wstring windowClass;  // "BUTTON", "STATIC", "msctls_progress32", ...
    std::wstring text;         // empty with `resourceId` set: the control shows that resource
    DWORD style;
    short x, y, width, height;
    WORD resourceId = 0;
};

// An extended dialog template built in memory, so that dialogs come from the same tables on
// every system instead of from a resource script. The font is the shell's dialog font.
class DialogTemplate {
  public:
    DialogTemplate(std::wstring_view caption, DWORD style, DWORD extendedStyle, short width,
                   short height, const std::vector<DialogItem>& items);

    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

  private:
    void add(WORD word) { words_.push_back(word); }
    void addDword(DWORD value);
    void addText(std::wstring_view text);
    void alignToDword();
    void addItem(const DialogItem& item);

    std::vector<WORD> words_;
};

}  // namespace tembrix::platform
