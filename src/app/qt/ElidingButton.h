#pragma once

#include <QPushButton>
#include <QString>

namespace tembrix::app {

// A raised push button that shows its caption on one line, centred, cut with an ellipsis at
// its end when it does not fit; the whole caption is its tooltip exactly when it is cut.
class ElidingButton : public QPushButton {
  public:
    ElidingButton(const QString& caption, QWidget* parent);

    QString shownCaption() const { return shownCaption_; }
    bool isElided() const { return shownCaption_ != text(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    int textAreaWidth() const;
    void updateShownCaption();

    QString shownCaption_;
};

}  // namespace tembrix::app
