// Files the program writes for people (exported lists, PDFs): a new file
// takes the place of the earlier one only once it is complete and on disk,
// and a failure says what failed and why.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

class QWidget;

namespace gui {

// Why `path` must not be written over: it exists and is not a regular file
// (a device, a pipe, a folder, a socket). Empty when it may be written.
QString refusedTarget(const QString& path);

// Writes `bytes` as the file at `path`, whole or not at all. They go to a
// hidden temporary file in the same folder, which replaces `path` once every
// byte is written and synced; a new file gets the earlier one's permissions; on any failure the earlier file is left
// as it was, byte for byte. Answers the reason for a failure ("No space left
// on device"), empty on success. Every file the program writes for people
// goes through here.
QString replaceFile(const QString& path, QByteArrayView bytes);

// Where the user chose to save, and the filter chosen with it.
struct SaveChoice {
    QString path;  // empty when the user cancelled
    QString filter;
};

// Asks where to save in the desktop's save dialog, starting at `suggested`,
// offering `filters` ("CSV (*.csv)"), the first chosen. A name typed without
// an extension gets the extension of the filter chosen.
SaveChoice askWhereToSave(QWidget* parent, const QString& title, const QString& suggested, const QStringList& filters);

}  // namespace gui
