// File names as the desktop passes them: raw bytes (whatever their encoding)
// or file:// URIs. Names are carried as the file system's bytes from the
// command line, the hand-over and the recently-used list to `open`, so a
// name that is not valid UTF-8 still opens.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace desktop {

// A file named by the user: its absolute path, or why it cannot be opened.
struct LocalFileArgument {
    QByteArray path;  // absolute, the file system's bytes
    QString error;    // one sentence for the user; empty when `path` is set

    bool ok() const { return error.isEmpty(); }
};

// `argument` as given on the command line (the raw bytes of argv) or by a
// launcher: a file name, absolute or relative to the working folder, or a
// file:// URI (percent-escapes decoded; "localhost" or this machine's name
// as host). Other URI schemes, names that are empty, hold a NUL or reach
// PATH_MAX are refused with a message.
LocalFileArgument localFileFromArgument(const QByteArray& argument);

// Whether `argument` is an address ("scheme://…" or "file:/…") rather than
// a file name; "notes:v2.svd" is a file name.
bool isUri(const QByteArray& argument);

// The file: URI of a local path, percent-encoded as other desktop programs write it.
QByteArray fileUriFromLocalPath(const QByteArray& path);

// The local path a file: URI names; nothing (and `error`, when given, says
// why) for other schemes, remote hosts and malformed escapes.
std::optional<QByteArray> localPathFromFileUri(const QByteArray& uri, QString* error = nullptr);

// Whether `path` is one the system can open: absolute, without NUL, shorter than PATH_MAX.
bool isAcceptableLocalPath(const QByteArray& path);

// A name for messages: decoded for display and shortened when very long.
QString displayName(const QByteArray& path);

}  // namespace desktop
