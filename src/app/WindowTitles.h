// Windows of backups that share a file name are told apart: their titles
// add the parent folder ("live.svd — gig 2024"); the others stay the bare
// file name. The full path stays the window's file path.
#pragma once

#include <QList>

namespace app {

class DocumentWindow;

// Sets the title of every window in `windows` that shows a document.
void distinguishTitles(const QList<DocumentWindow*>& windows);

}  // namespace app
