/*
 * Filters a button's drag and drop events and turns a usable drop into a call of the handler.
 * Hovering, leaving and dropping all go through one event filter, which asks droppedFolder()
 * whether the data carries a folder and sets the pressed look to match. The handler runs later,
 * from the event loop.
 */
#include "app/qt/FolderDropTarget.h"

#include <QAbstractButton>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "platform/DroppedPath.h"

namespace tembrix::app {

// The button is also the parent, so the filter is deleted with it.
FolderDropTarget::FolderDropTarget(QAbstractButton& button, DropHandler onDrop)
    : QObject(&button), button_(button), onDrop_(std::move(onDrop)) {
    button.setAcceptDrops(true);
    button.installEventFilter(this);
}

bool FolderDropTarget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            const bool usable = !droppedFolder(*drag).empty();
            if (usable)
                drag->acceptProposedAction();
            else
                drag->ignore();
            button_.setDown(usable);
            return true;
        }
        case QEvent::DragLeave:
            button_.setDown(false);
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            button_.setDown(false);
            const auto folder = droppedFolder(*drop);
            if (folder.empty()) return true;
            // The timer gets copies of the handler and the path, and the button as its context, so
            // nothing runs if the button is gone by then.
            drop->acceptProposedAction();
            // The run opens modal windows of its own; the drag source must not wait for them.
            QTimer::singleShot(0, &button_, [handler = onDrop_, folder] { handler(folder); });
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

std::filesystem::path droppedFolder(const QDropEvent& event) {
    const QMimeData* data = event.mimeData();
    if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
    const QUrl& url = data->urls().front();
    if (!url.isLocalFile()) return {};
    return platform::folderOfDroppedPath(QFile::encodeName(url.toLocalFile()).toStdString());
}

}  // namespace tembrix::app
