#pragma once

#include <QLocale>
#include <QTranslator>

namespace tembrix::app {

// The language of the interface, chosen from the user's locale: under a Chinese locale the
// program's own Chinese texts stand and Qt's dialogs speak Chinese too; under any other the
// English translation replaces every text of the program, and Qt's dialogs stay English.
// Installed into the running application for the object's lifetime.
class InterfaceLanguage {
  public:
    explicit InterfaceLanguage(const QLocale& locale);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    static bool keepsChinese(const QLocale& locale);

  private:
    QTranslator qtTranslator_;
    QTranslator programTranslator_;
};

}  // namespace tembrix::app
