// The desktop's file manager: showing a file in its folder, selected.
#pragma once

#include <QByteArray>

namespace desktop {

// Asks the file manager (org.freedesktop.FileManager1 on the session bus) to
// show the file at `path` (the file system's bytes) in its folder, selected.
// Answers whether one took the request.
bool showInFileManager(const QByteArray& path);

}  // namespace desktop
