// The desktop's list of recently used files: the freedesktop
// recently-used.xbel in the user's data folder, shared with every other
// program. Entries are added in place and the file is replaced atomically,
// so other programs' entries are kept; a file that cannot be parsed is left
// exactly as it is.
#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

namespace desktop {

struct RecentDocument {
    QString path;
    QDateTime modified;  // when this application last used it
};

class RecentDocuments {
public:
    // `xbelPath`: the list's file; `applicationName` and `exec`: how this
    // application is named in it ("SVD Browser", "'svd-browser %u'").
    RecentDocuments(QString xbelPath, QString applicationName, QString exec);

    // The user's list: $XDG_DATA_HOME/recently-used.xbel.
    static QString defaultPath();

    // Notes that `path` (absolute) was opened, with its MIME type. False,
    // with the file untouched, when the existing file cannot be parsed or
    // the new one cannot be written.
    bool noteNewRecentDocument(const QString& path, const QString& mimeType);

    // This application's entries, newest first.
    std::vector<RecentDocument> recentDocuments() const;

    const QString& xbelPath() const { return xbelPath_; }

private:
    QString xbelPath_;
    QString applicationName_;
    QString exec_;
};

}  // namespace desktop
