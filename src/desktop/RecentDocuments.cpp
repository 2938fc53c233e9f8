#include "desktop/RecentDocuments.h"

#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/FileUri.h"

// GLib after Qt: its headers and Qt's keywords do not mix the other way round.
#include <glib.h>

namespace desktop {

namespace {

// A list larger than this is not one we edit.
constexpr qint64 maximumListBytes = 64 << 20;
// How often a merge is redone when another program replaced the list meanwhile.
constexpr int maximumMerges = 32;

// ---- The file on disk ----------------------------------------------------

// Which file a path named: a writer that replaces or rewrites it changes one of these.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    static Identity of(const struct stat& status) {
        return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    }
    bool operator==(const Identity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

struct Snapshot {
    enum State { missing, regular, unreadable } state = missing;
    QByteArray bytes;
    Identity identity;
    mode_t mode = 0600;
};

// Reads a regular file without ever blocking: a FIFO or device in its
// place or a symbolic link is "unreadable"; a list renamed over it while it
// is opened is read in its turn.
Snapshot readSnapshot(const QByteArray& path, int attempts = 8) {
    Snapshot snapshot;
    struct stat status {};
    if (lstat(path.constData(), &status) != 0) {
        snapshot.state = errno == ENOENT ? Snapshot::missing : Snapshot::unreadable;
        return snapshot;
    }
    snapshot.state = Snapshot::unreadable;
    if (!S_ISREG(status.st_mode) || status.st_size > maximumListBytes) return snapshot;
    const int fd = open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return snapshot;
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(fd);
        return snapshot;
    }
    if (opened.st_ino != status.st_ino || opened.st_dev != status.st_dev) {
        // Another program renamed a new list in between: read that one.
        close(fd);
        return attempts > 1 ? readSnapshot(path, attempts - 1) : snapshot;
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 || bytes.size() + count > maximumListBytes) {
            close(fd);
            return snapshot;
        }
        if (count == 0) break;
        bytes.append(buffer, count);
    }
    close(fd);
    snapshot.state = Snapshot::regular;
    snapshot.bytes = std::move(bytes);
    snapshot.identity = Identity::of(opened);
    snapshot.mode = opened.st_mode & 07777;
    return snapshot;
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        left -= written;
    }
    return true;
}

struct Replacement {
    enum Outcome {
        failed,        // nothing changed
        notInstalled,  // the list changed before our rename; nothing changed
        asRead,        // ours is in place and the file replaced was the one read
        byAnother,     // ours is in place, but it replaced a newer list: `replaced`
    } outcome = failed;
    Snapshot replaced;
    Identity installed;
};

// Writes `bytes` beside `path` and swaps the two when `path` is still the
// file `expected` describes. Every write, the flush and the close are
// checked; on any error the temporary file goes and `path` is untouched.
Replacement replaceFile(const QByteArray& path, const QByteArray& bytes, const Snapshot& expected) {
    const qsizetype slash = path.lastIndexOf('/');
    QByteArray temporary = path.left(slash + 1) + "." + path.mid(slash + 1) + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return {};
    const auto discard = [&] {
        unlink(temporary.constData());
        return Replacement{};
    };
    struct stat status {};
    const bool written = fchmod(fd, expected.state == Snapshot::regular ? expected.mode : 0600) == 0 &&
                         writeAll(fd, bytes) && fsync(fd) == 0 && fstat(fd, &status) == 0;
    if (close(fd) != 0 || !written) return discard();

    // Merge before installing: when another program replaced the list while
    // ours was written, ours goes, and the caller merges into the new one.
    const auto stillAsExpected = [&] {
        struct stat now {};
        if (lstat(path.constData(), &now) != 0) return errno == ENOENT && expected.state == Snapshot::missing;
        return expected.state == Snapshot::regular && Identity::of(now) == expected.identity;
    };
    if (!stillAsExpected()) {
        discard();
        return {Replacement::notInstalled, {}, {}};
    }

    Replacement result;
    result.installed = Identity::of(status);
    if (expected.state == Snapshot::missing) {
        if (renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, path.constData(), RENAME_NOREPLACE) == 0) {
            result.outcome = Replacement::asRead;
            return result;
        }
        if (errno != EINVAL) {
            discard();
            return {errno == EEXIST ? Replacement::notInstalled : Replacement::failed, {}, {}};
        }
    } else if (renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, path.constData(), RENAME_EXCHANGE) == 0) {
        // The temporary name now holds the file we replaced.
        struct stat replaced {};
        if (lstat(temporary.constData(), &replaced) == 0 && Identity::of(replaced) == expected.identity) {
            unlink(temporary.constData());
            result.outcome = Replacement::asRead;
            return result;
        }
        // Another program wrote in the instant before the swap: its list goes
        // back at once, before it is read without its change, and the
        // caller merges into it.
        struct stat back {};
        if (renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, path.constData(), RENAME_EXCHANGE) == 0 &&
            lstat(temporary.constData(), &back) == 0 && Identity::of(back) == result.installed) {
            unlink(temporary.constData());
            return {Replacement::notInstalled, {}, {}};
        }
        // It wrote again meanwhile: ours (or its older list) stays in place
        // and the caller merges the note into what the swap brought back.
        result.replaced = readSnapshot(temporary);
        unlink(temporary.constData());
        result.outcome = Replacement::byAnother;
        return result;
    } else if (errno != EINVAL) {
        discard();
        return {errno == ENOENT ? Replacement::notInstalled : Replacement::failed, {}, {}};
    }

    // A file system that cannot swap: check again just before a plain rename.
    if (!stillAsExpected()) {
        discard();
        return {Replacement::notInstalled, {}, {}};
    }
    if (rename(temporary.constData(), path.constData()) != 0) return discard();
    result.outcome = Replacement::asRead;
    return result;
}

// ---- The list, through GLib's bookmark file ------------------------------

struct GLibDeleter {
    void operator()(GBookmarkFile* list) const { g_bookmark_file_free(list); }
    void operator()(GDateTime* time) const { g_date_time_unref(time); }
    void operator()(GError* error) const { g_error_free(error); }
    void operator()(gchar* text) const { g_free(text); }
    void operator()(gchar** texts) const { g_strfreev(texts); }
};
template <typename T>
using GLibPointer = std::unique_ptr<T, GLibDeleter>;

// The list of `snapshot` as GLib reads it: empty when there is none (or only
// blanks), nothing when GLib cannot read it.
GLibPointer<GBookmarkFile> parsed(const Snapshot& snapshot) {
    if (snapshot.state == Snapshot::unreadable) return nullptr;
    GLibPointer<GBookmarkFile> list(g_bookmark_file_new());
    if (snapshot.state == Snapshot::missing || snapshot.bytes.trimmed().isEmpty()) return list;
    GError* error = nullptr;
    if (!g_bookmark_file_load_from_data(list.get(), snapshot.bytes.constData(),
                                        static_cast<gsize>(snapshot.bytes.size()), &error)) {
        GLibPointer<GError> freed(error);
        return nullptr;
    }
    return list;
}

// The local path a bookmark's URI names, or nothing.
std::optional<QByteArray> localPathOf(const gchar* uri) {
    GLibPointer<gchar> path(g_filename_from_uri(uri, nullptr, nullptr));
    if (!path) return std::nullopt;
    return QByteArray(path.get());
}

struct Note {
    QByteArray localPath;
    QByteArray mimeType;
    QByteArray applicationName;
    QByteArray exec;
};

// The count after one more use, from the count GLib read; never past INT_MAX.
int nextCount(guint count) {
    const auto value = static_cast<int>(count);  // GLib reads it as an int
    if (value <= 0) return 1;
    return std::min(value, INT_MAX - 1) + 1;
}

// The bytes of `snapshot`'s list with the note; nothing when GLib cannot
// read the list or write it.
std::optional<QByteArray> noted(const Snapshot& snapshot, const Note& note) {
    const GLibPointer<GBookmarkFile> list = parsed(snapshot);
    if (!list) return std::nullopt;
    GBookmarkFile* bookmarks = list.get();
    // The file's entry, however the list spells its URI.
    GLibPointer<gchar> uri(g_filename_to_uri(note.localPath.constData(), nullptr, nullptr));
    if (!uri) return std::nullopt;
    const GLibPointer<gchar*> uris(g_bookmark_file_get_uris(bookmarks, nullptr));
    for (gchar** listed = uris.get(); *listed != nullptr; ++listed) {
        if (localPathOf(*listed) == note.localPath) {
            uri.reset(g_strdup(*listed));
            break;
        }
    }
    const GLibPointer<GDateTime> now(g_date_time_new_now_utc());
    const gchar* href = uri.get();
    const char* name = note.applicationName.constData();
    GError* error = nullptr;
    // A new entry has our type; another program's keeps its own.
    GLibPointer<gchar> mimeType(g_bookmark_file_get_mime_type(bookmarks, href, nullptr));
    if (!mimeType || *mimeType == '\0') g_bookmark_file_set_mime_type(bookmarks, href, note.mimeType.constData());
    guint count = 0;
    if (g_bookmark_file_has_application(bookmarks, href, name, nullptr)) {
        g_bookmark_file_get_application_info(bookmarks, href, name, nullptr, &count, nullptr, nullptr);
    }
    if (!g_bookmark_file_set_application_info(bookmarks, href, name, note.exec.constData(), nextCount(count),
                                              now.get(), &error)) {
        GLibPointer<GError> freed(error);
        return std::nullopt;
    }
    g_bookmark_file_set_modified_date_time(bookmarks, href, now.get());
    g_bookmark_file_set_visited_date_time(bookmarks, href, now.get());
    gsize length = 0;
    const GLibPointer<gchar> data(g_bookmark_file_to_data(bookmarks, &length, &error));
    if (!data) {
        GLibPointer<GError> freed(error);
        return std::nullopt;
    }
    return QByteArray(data.get(), static_cast<qsizetype>(length));
}

QDateTime dateTimeOf(GDateTime* time) {
    if (time == nullptr) return {};
    return QDateTime::fromMSecsSinceEpoch(g_date_time_to_unix(time) * 1000 + g_date_time_get_microsecond(time) / 1000,
                                          Qt::UTC);
}

}  // namespace

RecentDocuments::RecentDocuments(QString xbelPath, QString applicationName, QString exec)
    : xbelPath_(std::move(xbelPath)), applicationName_(std::move(applicationName)), exec_(std::move(exec)) {}

QString RecentDocuments::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/recently-used.xbel";
}

bool RecentDocuments::noteNewRecentDocument(const QString& path, const QString& mimeType) {
    return noteRecentFile(QFile::encodeName(path), mimeType);
}

bool RecentDocuments::noteRecentFile(const QByteArray& localPath, const QString& mimeType) {
    if (!isAcceptableLocalPath(localPath)) return false;
    const QByteArray path = QFile::encodeName(xbelPath_);
    const qsizetype slash = path.lastIndexOf('/');
    if (slash > 0) {
        // The data folder, made as the user's own when missing.
        QByteArray folder;
        for (const QByteArray& part : path.left(slash).split('/')) {
            folder += part + '/';
            if (!part.isEmpty()) mkdir(folder.constData(), 0700);
        }
    }
    // Our own writers take turns; other programs' are handled by the check after the rename.
    QLockFile lock(xbelPath_ + ".lock");
    if (!lock.tryLock(static_cast<int>(lockTimeout_.count()))) return false;

    const Note note{localPath, mimeType.toUtf8(), applicationName_.toUtf8(), exec_.toUtf8()};
    Snapshot base = readSnapshot(path);  // what the note is merged into
    Snapshot expected = base;            // what must be at `path` when ours goes in
    for (int merge = 0; merge < maximumMerges; ++merge) {
        const std::optional<QByteArray> bytes = noted(base, note);
        if (!bytes) return false;  // never overwrite what GLib cannot read
        if (merge == 0 && beforeReplace_) beforeReplace_();
        const Replacement replacement = replaceFile(path, *bytes, expected);
        switch (replacement.outcome) {
        case Replacement::failed: return false;
        case Replacement::asRead: return true;
        case Replacement::notInstalled: base = expected = readSnapshot(path); break;
        case Replacement::byAnother:
            // Another program wrote between our read and our rename: ours is
            // in place without its change, so merge the note into its version.
            base = replacement.replaced;
            expected.state = Snapshot::regular;
            expected.identity = replacement.installed;
            break;
        }
    }
    return false;
}

std::vector<RecentDocument> RecentDocuments::recentDocuments() const {
    const Snapshot snapshot = readSnapshot(QFile::encodeName(xbelPath_));
    if (snapshot.state != Snapshot::regular) return {};
    const GLibPointer<GBookmarkFile> list = parsed(snapshot);
    if (!list) return {};
    const QByteArray name = applicationName_.toUtf8();
    std::vector<RecentDocument> documents;
    const GLibPointer<gchar*> uris(g_bookmark_file_get_uris(list.get(), nullptr));
    for (gchar** uri = uris.get(); *uri != nullptr; ++uri) {
        const std::optional<QByteArray> path = localPathOf(*uri);
        if (!path || !g_bookmark_file_has_application(list.get(), *uri, name.constData(), nullptr)) continue;
        GDateTime* stamp = nullptr;
        g_bookmark_file_get_application_info(list.get(), *uri, name.constData(), nullptr, nullptr, &stamp, nullptr);
        documents.push_back({*path, QFile::decodeName(*path), dateTimeOf(stamp)});  // the list owns `stamp`
    }
    std::stable_sort(documents.begin(), documents.end(),
                     [](const RecentDocument& a, const RecentDocument& b) { return a.modified > b.modified; });
    return documents;
}

}  // namespace desktop
