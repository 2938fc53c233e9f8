/*
 * Works out display names for a whole list of paths at once, since whether one needs its folder
 * depends on the others, and puts them on the windows as titles.
 */
#include "app/WindowTitles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "app/DocumentWindow.h"

namespace app {

QStringList distinguishedNames(const QStringList& paths) {
    QHash<QString, QStringList> pathsByName;
    for (const QString& path : paths) {
        QStringList& same = pathsByName[QFileInfo(path).fileName()];
        // The same path given twice counts once, so a file shown in two windows keeps its bare
        // name.
        if (!same.contains(path)) same << path;
    }
    QStringList names;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        const bool shared = pathsByName.value(info.fileName()).size() > 1;
        names << (shared ? QStringLiteral("%1 — %2").arg(info.fileName(), info.dir().dirName()) : info.fileName());
    }
    return names;
}

void distinguishTitles(const QList<DocumentWindow*>& windows) {
    QList<DocumentWindow*> shown;
    QStringList paths;
    for (DocumentWindow* window : windows) {
        // Skipped for both lists alike, so that names[i] belongs to shown[i].
        if (!window->hasDocument()) continue;
        shown << window;
        paths << window->filePath();
    }
    const QStringList names = distinguishedNames(paths);
    for (qsizetype i = 0; i < shown.size(); ++i) shown[i]->setWindowTitle(names[i]);
}

}  // namespace app
