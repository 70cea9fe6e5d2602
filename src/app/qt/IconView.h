#pragma once

#include <QWidget>

namespace tembrix::app {

// Shows the application icon at the system's large icon size, centred in the widget.
class IconView : public QWidget {
  public:
    explicit IconView(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tembrix::app
