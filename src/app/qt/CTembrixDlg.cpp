/*
 * Turns the dialog template into live widgets and connects them to the batch code. setUp creates
 * the controls first, then finds them again by id to attach handlers and saved values. A click or
 * a dropped folder goes through the message map to a handler and comes back to OnCommandButton,
 * which starts the run. Choices travel separately: a change goes through choices_, which is built
 * over settings_, and a run is handed that same store.
 */
#include "app/qt/CTembrixDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "app/MainDialogTemplate.h"
#include "app/qt/ApplicationIcon.h"
#include "app/qt/CAboutDlg.h"
#include "app/qt/DialogUnits.h"
#include "app/qt/FolderDropTarget.h"
#include "app/qt/TemplateControls.h"
#include "batch/FolderBatchCommand.h"
#include "batch/RunFolderBatch.h"
#include "platform/qt/QtUserInterface.h"

namespace tembrix::app {
namespace {

// Looks only at direct children and returns null when no control of this type carries the id.
// Callers use the result unchecked, so an id bound in this file needs a matching control in the
// template.
template <typename Control>
Control* controlWithId(const QWidget& dialog, std::uint16_t controlId) {
    for (auto* control : dialog.findChildren<Control*>(Qt::FindDirectChildrenOnly)) {
        if (control->property(kControlIdProperty).toInt() == controlId) return control;
    }
    return nullptr;
}

// Only the label is in thousands, 48000 giving 48; the combo box item keeps the full number as its
// data.
QString bitRateText(int bitRate) {
    return QCoreApplication::translate("MainDialog", "%1 kbps").arg(bitRate / 1000);
}

QString loudnessText(int lufs) {
    return QStringLiteral("%1 LUFS").arg(lufs);
}

QString padText(int ms) {
    return QCoreApplication::translate("MainDialog", "%1 秒")
        .arg(QString::fromStdString(batch::padSeconds(ms)));
}

// The saved state is set before the signal is connected, so filling the box does not call `keep`.
void bindCheckBox(CTembrixDlg& dialog, std::uint16_t id, bool checked,
                  const std::function<void(bool)>& keep) {
    auto* box = controlWithId<QCheckBox>(dialog, id);
    box->setChecked(checked);
    QObject::connect(box, &QCheckBox::toggled, &dialog, keep);
}

}  // namespace

// ui_ is taken from ownUi_, which works because ownUi_ is declared, and so initialized, first. The
// other constructor leaves ownUi_ empty and only borrows its interface.
CTembrixDlg::CTembrixDlg(QWidget* parent)
    : QDialog(parent),
      ownUi_(std::make_unique<platform::QtUserInterface>(*this)),
      ui_(ownUi_.get()) {
    setUp();
}

CTembrixDlg::CTembrixDlg(platform::UserInterface& ui, QWidget* parent) : QDialog(parent), ui_(&ui) {
    setUp();
}

CTembrixDlg::~CTembrixDlg() = default;

void CTembrixDlg::setUp() {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(kMainDialogCaption));
    setWindowIcon(applicationIcon());
    // Must come before the resize below, which converts dialog units with the metrics of font().
    setFont(dialogFont());
    QWidget* firstTabStop = createTemplateControls(mainDialogControls(), *this);
    resize(DialogUnits(font()).toPixels(kMainDialogWidth, kMainDialogHeight));
    // The controls keep their places, so a smaller window would hide some of them.
    setMinimumSize(size());
    bindButtons();
    bindChoices();
    firstTabStop->setFocus();
}

void CTembrixDlg::bindButtons() {
    for (const auto& binding : messageMap()) {
        auto* button = controlWithId<QPushButton>(*this, binding.buttonId);
        // Capturing the binding by reference is sound after the loop ends, since it refers to an
        // element of messageMap's static array.
        connect(button, &QPushButton::clicked, this, [this, &binding] { handle(binding); });
        new FolderDropTarget(*button,
                             [this, &binding](const auto& folder) { handle(binding, folder); });
    }
}

void CTembrixDlg::bindChoices() {
    auto* subfolders = controlWithId<QCheckBox>(*this, batch::IDC_INCLUDE_SUBFOLDERS);
    subfolders->setChecked(choices_.includeSubfolders());
    connect(subfolders, &QCheckBox::toggled, this,
            [this](bool checked) { choices_.setIncludeSubfolders(checked); });

    auto* bitRate = controlWithId<QComboBox>(*this, batch::IDC_BIT_RATE);
    for (const int rate : batch::UserChoices::kBitRates) bitRate->addItem(bitRateText(rate), rate);
    // findData gives -1 for a saved rate that is not in the list, which leaves the box with
    // nothing selected. Connecting comes last because adding the first item already changes the
    // current index, and a connected handler would overwrite the saved rate with it.
    bitRate->setCurrentIndex(bitRate->findData(choices_.bitRate()));
    connect(bitRate, &QComboBox::currentIndexChanged, this,
            [this, bitRate] { choices_.setBitRate(bitRate->currentData().toInt()); });
    bindVoiceOptions();
}

void CTembrixDlg::bindVoiceOptions() {
    auto* mono = controlWithId<QCheckBox>(*this, batch::IDC_MONO);
    mono->setChecked(choices_.mono());
    connect(mono, &QCheckBox::toggled, this, [this](bool checked) { choices_.setMono(checked); });

    auto* even = controlWithId<QCheckBox>(*this, batch::IDC_EVEN_LOUDNESS);
    even->setChecked(choices_.evenLoudness());
    connect(even, &QCheckBox::toggled, this,
            [this](bool checked) { choices_.setEvenLoudness(checked); });

    auto* target = controlWithId<QComboBox>(*this, batch::IDC_LOUDNESS_TARGET);
    for (const int lufs : batch::UserChoices::kLoudnessTargets)
        target->addItem(loudnessText(lufs), lufs);
    // Same order as for the bit rate: fill, select the saved target, then connect.
    target->setCurrentIndex(target->findData(choices_.loudnessTarget()));
    connect(target, &QComboBox::currentIndexChanged, this,
            [this, target] { choices_.setLoudnessTarget(target->currentData().toInt()); });

    bindCheckBox(*this, batch::IDC_LIMIT_PEAKS, choices_.limitPeaks(),
                 [this](bool checked) { choices_.setLimitPeaks(checked); });
    bindCheckBox(*this, batch::IDC_REDUCE_NOISE, choices_.reduceNoise(),
                 [this](bool checked) { choices_.setReduceNoise(checked); });
    bindCheckBox(*this, batch::IDC_TRIM_SILENCE, choices_.trimSilence(),
                 [this](bool checked) { choices_.setTrimSilence(checked); });
    auto* pad = controlWithId<QComboBox>(*this, batch::IDC_TRIM_PAD);
    for (const int ms : batch::UserChoices::kTrimPads) pad->addItem(padText(ms), ms);
    pad->setCurrentIndex(pad->findData(choices_.trimPad()));
    connect(pad, &QComboBox::currentIndexChanged, this,
            [this, pad] { choices_.setTrimPad(pad->currentData().toInt()); });
}

void CTembrixDlg::OnSysCommand(unsigned commandId) {
    // Windows reserves the low four bits of a system command id, so they are masked off before the
    // comparison; the Close id is compared whole.
    if ((commandId & 0xFFF0) == batch::IDM_ABOUTBOX) {
        CAboutDlg about(this);
        about.exec();
    } else if (commandId == kCloseCommand) {
        reject();
    }
}

void CTembrixDlg::keyPressEvent(QKeyEvent* event) {
    // Accepting the event here keeps it from QDialog's handler, which would look for a default
    // button to click. Other keys pass on, so Escape still closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return event->accept();
    QDialog::keyPressEvent(event);
}

void CTembrixDlg::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QCoreApplication::translate("app", "关闭(&C)"), this,
                   [this] { OnSysCommand(kCloseCommand); });
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("app", "关于 Tembrix(&A)..."), this,
                   [this] { OnSysCommand(batch::IDM_ABOUTBOX); });
    // Blocks until the menu closes, so the menu can live on the stack.
    menu.exec(event->globalPos());
}

// Builds a new environment for each run and replaces only its settings and trash. Both pointers
// refer to members of this dialog, so the environment must not be used after the dialog is gone.
void CTembrixDlg::OnCommandButton(std::uint16_t buttonId, const std::filesystem::path& folder) {
    batch::BatchEnvironment environment = batch::defaultBatchEnvironment();
    environment.settings = &settings_;
    environment.trash = &trash_;
    batch::RunFolderBatch(batch::commandForButton(buttonId), *ui_, environment, folder);
}

}  // namespace tembrix::app
