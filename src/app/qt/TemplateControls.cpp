/*
 * Turns a table of control descriptions into child widgets of a dialog. One pass creates each
 * widget, tags it with its id, places it and links it into the tab chain. The dialog's font must
 * be set before the call, since the pixel positions are computed from it once.
 */
#include "app/qt/TemplateControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "app/qt/DialogUnits.h"
#include "app/qt/ElidingButton.h"
#include "app/qt/IconView.h"

namespace tembrix::app {
namespace {

QWidget* createControl(const ControlTemplate& control, QWidget& dialog) {
    const QString caption = QCoreApplication::translate(control.textContext, control.caption);
    switch (control.kind) {
        case ControlKind::ElidingButton:
            return new ElidingButton(caption, &dialog);
        case ControlKind::PushButton:
            return new QPushButton(caption, &dialog);
        case ControlKind::Label: {
            auto* label = new QLabel(caption, &dialog);
            // Without this QLabel would guess the format and could render a caption as markup.
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case ControlKind::Icon:
            return new IconView(&dialog);
        case ControlKind::CheckBox:
            return new QCheckBox(caption, &dialog);
        case ControlKind::ComboBox:
            return new QComboBox(&dialog);
    }
    return nullptr;
}

}  // namespace

QWidget* createTemplateControls(std::span<const ControlTemplate> controls, QWidget& dialog) {
    const DialogUnits units(dialog.font());
    QWidget* firstTabStop = nullptr;
    QWidget* previous = nullptr;
    for (const auto& control : controls) {
        QWidget* widget = createControl(control, dialog);
        widget->setProperty(kControlIdProperty, control.id);
        widget->setGeometry(units.toPixels(control.rect));
        // Labels and icons take no tab focus by default, so they are passed over: button, label,
        // button links the two buttons directly.
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previous) QWidget::setTabOrder(previous, widget);
            if (!firstTabStop) firstTabStop = widget;
            previous = widget;
        }
    }
    return firstTabStop;
}

}  // namespace tembrix::app
