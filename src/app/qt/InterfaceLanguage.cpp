/*
 * Installs at most one Qt translator, picked by locale, and routes the batch code's text lookup
 * through QCoreApplication::translate(), so both draw on it. If a translation fails to load,
 * nothing is installed and the texts stay as written in the source.
 */
#include "app/qt/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "batch/TextLookup.h"

namespace tembrix::app {
namespace {

std::string translate(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

InterfaceLanguage::InterfaceLanguage(const QLocale& locale) {
    if (keepsChinese(locale)) {
        if (qtTranslator_.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                               QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtTranslator_);
    } else if (programTranslator_.load(QStringLiteral(":/i18n/tembrix_en.qm"))) {
        QCoreApplication::installTranslator(&programTranslator_);
    }
    batch::setTextLookup(&translate);
}

InterfaceLanguage::~InterfaceLanguage() {
    // Withdraws the lookup first; the translators, being members, are destroyed after this body.
    batch::setTextLookup(nullptr);
}

bool InterfaceLanguage::keepsChinese(const QLocale& locale) {
    return locale.language() == QLocale::Chinese;
}

}  // namespace tembrix::app
