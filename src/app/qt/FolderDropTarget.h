#pragma once

#include <QObject>
#include <filesystem>
#include <functional>

class QAbstractButton;
class QDropEvent;

namespace tembrix::app {

// Lets a button take a folder dropped onto it: a dropped folder, or the folder that holds a
// dropped file, goes to `onDrop` once the drop has been delivered. While a usable drop hovers over
// it the button shows pressed.
class FolderDropTarget : public QObject {
  public:
    using DropHandler = std::function<void(const std::filesystem::path& folder)>;

    FolderDropTarget(QAbstractButton& button, DropHandler onDrop);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAbstractButton& button_;
    DropHandler onDrop_;
};

// The folder a drop carries: that of its first local path; empty when it carries none.
std::filesystem::path droppedFolder(const QDropEvent& event);

}  // namespace tembrix::app
