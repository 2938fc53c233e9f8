// The desktop's list of recently used files: the freedesktop
// recently-used.xbel in the user's data folder, shared with every other
// program, read and written with GLib's GBookmarkFile as GTK programs do.
//
// What a note guarantees: every entry of other programs is kept with all that
// GLib keeps of it (GLib's own layout replaces the list's: a time with a
// zero fraction loses its ".000000"; GLib drops metadata of other owners and
// bookmarks that no application registered); a list that GLib cannot read,
// or that is not a regular file, is left exactly as it is. The new list is written beside the old one, checked (every
// write, the flush, the close) and only then renamed over it, so a full disk
// leaves the old list byte for byte. Our own writers take turns through a
// lock file and re-read the list right before writing, so two instances never
// lose each other's entries. Programs that do not lock are met by merging
// before installing: just before the rename the list is looked at again, and
// when another program replaced it since it was read, the note is merged
// into the new one instead; the rename swaps the files and checks that the
// one replaced is the one read, and a list another program renamed in the
// instant before the swap goes back at once and is merged into. What remains
// possible: a program that does not lock and writes a list it read before
// our rename loses our entry.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <vector>

namespace desktop {

struct RecentDocument {
    QByteArray localPath;  // the file system's bytes
    QString path;          // the same, decoded for display
    QDateTime modified;    // when this application last used it
};

class RecentDocuments {
public:
    // `xbelPath`: the list's file; `applicationName` and `exec`: how this
    // application is named in it ("SVD Browser", "svd-browser %u", which
    // GLib writes quoted and expands %u in to the file's URI, which the
    // application accepts).
    RecentDocuments(QString xbelPath, QString applicationName, QString exec);

    // The user's list: $XDG_DATA_HOME/recently-used.xbel.
    static QString defaultPath();

    // Notes that the file at `localPath` (absolute, the file system's
    // bytes) was opened, with its MIME type. False, with the list untouched,
    // when it cannot be read, GLib cannot parse it, writing fails, or another
    // of our writers holds it for longer than `lockTimeout`.
    bool noteRecentFile(const QByteArray& localPath, const QString& mimeType);
    // The same for a path in Qt's encoding of file names.
    bool noteNewRecentDocument(const QString& path, const QString& mimeType);

    // This application's entries, newest first.
    std::vector<RecentDocument> recentDocuments() const;

    const QString& xbelPath() const { return xbelPath_; }
    void setLockTimeout(std::chrono::milliseconds timeout) { lockTimeout_ = timeout; }
    // For tests: runs once per note, after the list is read and before ours replaces it.
    void setBeforeReplace(std::function<void()> hook) { beforeReplace_ = std::move(hook); }

private:
    QString xbelPath_;
    QString applicationName_;
    QString exec_;
    std::chrono::milliseconds lockTimeout_{5000};
    std::function<void()> beforeReplace_;
};

}  // namespace desktop
