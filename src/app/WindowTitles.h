// Backups that share a file name are told apart, in window titles and Open
// Recent: their names add the parent folder ("live.svd — gig 2024"); the
// others stay the bare file name. The full path stays the window's file path.
#pragma once

#include <QList>
#include <QStringList>

namespace app {

class DocumentWindow;

// The file names of `paths`, each with its folder ("live.svd — gig 2024")
// where another path of the list has the same file name.
QStringList distinguishedNames(const QStringList& paths);

// Sets the title of every window in `windows` that shows a document.
void distinguishTitles(const QList<DocumentWindow*>& windows);

}  // namespace app
