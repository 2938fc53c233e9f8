/*
 * Converts between the file names and file URIs that a desktop passes around and absolute local
 * paths held as raw bytes. localFileFromArgument is the entry for mixed input: it sends addresses
 * through localPathFromFileUri and completes relative names from the working folder. Failures come
 * back as translated sentences, in which the offending name is shortened by displayName.
 */
#include "desktop/FileUri.h"

#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrl>

#include <climits>
#include <unistd.h>

namespace desktop {

namespace {

// Longer names are shortened in messages: a dialog must not stall on a huge one.
constexpr qsizetype displayedCharacters = 200;

bool isLocalHost(const QByteArray& host) {
    return host.isEmpty() || host.compare("localhost", Qt::CaseInsensitive) == 0 ||
           host.compare(QSysInfo::machineHostName().toUtf8(), Qt::CaseInsensitive) == 0;
}

QString tooLong() { return QObject::tr("the file name is longer than the system allows"); }

}  // namespace

// Only the first 64 bytes are searched, so "://" has to occur within them. The separate "file:/"
// test catches the form with a single slash, which the pattern misses.
bool isUri(const QByteArray& argument) {
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*://");
    return argument.startsWith("file:/") || scheme.match(QString::fromLatin1(argument.left(64))).hasMatch();
}

// PATH_MAX counts the terminating NUL, so with a limit of 4096 the longest path accepted has 4095
// bytes.
bool isAcceptableLocalPath(const QByteArray& path) {
    return path.startsWith('/') && !path.contains('\0') && path.size() < PATH_MAX;
}

QString displayName(const QByteArray& path) {
    // Cutting the bytes first keeps the decoding short. A UTF-8 character takes at most four
    // bytes, so 800 bytes still yield 200 characters or more.
    const QString name = QFile::decodeName(path.left(displayedCharacters * 4));
    return name.size() > displayedCharacters ? name.left(displayedCharacters) + QChar(0x2026) : name;
}

QByteArray fileUriFromLocalPath(const QByteArray& path) {
    // As GLib writes them: unreserved characters, sub-delimiters, ':' '@' and '/' stay.
    return "file://" + path.toPercentEncoding("!$&'()*+,;=:@/");
}

std::optional<QByteArray> localPathFromFileUri(const QByteArray& uri, QString* error) {
    auto fail = [&](const QString& message) -> std::optional<QByteArray> {
        if (error) *error = message;
        return std::nullopt;
    };
    const QString shown = displayName(uri);
    const QUrl url = QUrl::fromEncoded(uri, QUrl::StrictMode);
    if (url.isValid() && url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0) {
        return fail(
            QObject::tr("“%1” is not a local file: only file names and file:// addresses can be opened").arg(shown));
    }
    if (!url.isValid() || url.hasQuery() || url.hasFragment()) {
        return fail(QObject::tr("“%1” is not a valid file address (a '#' or '?' in a name must be written %23 or %3F)")
                        .arg(shown));
    }
    if (!isLocalHost(url.host(QUrl::FullyEncoded).toUtf8())) {
        return fail(QObject::tr("“%1” names a file on another computer (%2)").arg(shown, url.host()));
    }
    // The path's escapes decoded to the file system's bytes, whatever their encoding.
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // Tested after decoding, because "%00" becomes a NUL byte only then, and a NUL would cut the
    // name short in system calls.
    if (!path.startsWith('/') || path.contains('\0')) {
        return fail(QObject::tr("“%1” is not a valid file address").arg(shown));
    }
    if (path.size() >= PATH_MAX) return fail(tooLong());
    return path;
}

LocalFileArgument localFileFromArgument(const QByteArray& argument) {
    if (argument.isEmpty()) return {{}, QObject::tr("an empty file name was given")};
    if (isUri(argument)) {
        QString error;
        if (std::optional<QByteArray> path = localPathFromFileUri(argument, &error)) return {*path, {}};
        return {{}, error};
    }
    if (argument.contains('\0')) return {{}, QObject::tr("“%1” is not a valid file name").arg(displayName(argument))};
    QByteArray path = argument;
    if (!path.startsWith('/')) {
        char folder[PATH_MAX];
        if (getcwd(folder, sizeof folder) == nullptr) {
            return {{}, QObject::tr("“%1” cannot be found: the working folder is gone").arg(displayName(argument))};
        }
        while (path.startsWith("./")) path.remove(0, 2);
        // In the root folder the base already ends in '/', so "a.svd" becomes "/a.svd"; in /home,
        // "./a.svd" becomes "/home/a.svd". Any "../" stays in the path for the system to resolve.
        const QByteArray base(folder);
        path = base.endsWith('/') ? base + path : base + '/' + path;
    }
    // Checked once the folder has been prepended, since a short relative name can still exceed the
    // limit in a deep folder.
    if (path.size() >= PATH_MAX) return {{}, tooLong()};
    return {path, {}};
}

}  // namespace desktop
