/*
 * Lays out an extended dialog template as a run of 16-bit words in the exact order Windows reads
 * it. The constructor writes the header and font, then each control, padding so that every control
 * starts on a 32-bit boundary. Nothing marks the fields, so a word added or left out shifts all
 * that follow.
 */
#include "platform/win32ui/DialogTemplate.h"

namespace tembrix::platform {
namespace {

constexpr WORD kPointSize = 9;
constexpr wchar_t kShellDialogFont[] = L"MS Shell Dlg";

}  // namespace

DialogTemplate::DialogTemplate(std::wstring_view caption, DWORD style, DWORD extendedStyle,
                               short width, short height, const std::vector<DialogItem>& items) {
    // DLGTEMPLATEEX: version 1, signature 0xFFFF, help id, extended style, style, count,
    // position and size, no menu, the standard dialog class, the caption, then the font.
    add(1);
    add(0xFFFF);
    addDword(0);
    addDword(extendedStyle);
    // DS_SETFONT announces the font fields after the caption; without it they would be read as
    // controls.
    addDword(style | DS_SETFONT | DS_FIXEDSYS);
    add(static_cast<WORD>(items.size()));
    for (const short value : {short{0}, short{0}, width, height}) add(static_cast<WORD>(value));
    add(0);
    add(0);
    addText(caption);
    add(kPointSize);
    add(FW_NORMAL);
    // Two byte fields share this word: italic in the low byte, character set in the high one.
    add(MAKEWORD(FALSE, DEFAULT_CHARSET));
    addText(kShellDialogFont);
    for (const auto& item : items) addItem(item);
}

// Low word first, as in memory: 0x00010002 is stored as 0x0002, 0x0001.
void DialogTemplate::addDword(DWORD value) {
    add(LOWORD(value));
    add(HIWORD(value));
}

void DialogTemplate::addText(std::wstring_view text) {
    for (const wchar_t c : text) add(static_cast<WORD>(c));
    add(0);
}

void DialogTemplate::alignToDword() {
    // After 33 words one zero is added, so the control starts at word 34.
    if (words_.size() % 2 != 0) add(0);
}

void DialogTemplate::addItem(const DialogItem& item) {
    alignToDword();
    // Help id and extended style, both unused.
    addDword(0);
    addDword(0);
    addDword(item.style | WS_CHILD | WS_VISIBLE);
    for (const short value : {item.x, item.y, item.width, item.height})
        add(static_cast<WORD>(value));
    addDword(static_cast<DWORD>(item.id));
    addText(item.windowClass);
    if (item.resourceId != 0) {
        // 0xFFFF says that a resource number follows in place of a string.
        add(0xFFFF);
        add(item.resourceId);
    } else {
        addText(item.text);
    }
    // No creation data follows the control.
    add(0);
}

}  // namespace tembrix::platform
