/*
 * Builds the About box from its template, closes it on OK and fixes its size. The font is set
 * first, since the pixel size is derived from it.
 */
#include "app/qt/CAboutDlg.h"

#include <QCoreApplication>
#include <QPushButton>

#include "app/AboutDialogTemplate.h"
#include "app/qt/DialogUnits.h"
#include "app/qt/TemplateControls.h"

namespace tembrix::app {

CAboutDlg::CAboutDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QCoreApplication::translate("app", kAboutDialogCaption));
    setFont(dialogFont());
    // The cast relies on the returned first tab stop being the OK button, the template's only push
    // button.
    auto* ok = static_cast<QPushButton*>(createTemplateControls(kAboutDialogControls, *this));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(DialogUnits(font()).toPixels(kAboutDialogWidth, kAboutDialogHeight));
}

}  // namespace tembrix::app
