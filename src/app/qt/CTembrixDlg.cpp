#include "app/qt/CTembrixDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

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

template <typename Control>
Control* controlWithId(const QWidget& dialog, std::uint16_t controlId) {
    for (auto* control : dialog.findChildren<Control*>(Qt::FindDirectChildrenOnly)) {
        if (control->property(kControlIdProperty).toInt() == controlId) return control;
    }
    return nullptr;
}

QString bitRateText(int bitRate) {
    return QCoreApplication::translate("MainDialog", "%1 kbps").arg(bitRate / 1000);
}

QString loudnessText(int lufs) {
    return QStringLiteral("%1 LUFS").arg(lufs);
}

}  // namespace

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
    for (const auto& [id, handler] : messageMap()) {
        auto* button = controlWithId<QPushButton>(*this, id);
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)({}); });
        new FolderDropTarget(*button,
                             [this, handler](const auto& folder) { (this->*handler)(folder); });
    }
}

void CTembrixDlg::bindChoices() {
    auto* subfolders = controlWithId<QCheckBox>(*this, batch::IDC_INCLUDE_SUBFOLDERS);
    subfolders->setChecked(choices_.includeSubfolders());
    connect(subfolders, &QCheckBox::toggled, this,
            [this](bool checked) { choices_.setIncludeSubfolders(checked); });

    auto* bitRate = controlWithId<QComboBox>(*this, batch::IDC_BIT_RATE);
    for (const int rate : batch::UserChoices::kBitRates) bitRate->addItem(bitRateText(rate), rate);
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
    target->setCurrentIndex(target->findData(choices_.loudnessTarget()));
    connect(target, &QComboBox::currentIndexChanged, this,
            [this, target] { choices_.setLoudnessTarget(target->currentData().toInt()); });
}

void CTembrixDlg::OnSysCommand(unsigned commandId) {
    if ((commandId & 0xFFF0) == batch::IDM_ABOUTBOX) {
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
                   [this] { OnSysCommand(batch::IDM_ABOUTBOX); });
    menu.exec(event->globalPos());
}

std::span<const CTembrixDlg::CommandHandler> CTembrixDlg::messageMap() {
    static const CommandHandler kMessageMap[] = {
        {batch::IDC_UNPACK_FUZ, &CTembrixDlg::OnUnpackFuz},
        {batch::IDC_XWM_TO_WAV, &CTembrixDlg::OnXwmToWav},
        {batch::IDC_PACK_FUZ, &CTembrixDlg::OnPackFuz},
        {batch::IDC_WAV_TO_XWM, &CTembrixDlg::OnWavToXwm},
        {batch::IDC_DELETE_FUZ, &CTembrixDlg::OnDeleteFuz},
        {batch::IDC_DELETE_WAV, &CTembrixDlg::OnDeleteWav},
        {batch::IDC_DELETE_XWM, &CTembrixDlg::OnDeleteXwm},
        {batch::IDC_DELETE_LIP, &CTembrixDlg::OnDeleteLip},
        {batch::IDC_AUDIO_TO_FUZ, &CTembrixDlg::OnAudioToFuz},
        {batch::IDC_AUDIO_TO_XWM, &CTembrixDlg::OnAudioToXwm},
        {batch::IDC_CHECK, &CTembrixDlg::OnCheck},
    };
    return kMessageMap;
}

const CTembrixDlg::CommandHandler* CTembrixDlg::handlerFor(int buttonId) {
    const auto map = messageMap();
    const auto entry = std::ranges::find(map, buttonId, &CommandHandler::buttonId);
    return entry == map.end() ? nullptr : &*entry;
}

void CTembrixDlg::OnUnpackFuz(const std::filesystem::path& folder) {
    OnCommandButton(batch::IDC_UNPACK_FUZ, folder);
}

void CTembrixDlg::OnXwmToWav(const std::filesystem::path& folder) {
    OnCommandButton(batch::IDC_XWM_TO_WAV, folder);
}

void CTembrixDlg::OnPackFuz(const std::filesystem::path& folder) {
    OnCommandButton(batch::IDC_PACK_FUZ, folder);
}

void CTembrixDlg::OnWavToXwm(const std::filesystem::path& folder) {
    OnCommandButton(batch::IDC_WAV_TO_XWM, folder);
}

void CTembrixDlg::OnDeleteFuz(const std::filesystem::path& folder) {
    OnCommandButton(batch::IDC_DELETE_FUZ, folder);
}

void CTembrixDlg::OnDeleteWav(const std::filesystem::path& folder) {
    OnCommandButton(batch::IDC_DELETE_WAV, folder);
}

void CTembrixDlg::OnDeleteXwm(const std::filesystem::path& folder) {
    OnCommandButton(batch::IDC_DELETE_XWM, folder);
}

void CTembrixDlg::OnDeleteLip(const std::filesystem::path& folder) {
    OnCommandButton(batch::IDC_DELETE_LIP, folder);
}

void CTembrixDlg::OnAudioToFuz(const std::filesystem::path& folder) {
    OnCommandButton(batch::IDC_AUDIO_TO_FUZ, folder);
}

void CTembrixDlg::OnAudioToXwm(const std::filesystem::path& folder) {
    OnCommandButton(batch::IDC_AUDIO_TO_XWM, folder);
}

void CTembrixDlg::OnCheck(const std::filesystem::path& folder) {
    OnCommandButton(batch::IDC_CHECK, folder);
}

void CTembrixDlg::OnCommandButton(std::uint16_t buttonId, const std::filesystem::path& folder) {
    batch::BatchEnvironment environment = batch::defaultBatchEnvironment();
    environment.settings = &settings_;
    environment.trash = &trash_;
    batch::RunFolderBatch(batch::commandForButton(buttonId), *ui_, environment, folder);
}

}  // namespace tembrix::app
