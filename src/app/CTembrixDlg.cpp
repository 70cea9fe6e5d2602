/*
 * Builds the main dialog from its control template and connects each button to the batch command
 * with the same id. A click runs the handler from kMessageMap, which passes its id to runCommand,
 * and that starts the batch with the dialog's user interface. The context menu goes through
 * OnSysCommand for closing and for the About box.
 */
#include "app/CTembrixDlg.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <array>

#include "app/ApplicationIcon.h"
#include "app/CAboutDlg.h"
#include "app/DialogUnits.h"
#include "app/MainDialogTemplate.h"
#include "app/TemplateControls.h"
#include "batch/FolderBatchCommand.h"
#include "batch/RunFolderBatch.h"
#include "platform/qt/QtUserInterface.h"

namespace tembrix::app {
namespace {

// Ties a button id to the member function that its click calls.
struct ButtonBinding {
    std::uint16_t buttonId;
    void (CTembrixDlg::*handler)();
};

// Which handler each button's click runs.
constexpr std::array<ButtonBinding, 8> kMessageMap{{
    {IDC_UNPACK_FUZ, &CTembrixDlg::OnUnpackFuz},
    {IDC_PACK_FUZ, &CTembrixDlg::OnPackFuz},
    {IDC_DELETE_FUZ, &CTembrixDlg::OnDeleteFuz},
    {IDC_DELETE_WAV, &CTembrixDlg::OnDeleteWav},
    {IDC_DELETE_XWM, &CTembrixDlg::OnDeleteXwm},
    {IDC_DELETE_LIP, &CTembrixDlg::OnDeleteLip},
    {IDC_XWM_TO_WAV, &CTembrixDlg::OnXwmToWav},
    {IDC_WAV_TO_XWM, &CTembrixDlg::OnWavToXwm},
}};

// Finds a button by the id property its template gave it, among direct children only. Returns null
// if there is none, so each id in kMessageMap needs a button in the template.
QPushButton* buttonWithId(const QWidget& dialog, std::uint16_t buttonId) {
    for (auto* button : dialog.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->property(kControlIdProperty).toInt() == buttonId) return button;
    }
    return nullptr;
}

}  // namespace

// ui_ is taken from ownUi_, so ownUi_ has to be declared before it.
CTembrixDlg::CTembrixDlg(QWidget* parent)
    : QDialog(parent),
      ownUi_(std::make_unique<platform::QtUserInterface>(*this)),
      ui_(ownUi_.get()) {
    setUp();
}

// Uses the caller's user interface without owning it, so that object must outlive the dialog.
CTembrixDlg::CTembrixDlg(platform::UserInterface& ui, QWidget* parent) : QDialog(parent), ui_(&ui) {
    setUp();
}

CTembrixDlg::~CTembrixDlg() = default;

// The font is set before the size is computed, because dialog units are converted to pixels by the
// font. The controls have to exist before bindButtons looks them up.
void CTembrixDlg::setUp() {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(kMainDialogCaption));
    setWindowIcon(applicationIcon());
    setFont(dialogFont());
    QWidget* firstTabStop = createTemplateControls(kMainDialogControls, *this);
    resize(DialogUnits(font()).toPixels(kMainDialogWidth, kMainDialogHeight));
    bindButtons();
    firstTabStop->setFocus();
}

void CTembrixDlg::bindButtons() {
    for (const auto& binding : kMessageMap) {
        connect(buttonWithId(*this, binding.buttonId), &QPushButton::clicked, this,
                [this, handler = binding.handler] { (this->*handler)(); });
    }
}

void CTembrixDlg::OnSysCommand(unsigned commandId) {
    // The low four bits are ignored in this comparison, so 0x1234 would count as 0x1230; the close
    // command is compared whole.
    if ((commandId & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about(this);
        about.exec();
    } else if (commandId == kCloseCommand) {
        reject();
    }
}

void CTembrixDlg::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QCoreApplication::translate("app", "关闭(&C)"), this,
                   [this] { OnSysCommand(kCloseCommand); });
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("app", "关于 Tembrix(&A)..."), this,
                   [this] { OnSysCommand(IDM_ABOUTBOX); });
    menu.exec(event->globalPos());
}

void CTembrixDlg::runCommand(std::uint16_t buttonId) {
    batch::RunFolderBatch(batch::commandForButton(buttonId), *ui_);
}

void CTembrixDlg::OnUnpackFuz() {
    runCommand(IDC_UNPACK_FUZ);
}
void CTembrixDlg::OnXwmToWav() {
    runCommand(IDC_XWM_TO_WAV);
}
void CTembrixDlg::OnPackFuz() {
    runCommand(IDC_PACK_FUZ);
}
void CTembrixDlg::OnWavToXwm() {
    runCommand(IDC_WAV_TO_XWM);
}
void CTembrixDlg::OnDeleteFuz() {
    runCommand(IDC_DELETE_FUZ);
}
void CTembrixDlg::OnDeleteWav() {
    runCommand(IDC_DELETE_WAV);
}
void CTembrixDlg::OnDeleteXwm() {
    runCommand(IDC_DELETE_XWM);
}
void CTembrixDlg::OnDeleteLip() {
    runCommand(IDC_DELETE_LIP);
}

}  // namespace tembrix::app
