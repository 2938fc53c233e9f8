#include "app/WindowTitles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "app/DocumentWindow.h"

namespace app {

void distinguishTitles(const QList<DocumentWindow*>& windows) {
    QHash<QString, QStringList> pathsByName;
    for (const DocumentWindow* window : windows) {
        if (!window->hasDocument()) continue;
        QStringList& paths = pathsByName[QFileInfo(window->filePath()).fileName()];
        if (!paths.contains(window->filePath())) paths << window->filePath();
    }
    for (DocumentWindow* window : windows) {
        if (!window->hasDocument()) continue;
        const QFileInfo info(window->filePath());
        const bool shared = pathsByName.value(info.fileName()).size() > 1;
        window->setWindowTitle(shared ? QStringLiteral("%1 — %2").arg(info.fileName(), info.dir().dirName())
                                      : info.fileName());
    }
}

}  // namespace app
