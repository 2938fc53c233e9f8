#include "desktop/RecentDocuments.h"

#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringConverter>
#include <QXmlStreamReader>

#include <algorithm>
#include <climits>
#include <optional>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/FileUri.h"

namespace desktop {

namespace {

constexpr auto bookmarkNamespace = "http://www.freedesktop.org/standards/desktop-bookmarks";
constexpr auto mimeNamespace = "http://www.freedesktop.org/standards/shared-mime-info";
constexpr auto freedesktopOwner = "http://freedesktop.org";
// A list larger than this is not one we edit.
constexpr qint64 maximumListBytes = 64 << 20;
// How often a merge is redone when another program replaced the list meanwhile.
constexpr int maximumMerges = 8;

// As other programs write them: UTC with microseconds.
QString timestamp(const QDateTime& time) { return time.toUTC().toString("yyyy-MM-dd'T'HH:mm:ss.zzz'000Z'"); }

QDateTime parseTimestamp(const QString& text) {
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    return time.isValid() ? time : QDateTime::fromString(text, Qt::ISODate);
}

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
// place, a symbolic link or a file that changes under us is "unreadable".
Snapshot readSnapshot(const QByteArray& path) {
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
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_ino != status.st_ino ||
        opened.st_dev != status.st_dev) {
        close(fd);
        return snapshot;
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
        result.replaced = readSnapshot(temporary);
        unlink(temporary.constData());
        result.outcome = Replacement::byAnother;
        return result;
    } else if (errno != EINVAL) {
        discard();
        return {errno == ENOENT ? Replacement::notInstalled : Replacement::failed, {}, {}};
    }

    // A file system that cannot swap: check just before a plain rename.
    const Snapshot now = readSnapshot(path);
    const bool unchanged =
        now.state == expected.state && (now.state == Snapshot::missing || now.identity == expected.identity);
    if (!unchanged) {
        discard();
        return {Replacement::notInstalled, {}, {}};
    }
    if (rename(temporary.constData(), path.constData()) != 0) return discard();
    result.outcome = Replacement::asRead;
    return result;
}

// ---- The text, in the list's own encoding ----------------------------------

struct ListText {
    QString byteOrderMark;  // kept as it was
    QString body;
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
};

std::optional<QStringConverter::Encoding> declaredEncoding(const QByteArray& bytes) {
    if (std::optional<QStringConverter::Encoding> byData = QStringConverter::encodingForData(bytes, u'<')) {
        return byData;  // a byte order mark, or UTF-16/32 by the first '<'
    }
    if (!bytes.startsWith("<?xml")) return QStringConverter::Utf8;
    const QByteArray declaration = bytes.left(bytes.indexOf("?>"));
    static const QRegularExpression encoding(R"(encoding\s*=\s*["']([A-Za-z0-9._-]+)["'])");
    const QRegularExpressionMatch match = encoding.match(QString::fromLatin1(declaration));
    if (!match.hasMatch()) return QStringConverter::Utf8;
    return QStringConverter::encodingForName(match.captured(1).toLatin1().constData());
}

std::optional<QByteArray> encoded(const QString& text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) return std::nullopt;
    return bytes;
}

// The list's text, when writing it back in its encoding gives its bytes again.
std::optional<ListText> decodedFaithfully(const QByteArray& bytes) {
    const std::optional<QStringConverter::Encoding> encoding = declaredEncoding(bytes);
    if (!encoding) return std::nullopt;
    QStringDecoder decoder(*encoding, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError() || encoded(text, *encoding) != bytes) return std::nullopt;
    ListText list;
    list.encoding = *encoding;
    if (text.startsWith(QChar(0xFEFF))) list.byteOrderMark = text.left(1);
    list.body = text.mid(list.byteOrderMark.size());
    return list;
}

// ---- Where things are in the list ----------------------------------------

// An element's place in the text: its start tag and where its end tag begins.
struct Place {
    qsizetype tagBegin = 0;
    qsizetype tagEnd = 0;
    qsizetype endBegin = 0;  // == tagEnd when the element closes itself
    QString qualifiedName;

    bool closesItself() const { return endBegin == tagEnd; }
};

struct ApplicationEntry {
    Place place;
    QString name;
    QString count;
    QString modified;
};

struct BookmarkEntry {
    Place place;
    QString href;
    std::optional<Place> info, metadata, mimeType, applications;  // freedesktop's metadata
    std::vector<ApplicationEntry> entries;
};

struct ListScan {
    Place root;
    std::vector<BookmarkEntry> bookmarks;
    bool rootDeclaresBookmark = false;
    bool rootDeclaresMime = false;
};

enum class Role { other, root, bookmark, info, metadata, mimeType, applications, application };

std::optional<ListScan> scan(const QString& body) {
    ListScan list;
    QXmlStreamReader reader(body);
    struct Frame {
        Role role;
        Place place;
    };
    std::vector<Frame> stack;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const qsizetype offset = reader.characterOffset();
        if (token == QXmlStreamReader::StartElement) {
            Place place;
            place.tagEnd = offset;
            place.tagBegin = body.lastIndexOf(u'<', offset - 1);
            place.qualifiedName = reader.qualifiedName().toString();
            // Offsets count the text as written; where an entity's expansion
            // would shift them, the tag is not found there and the list is not edited.
            if (!QStringView(body).mid(place.tagBegin).startsWith(QString("<") + place.qualifiedName))
                return std::nullopt;
            const Role parent = stack.empty() ? Role::other : stack.back().role;
            const QStringView name = reader.name();
            const QStringView space = reader.namespaceUri();
            BookmarkEntry* bookmark = list.bookmarks.empty() ? nullptr : &list.bookmarks.back();
            Role role = Role::other;
            if (stack.empty()) {
                if (name != u"xbel" || !space.isEmpty()) return std::nullopt;
                role = Role::root;
                for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations()) {
                    if (declaration.prefix() == u"bookmark" &&
                        declaration.namespaceUri() == QLatin1String(bookmarkNamespace))
                        list.rootDeclaresBookmark = true;
                    if (declaration.prefix() == u"mime" && declaration.namespaceUri() == QLatin1String(mimeNamespace))
                        list.rootDeclaresMime = true;
                }
            } else if (parent == Role::root && name == u"bookmark" && space.isEmpty()) {
                role = Role::bookmark;
                list.bookmarks.push_back({});
                list.bookmarks.back().href = reader.attributes().value("href").toString();
            } else if (parent == Role::bookmark && name == u"info" && space.isEmpty() && !bookmark->info) {
                role = Role::info;
            } else if (parent == Role::info && name == u"metadata" && space.isEmpty() && !bookmark->metadata &&
                       reader.attributes().value("owner") == QLatin1String(freedesktopOwner)) {
                role = Role::metadata;
            } else if (parent == Role::metadata && name == u"mime-type" && space == QLatin1String(mimeNamespace) &&
                       !bookmark->mimeType) {
                role = Role::mimeType;
            } else if (parent == Role::metadata && name == u"applications" &&
                       space == QLatin1String(bookmarkNamespace) && !bookmark->applications) {
                role = Role::applications;
            } else if (parent == Role::applications && name == u"application" &&
                       space == QLatin1String(bookmarkNamespace)) {
                role = Role::application;
                const QXmlStreamAttributes attributes = reader.attributes();
                QString modified = attributes.value("modified").toString();
                if (modified.isEmpty() && attributes.hasAttribute("timestamp")) {
                    modified = timestamp(QDateTime::fromSecsSinceEpoch(attributes.value("timestamp").toLongLong()));
                }
                bookmark->entries.push_back(
                    {{}, attributes.value("name").toString(), attributes.value("count").toString(), modified});
            }
            stack.push_back({role, place});
        } else if (token == QXmlStreamReader::EndElement) {
            Frame frame = stack.back();
            stack.pop_back();
            frame.place.endBegin =
                offset == frame.place.tagEnd ? frame.place.tagEnd : body.lastIndexOf(u'<', offset - 1);
            if (!frame.place.closesItself() &&
                !QStringView(body).mid(frame.place.endBegin).startsWith(QString("</") + frame.place.qualifiedName)) {
                return std::nullopt;
            }
            BookmarkEntry* bookmark = list.bookmarks.empty() ? nullptr : &list.bookmarks.back();
            switch (frame.role) {
            case Role::other: break;
            case Role::root: list.root = frame.place; break;
            case Role::bookmark: bookmark->place = frame.place; break;
            case Role::info: bookmark->info = frame.place; break;
            case Role::metadata: bookmark->metadata = frame.place; break;
            case Role::mimeType: bookmark->mimeType = frame.place; break;
            case Role::applications: bookmark->applications = frame.place; break;
            case Role::application: bookmark->entries.back().place = frame.place; break;
            }
        }
    }
    if (reader.hasError()) return std::nullopt;
    return list;
}

// ---- Editing in place ------------------------------------------------------

// An attribute value as GLib escapes it, and in ASCII, so that it reads the
// same in any encoding the list may be in.
QString escaped(const QString& value) {
    QString text;
    for (const char32_t c : value.toUcs4()) {
        switch (c) {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '"': text += "&quot;"; break;
        case '\'': text += "&apos;"; break;
        default:
            if (c < 0x20 || c > 0x7e) {
                text += QString("&#x%1;").arg(static_cast<uint>(c), 0, 16);
            } else {
                text += QChar(static_cast<char16_t>(c));
            }
        }
    }
    return text;
}

struct Attribute {
    QString name;
    QString value;
};

QString attributesText(const std::vector<Attribute>& attributes) {
    QString text;
    for (const Attribute& attribute : attributes)
        text += QString(" %1=\"%2\"").arg(attribute.name, escaped(attribute.value));
    return text;
}

class Editor {
public:
    explicit Editor(QString& body) : body_(body) {}

    // Sets one attribute of the start tag at `place`, leaving the rest of the tag as written.
    void setAttribute(const Place& place, const QString& name, const QString& value) {
        const QString tag = body_.mid(place.tagBegin, place.tagEnd - place.tagBegin);
        const QRegularExpression pattern(
            QString(R"(\s%1\s*=\s*("[^"]*"|'[^']*'))").arg(QRegularExpression::escape(name)));
        const QRegularExpressionMatch match = pattern.match(tag);
        if (match.hasMatch()) {
            edits_.push_back(
                {place.tagBegin + match.capturedStart(1) + 1, match.capturedLength(1) - 2, escaped(value)});
        } else {
            const qsizetype close = tag.endsWith(u"/>") ? place.tagEnd - 2 : place.tagEnd - 1;
            edits_.push_back({close, 0, attributesText({{name, value}})});
        }
    }

    // Adds `lines` (indented two spaces per level) as the last children of the element at `place`.
    void append(const Place& place, const QStringList& lines) {
        const QString indent = lineIndent(place.tagBegin);
        const QString childIndent = indent + "  ";
        const QString markup = lines.join("\n" + childIndent);
        if (place.closesItself()) {
            edits_.push_back(
                {place.tagEnd - 2, 2, ">\n" + childIndent + markup + "\n" + indent + "</" + place.qualifiedName + ">"});
            return;
        }
        const qsizetype lineStart = body_.lastIndexOf(u'\n', place.endBegin - 1) + 1;
        if (lineStart > place.tagEnd && isBlank(lineStart, place.endBegin)) {
            edits_.push_back({lineStart, 0, childIndent + markup + "\n"});
        } else {
            edits_.push_back({place.endBegin, 0, "\n" + childIndent + markup + "\n" + indent});
        }
    }

    void apply() {
        std::stable_sort(edits_.begin(), edits_.end(), [](const Edit& a, const Edit& b) { return a.at > b.at; });
        for (const Edit& edit : edits_) body_.replace(edit.at, edit.removed, edit.inserted);
        edits_.clear();
    }

private:
    struct Edit {
        qsizetype at;
        qsizetype removed;
        QString inserted;
    };

    bool isBlank(qsizetype from, qsizetype to) const {
        for (qsizetype i = from; i < to; ++i) {
            if (body_[i] != u' ' && body_[i] != u'\t') return false;
        }
        return true;
    }
    QString lineIndent(qsizetype position) const {
        const qsizetype lineStart = body_.lastIndexOf(u'\n', position - 1) + 1;
        return isBlank(lineStart, position) ? body_.mid(lineStart, position - lineStart) : QString();
    }

    QString& body_;
    std::vector<Edit> edits_;
};

// Lines, two spaces per level, of an element and its children.
QStringList indented(const QString& open, const QStringList& children, const QString& close) {
    QStringList lines{open};
    for (const QString& child : children) lines << "  " + child;
    lines << close;
    return lines;
}

QString prefixOf(const Place& place) {
    const qsizetype colon = place.qualifiedName.indexOf(u':');
    return colon < 0 ? QString() : place.qualifiedName.left(colon);
}

// The count after one more use; never past INT_MAX.
QString nextCount(const QString& count) {
    bool ok = false;
    const qlonglong value = count.trimmed().toLongLong(&ok);
    if (!ok || value < 0) return "1";
    return QString::number(std::min<qlonglong>(value, INT_MAX - 1) + 1);
}

struct Note {
    QByteArray href;
    QString mimeType;
    QString applicationName;
    QString exec;
    QString now;
};

// The list's text with the note added, or nothing when it cannot be parsed.
std::optional<QString> withNote(const QString& body, const Note& note) {
    const std::optional<ListScan> list = scan(body);
    if (!list) return std::nullopt;
    QString text = body;
    Editor editor(text);
    // Declared here when the list's root does not declare them for our prefixes.
    const std::vector<Attribute> declarations = [&] {
        std::vector<Attribute> needed;
        if (!list->rootDeclaresBookmark) needed.push_back({"xmlns:bookmark", bookmarkNamespace});
        if (!list->rootDeclaresMime) needed.push_back({"xmlns:mime", mimeNamespace});
        return needed;
    }();
    const auto application = [&](const QString& prefix) {
        return QString("<%1application%2/>")
            .arg(prefix.isEmpty() ? QString() : prefix + ":",
                 attributesText(
                     {{"name", note.applicationName}, {"exec", note.exec}, {"modified", note.now}, {"count", "1"}}));
    };
    const QString mimeType = "<mime:mime-type" + attributesText({{"type", note.mimeType}}) + "/>";
    const QStringList applications =
        indented("<bookmark:applications>", {application("bookmark")}, "</bookmark:applications>");
    const QStringList metadata = indented("<metadata" + attributesText({{"owner", freedesktopOwner}}) + ">",
                                          QStringList{mimeType} + applications, "</metadata>");
    const QStringList info = indented("<info>", metadata, "</info>");
    // The first of `lines` carries the namespace declarations.
    const auto declared = [&](QStringList lines) {
        const qsizetype close = lines[0].endsWith("/>") ? lines[0].size() - 2 : lines[0].size() - 1;
        lines[0].insert(close, attributesText(declarations));
        return lines;
    };

    const std::optional<QByteArray> ourPath = localPathFromFileUri(note.href);
    const auto sameFile = [&](const BookmarkEntry& bookmark) {
        if (bookmark.href.toUtf8() == note.href) return true;
        const std::optional<QByteArray> path = localPathFromFileUri(bookmark.href.toUtf8());
        return path && ourPath && *path == *ourPath;
    };
    const auto found = std::find_if(list->bookmarks.begin(), list->bookmarks.end(), sameFile);
    if (found == list->bookmarks.end()) {
        const QString open = "<bookmark" +
                             attributesText({{"href", QString::fromUtf8(note.href)},
                                             {"added", note.now},
                                             {"modified", note.now},
                                             {"visited", note.now}}) +
                             ">";
        editor.append(list->root, declared(indented(open, info, "</bookmark>")));
    } else {
        const BookmarkEntry& bookmark = *found;
        editor.setAttribute(bookmark.place, "modified", note.now);
        editor.setAttribute(bookmark.place, "visited", note.now);
        if (!bookmark.info) {
            editor.append(bookmark.place, declared(info));
        } else if (!bookmark.metadata) {
            editor.append(*bookmark.info, declared(metadata));
        } else if (!bookmark.applications) {
            editor.append(*bookmark.metadata,
                          declared(bookmark.mimeType ? applications : QStringList{mimeType} + applications));
        } else {
            if (!bookmark.mimeType) editor.append(*bookmark.metadata, declared({mimeType}));
            const auto ours =
                std::find_if(bookmark.entries.begin(), bookmark.entries.end(),
                             [&](const ApplicationEntry& entry) { return entry.name == note.applicationName; });
            if (ours == bookmark.entries.end()) {
                editor.append(*bookmark.applications, {application(prefixOf(*bookmark.applications))});
            } else {
                editor.setAttribute(ours->place, "exec", note.exec);
                editor.setAttribute(ours->place, "modified", note.now);
                editor.setAttribute(ours->place, "count", nextCount(ours->count));
            }
        }
    }
    editor.apply();
    return text;
}

const char* const emptyList = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info"
>
</xbel>
)";

// The bytes of `snapshot` with the note, in the list's own encoding; nothing
// when the list cannot be read or written back faithfully.
std::optional<QByteArray> noted(const Snapshot& snapshot, const Note& note) {
    if (snapshot.state == Snapshot::unreadable) return std::nullopt;
    const bool empty = snapshot.state == Snapshot::missing || snapshot.bytes.trimmed().isEmpty();
    const std::optional<ListText> list = decodedFaithfully(empty ? QByteArray(emptyList) : snapshot.bytes);
    if (!list) return std::nullopt;
    const std::optional<QString> body = withNote(list->body, note);
    if (!body) return std::nullopt;
    return encoded(list->byteOrderMark + *body, list->encoding);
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

    const Note note{fileUriFromLocalPath(localPath), mimeType, applicationName_, exec_,
                    timestamp(QDateTime::currentDateTimeUtc())};
    Snapshot base = readSnapshot(path);  // what the note is merged into
    Snapshot expected = base;            // what must be at `path` when ours goes in
    for (int merge = 0; merge < maximumMerges; ++merge) {
        const std::optional<QByteArray> bytes = noted(base, note);
        if (!bytes) return false;  // never overwrite what we cannot write faithfully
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
    const std::optional<ListText> text = decodedFaithfully(snapshot.bytes);
    const std::optional<ListScan> list = text ? scan(text->body) : std::nullopt;
    if (!list) return {};
    std::vector<RecentDocument> documents;
    for (const BookmarkEntry& bookmark : list->bookmarks) {
        const std::optional<QByteArray> path = localPathFromFileUri(bookmark.href.toUtf8());
        if (!path) continue;
        for (const ApplicationEntry& entry : bookmark.entries) {
            if (entry.name == applicationName_) {
                documents.push_back({*path, QFile::decodeName(*path), parseTimestamp(entry.modified)});
            }
        }
    }
    std::stable_sort(documents.begin(), documents.end(),
                     [](const RecentDocument& a, const RecentDocument& b) { return a.modified > b.modified; });
    return documents;
}

}  // namespace desktop
