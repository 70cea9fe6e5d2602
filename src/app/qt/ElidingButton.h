#pragma once

#include <QFont>
#include <QPushButton>
#include <QString>

namespace tembrix::app {

// A raised push button that shows its caption whole, centred: on one line where it fits, else
// on two, broken at a space where there is one and between characters elsewhere; in a smaller
// font where two lines do not fit either. Only a button too small even for that shows the
// caption cut with an ellipsis, and then has the whole caption as its tooltip.
class ElidingButton : public QPushButton {
  public:
    ElidingButton(const QString& caption, QWidget* parent);

    QString shownCaption() const { return shownCaption_; }
    QFont shownFont() const { return shownFont_; }
    bool isElided() const { return elided_; }
    // The part of the button the caption may use.
    QRect textArea() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void updateShownCaption();

    QString shownCaption_;
    QFont shownFont_;
    bool elided_ = false;
};

}  // namespace tembrix::app
