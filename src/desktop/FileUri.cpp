#include "desktop/FileUri.h"

#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QSysInfo>

#include <climits>
#include <unistd.h>

namespace desktop {

namespace {

// Longer names are shortened in messages: a dialog must not stall on a huge one.
constexpr qsizetype displayedCharacters = 200;

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strict percent-decoding: every '%' starts two hex digits.
std::optional<QByteArray> percentDecoded(const QByteArray& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

// "scheme://..." or "file:/...": an address, not a file name. A relative
// name like "notes:v2.svd" stays a file name.
bool looksLikeUri(const QByteArray& argument) {
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*://");
    return argument.startsWith("file:/") || scheme.match(QString::fromLatin1(argument.left(64))).hasMatch();
}

bool isLocalHost(const QByteArray& host) {
    return host.isEmpty() || host.compare("localhost", Qt::CaseInsensitive) == 0 ||
           host.compare(QSysInfo::machineHostName().toUtf8(), Qt::CaseInsensitive) == 0;
}

QString tooLong() { return QObject::tr("the file name is longer than the system allows"); }

}  // namespace

bool isAcceptableLocalPath(const QByteArray& path) {
    return path.startsWith('/') && !path.contains('\0') && path.size() < PATH_MAX;
}

QString displayName(const QByteArray& path) {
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
    if (uri.left(5).toLower() != "file:") {
        return fail(
            QObject::tr("“%1” is not a local file: only file names and file:// addresses can be opened").arg(shown));
    }
    QByteArray rest = uri.mid(5);
    if (rest.contains('?') || rest.contains('#')) {
        return fail(QObject::tr("“%1” is not a valid file address (a '#' or '?' in a name must be written %23 or %3F)")
                        .arg(shown));
    }
    if (rest.startsWith("//")) {
        const qsizetype slash = rest.indexOf('/', 2);
        const QByteArray host = rest.mid(2, slash < 0 ? -1 : slash - 2);
        if (!isLocalHost(host)) {
            return fail(QObject::tr("“%1” names a file on another computer (%2)").arg(shown, QString::fromUtf8(host)));
        }
        rest = slash < 0 ? QByteArray() : rest.mid(slash);
    }
    const std::optional<QByteArray> path = percentDecoded(rest);
    if (!path || !path->startsWith('/') || path->contains('\0')) {
        return fail(QObject::tr("“%1” is not a valid file address").arg(shown));
    }
    if (path->size() >= PATH_MAX) return fail(tooLong());
    return path;
}

LocalFileArgument localFileFromArgument(const QByteArray& argument) {
    if (argument.isEmpty()) return {{}, QObject::tr("an empty file name was given")};
    if (looksLikeUri(argument)) {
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
        const QByteArray base(folder);
        path = base.endsWith('/') ? base + path : base + '/' + path;
    }
    if (path.size() >= PATH_MAX) return {{}, tooLong()};
    return {path, {}};
}

}  // namespace desktop
