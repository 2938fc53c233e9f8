// The recently-used.xbel writer against files other programs wrote.
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include "OtherProgramsXbel.h"
#include "desktop/RecentDocuments.h"

namespace {

// A canonical text of an element: name, sorted attributes, children, text.
QString canonical(const QDomElement& element, const QStringList& ignoredAttributes = {}) {
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr attribute = map.item(i).toAttr();
        if (!ignoredAttributes.contains(attribute.name())) attributes << attribute.name() + "=" + attribute.value();
    }
    attributes.sort();
    QString text = "<" + element.tagName() + " " + attributes.join(' ') + ">";
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement()) text += canonical(child.toElement(), ignoredAttributes);
        if (child.isText()) text += child.toText().data().trimmed();
    }
    return text + "</" + element.tagName() + ">";
}

QDomElement bookmarkFor(const QDomDocument& document, const QString& href) {
    for (QDomElement bookmark = document.documentElement().firstChildElement("bookmark"); !bookmark.isNull();
         bookmark = bookmark.nextSiblingElement("bookmark")) {
        if (bookmark.attribute("href") == href) return bookmark;
    }
    return {};
}

QDomDocument read(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDomDocument document;
    document.setContent(file.readAll());
    return document;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `text` without the one bookmark element whose href is `href`, and the
// line it stands on.
QString withoutBookmark(QString text, const QString& href) {
    const qsizetype start = text.indexOf("<bookmark href=\"" + href + "\"");
    if (start < 0) return text;
    const qsizetype lineStart = text.lastIndexOf('\n', start) + 1;
    const qsizetype end = text.indexOf("</bookmark>", start) + QString("</bookmark>\n").size();
    return text.remove(lineStart, end - lineStart);
}

// The attribute `name` of our application's entry for `href`.
QString ourAttribute(const QString& xbelPath, const QString& href, const QString& name) {
    const QDomElement applications = bookmarkFor(read(xbelPath), href)
                                         .firstChildElement("info")
                                         .firstChildElement("metadata")
                                         .firstChildElement("bookmark:applications");
    for (QDomElement application = applications.firstChildElement("bookmark:application"); !application.isNull();
         application = application.nextSiblingElement("bookmark:application")) {
        if (application.attribute("name") == "SVD Browser") return application.attribute(name);
    }
    return {};
}

// Another program's list with one entry of ours counted `count` times.
QByteArray listWithOurCount(const QByteArray& count) { return QByteArray(ourEntryCounted).replace("COUNT", count); }

// What a program that does not lock does: read, add its bookmark, write
// beside and rename over.
void addForeignBookmark(const QString& xbelPath, const QString& href) {
    QDomDocument document = read(xbelPath);
    QDomElement bookmark = document.createElement("bookmark");
    bookmark.setAttribute("href", href);
    document.documentElement().appendChild(bookmark);
    QFile file(xbelPath + ".other");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(document.toByteArray(2));
    file.close();
    QVERIFY(std::rename(QFile::encodeName(xbelPath + ".other").constData(), QFile::encodeName(xbelPath).constData()) ==
            0);
}

constexpr auto svdType = "application/x-roland-svd";

}  // namespace

class RecentDocumentsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path_;

    desktop::RecentDocuments list() const { return {path_, "SVD Browser", "svd-browser %u"}; }

private slots:
    void init() {
        path_ = dir_.filePath("data/recently-used.xbel");
        QFile::remove(path_);
    }

    void addsOneBookmarkAndKeepsEveryOtherProgramsEntries() {
        QDir().mkpath(dir_.filePath("data"));
        write(path_, otherPrograms);
        const QDomDocument before = read(path_);
        QVERIFY(list().noteNewRecentDocument("/home/user/Music/live/ballad.svd", "application/x-roland-svd"));
        const QDomDocument after = read(path_);
        QCOMPARE(after.documentElement().elementsByTagName("bookmark").count(), 3);
        const QString notes = "file:///home/user/Documents/notes%20%C3%A4.txt";
        QCOMPARE(canonical(bookmarkFor(after, notes)), canonical(bookmarkFor(before, notes)));
        QCOMPARE(canonical(bookmarkFor(after, "file:///home/user/Music/show.svd")),
                 canonical(bookmarkFor(before, "file:///home/user/Music/show.svd")));
        QCOMPARE(after.documentElement().attribute("xmlns:bookmark"),
                 QString("http://www.freedesktop.org/standards/desktop-bookmarks"));

        const QDomElement ours = bookmarkFor(after, "file:///home/user/Music/live/ballad.svd");
        QVERIFY(!ours.isNull());
        QVERIFY(!ours.attribute("added").isEmpty());
        const QDomElement metadata = ours.firstChildElement("info").firstChildElement("metadata");
        QCOMPARE(metadata.attribute("owner"), QString("http://freedesktop.org"));
        QCOMPARE(metadata.firstChildElement("mime:mime-type").attribute("type"), QString("application/x-roland-svd"));
        const QDomElement application =
            metadata.firstChildElement("bookmark:applications").firstChildElement("bookmark:application");
        QCOMPARE(application.attribute("name"), QString("SVD Browser"));
        QCOMPARE(application.attribute("exec"), QString("'svd-browser %u'"));
        QCOMPARE(application.attribute("count"), QString("1"));
    }

    void aFileAnotherProgramListedGetsOurApplicationBesideItsOwn() {
        QDir().mkpath(dir_.filePath("data"));
        write(path_, otherPrograms);
        QVERIFY(list().noteNewRecentDocument("/home/user/Music/show.svd", "application/x-roland-svd"));
        QVERIFY(list().noteNewRecentDocument("/home/user/Music/show.svd", "application/x-roland-svd"));
        const QDomDocument after = read(path_);
        QCOMPARE(after.documentElement().elementsByTagName("bookmark").count(), 2);
        const QDomElement applications = bookmarkFor(after, "file:///home/user/Music/show.svd")
                                             .firstChildElement("info")
                                             .firstChildElement("metadata")
                                             .firstChildElement("bookmark:applications");
        const QDomNodeList entries = applications.elementsByTagName("bookmark:application");
        QCOMPARE(entries.count(), 2);
        QCOMPARE(entries.at(0).toElement().attribute("name"), QString("Files"));
        QCOMPARE(entries.at(0).toElement().attribute("count"), QString("1"));
        QCOMPARE(entries.at(1).toElement().attribute("name"), QString("SVD Browser"));
        QCOMPARE(entries.at(1).toElement().attribute("count"), QString("2"));
    }

    void startsAListWhereThereIsNoneOrAnEmptyOne() {
        QVERIFY(list().noteNewRecentDocument("/tmp/a.svd", "application/x-roland-svd"));  // folder made too
        QCOMPARE(read(path_).documentElement().elementsByTagName("bookmark").count(), 1);
        write(path_, "  \n");
        QVERIFY(list().noteNewRecentDocument("/tmp/b.svd", "application/x-roland-svd"));
        QCOMPARE(read(path_).documentElement().elementsByTagName("bookmark").count(), 1);
        // A list that closes itself and declares none of the namespaces.
        write(path_, "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\"/>\n");
        QVERIFY(list().noteNewRecentDocument("/tmp/c.svd", svdType));
        QCOMPARE(read(path_).documentElement().elementsByTagName("bookmark").count(), 1);
        QCOMPARE(ourAttribute(path_, "file:///tmp/c.svd", "count"), QString("1"));
        QCOMPARE(list().recentDocuments().size(), 1U);  // read back with its namespaces
    }

    void leavesWhatItCannotParseExactlyAsItIs() {
        QDir().mkpath(dir_.filePath("data"));
        const QByteArray damaged[] = {
            QByteArray(otherPrograms).left(900),
            "<?xml version=\"1.0\"?><notxbel><bookmark href=\"file:///x\"/></notxbel>",
            QByteArray("\x00\x01\x02garbage", 10),
        };
        for (const QByteArray& bytes : damaged) {
            write(path_, bytes);
            QVERIFY(!list().noteNewRecentDocument("/tmp/a.svd", "application/x-roland-svd"));
            QFile file(path_);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
            QVERIFY(list().recentDocuments().empty());
        }
    }

    void keepsEveryByteOfOtherProgramsEntries() {
        QDir().mkpath(dir_.filePath("data"));
        write(path_, otherPrograms);
        QVERIFY(list().noteNewRecentDocument("/home/user/Music/live/ballad.svd", svdType));
        // Our bookmark is the only change: layout, entity references and all else as written.
        QCOMPARE(withoutBookmark(QString::fromUtf8(bytesOf(path_)), "file:///home/user/Music/live/ballad.svd"),
                 QString::fromUtf8(otherPrograms));

        // A bookmark of another program gets our application and new times, nothing else.
        QVERIFY(list().noteNewRecentDocument("/home/user/Music/show.svd", svdType));
        const QByteArray after = bytesOf(path_);
        QVERIFY(
            after.contains("<bookmark:application name=\"Files\" exec=\"&apos;nautilus %u&apos;\" "
                           "modified=\"2026-12-02T08:00:00.000000Z\" count=\"1\"/>"));
        QVERIFY(after.contains("<mime:mime-type type=\"application/octet-stream\"/>"));
        const QByteArray notes = QByteArray(otherPrograms)
                                     .mid(QByteArray(otherPrograms).indexOf("  <bookmark"),
                                          QByteArray(otherPrograms).indexOf("</bookmark>") + 11 -
                                              QByteArray(otherPrograms).indexOf("  <bookmark"));
        QVERIFY(after.contains(notes));
        QCOMPARE(ourAttribute(path_, "file:///home/user/Music/show.svd", "count"), QString("1"));
    }

    // Lists in another encoding are written back in it, or not at all.
    void writesAListInItsOwnEncodingOrLeavesIt_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("encoding");  // empty: cannot be written faithfully
        const QByteArray latin1List =
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
            "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\""
            " xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <bookmark href=\"file:///home/user/caf%E9.txt\" added=\"2026-12-01T10:00:00Z\">\n"
            "    <title>Caf\xe9 &amp; th\xe9 &#x263A; &lt;ok&gt;</title>\n"
            "  </bookmark>\n"
            "</xbel>\n";
        QTest::newRow("ISO-8859-1") << latin1List << "ISO-8859-1";
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-16 with a byte order mark")
            << QByteArray(
                   utf16.encode(QString::fromUtf8(otherPrograms).replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\"")))
            << "UTF-16";
        QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xef\xbb\xbf") + otherPrograms << "UTF-8";
        QTest::newRow("an entity the list declares")
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE xbel [<!ENTITY me \"Jo &amp; Ann, who wrote at length\">]>\n"
                   "<xbel version=\"1.0\">\n  <bookmark href=\"file:///x\">\n    <title>&me; wrote</title>\n"
                   "  </bookmark>\n</xbel>\n")
            << "UTF-8";
        QTest::newRow("an encoding we cannot write")
            << QByteArray(latin1List).replace("ISO-8859-1", "windows-1252") << QString();
        QTest::newRow("declared UTF-8, holds Latin-1")
            << QByteArray(latin1List).replace("ISO-8859-1", "UTF-8") << QString();
    }
    void writesAListInItsOwnEncodingOrLeavesIt() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, encoding);
        QDir().mkpath(dir_.filePath("data"));
        write(path_, bytes);
        const bool noted = list().noteNewRecentDocument("/tmp/b.svd", svdType);
        const QByteArray after = bytesOf(path_);
        if (encoding.isEmpty()) {
            QVERIFY(!noted);
            QCOMPARE(after, bytes);
            return;
        }
        QVERIFY(noted);
        QStringDecoder decoder(encoding.toLatin1().constData(), QStringConverter::Flag::ConvertInitialBom);
        const QString before = decoder.decode(bytes);
        QStringDecoder again(encoding.toLatin1().constData(), QStringConverter::Flag::ConvertInitialBom);
        const QString text = again.decode(after);
        QVERIFY(!again.hasError());
        QCOMPARE(withoutBookmark(text, "file:///tmp/b.svd"), before);
        // Every reader, honouring the declared encoding, sees both.
        QDomDocument document;
        QVERIFY(document.setContent(after));
        QCOMPARE(document.documentElement().elementsByTagName("bookmark").count(),
                 QDomDocument(read(path_)).documentElement().elementsByTagName("bookmark").count());
        QVERIFY(!bookmarkFor(document, "file:///tmp/b.svd").isNull());
        QCOMPARE(list().recentDocuments().size(), 1U);
    }

    void countsSaturateAtTheLargestInteger_data() {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<QString>("next");
        QTest::newRow("ordinary") << QByteArray("4") << "5";
        QTest::newRow("one below the largest") << QByteArray("2147483646") << "2147483647";
        QTest::newRow("the largest") << QByteArray("2147483647") << "2147483647";
        QTest::newRow("beyond it") << QByteArray("99999999999") << "2147483647";
        QTest::newRow("negative") << QByteArray("-3") << "1";
        QTest::newRow("not a number") << QByteArray("many") << "1";
    }
    void countsSaturateAtTheLargestInteger() {
        QFETCH(QByteArray, count);
        QFETCH(QString, next);
        QDir().mkpath(dir_.filePath("data"));
        write(path_, listWithOurCount(count));
        QVERIFY(list().noteNewRecentDocument("/tmp/a.svd", svdType));
        QCOMPARE(ourAttribute(path_, "file:///tmp/a.svd", "count"), next);
    }

    // A file that cannot be written whole (here: a file size limit, as a
    // full disk does) leaves the old list byte for byte and no debris.
    void aFailedWriteLeavesTheOldListAsItWas() {
        QDir().mkpath(dir_.filePath("data"));
        write(path_, otherPrograms);
        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = saved;
        tight.rlim_cur = 1024;  // the list is 1.6 KB: the write comes up short
        QVERIFY(setrlimit(RLIMIT_FSIZE, &tight) == 0);
        const bool noted = list().noteNewRecentDocument("/home/user/Music/live/ballad.svd", svdType);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(!noted);
        QCOMPARE(bytesOf(path_), QByteArray(otherPrograms));
        QCOMPARE(QDir(dir_.filePath("data")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"recently-used.xbel"});
        // And the next note, with room again, succeeds.
        QVERIFY(list().noteNewRecentDocument("/home/user/Music/live/ballad.svd", svdType));
    }

    // The same on a really full disk: a tiny tmpfs, where the new list fits only in part.
    void aFullDiskLeavesTheOldListAsItWas() {
        const QString mountPoint = dir_.filePath("tiny");
        QDir().mkpath(mountPoint);
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=12k", "tmpfs", mountPoint}) != 0) {
            QSKIP("cannot mount a tmpfs here (needs root)");
        }
        const QString xbel = mountPoint + "/recently-used.xbel";
        QByteArray bytes(otherPrograms);
        QByteArray padding;  // to 6 KB: two of the three pages
        for (int i = 0; i < 70; ++i) {
            padding +=
                "  <bookmark href=\"file:///tmp/pad" + QByteArray::number(i) + "\" added=\"2026-12-01T10:00:00Z\"/>\n";
        }
        bytes.replace("</xbel>", padding + "</xbel>");
        write(xbel, bytes);
        const bool noted = desktop::RecentDocuments(xbel, "SVD Browser", "svd-browser %u")
                               .noteNewRecentDocument("/home/user/Music/live/ballad.svd", svdType);
        const QByteArray after = bytesOf(xbel);
        const QStringList entries = QDir(mountPoint).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QProcess::execute("umount", {mountPoint});
        QVERIFY(!noted);
        QCOMPARE(after, bytes);
        QCOMPARE(entries, QStringList{"recently-used.xbel"});
    }

    void aFifoOrLinkInPlaceOfTheListIsLeftAlone() {
        QDir().mkpath(dir_.filePath("data"));
        QVERIFY(mkfifo(QFile::encodeName(path_).constData(), 0600) == 0);
        QVERIFY(!list().noteNewRecentDocument("/tmp/a.svd", svdType));  // without hanging
        QVERIFY(list().recentDocuments().empty());
        QVERIFY(QFileInfo(path_).isFile() == false && QFileInfo::exists(path_));
        QFile::remove(path_);

        write(dir_.filePath("data/real.xbel"), otherPrograms);
        QVERIFY(QFile::link(dir_.filePath("data/real.xbel"), path_));
        QVERIFY(!list().noteNewRecentDocument("/tmp/a.svd", svdType));
        QVERIFY(QFileInfo(path_).isSymLink());
        QCOMPARE(bytesOf(dir_.filePath("data/real.xbel")), QByteArray(otherPrograms));
        QFile::remove(path_);
    }

    void namesThatAreNotUtf8AreKeptAsBytes() {
        const QByteArray name("/home/user/caf\xe9 \xff.svd");
        QVERIFY(list().noteRecentFile(name, svdType));
        QVERIFY(bytesOf(path_).contains("file:///home/user/caf%E9%20%FF.svd"));
        const auto documents = list().recentDocuments();
        QCOMPARE(documents.size(), 1U);
        QCOMPARE(documents[0].localPath, name);
        // Noted again, the same entry is counted, not a second one added.
        QVERIFY(list().noteRecentFile(name, svdType));
        QCOMPARE(list().recentDocuments().size(), 1U);
        QCOMPARE(ourAttribute(path_, "file:///home/user/caf%E9%20%FF.svd", "count"), QString("2"));
    }

    // Another program replaces the list between our read and our rename:
    // its version is merged again, and nothing of it is lost.
    void aListReplacedMeanwhileIsMergedAgain_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("renamed over") << false;
        QTest::newRow("rewritten in place") << true;
    }
    void aListReplacedMeanwhileIsMergedAgain() {
        QFETCH(bool, inPlace);
        QDir().mkpath(dir_.filePath("data"));
        write(path_, otherPrograms);
        desktop::RecentDocuments ours = list();
        ours.setBeforeReplace([this, inPlace] {
            if (inPlace) {
                QByteArray bytes(otherPrograms);
                bytes.replace("</xbel>", "  <bookmark href=\"file:///meanwhile\"/>\n</xbel>");
                write(path_, bytes);
            } else {
                addForeignBookmark(path_, "file:///meanwhile");
            }
        });
        QVERIFY(ours.noteNewRecentDocument("/tmp/ours.svd", svdType));
        const QDomDocument after = read(path_);
        QVERIFY(!bookmarkFor(after, "file:///meanwhile").isNull());
        QVERIFY(!bookmarkFor(after, "file:///tmp/ours.svd").isNull());
        QVERIFY(!bookmarkFor(after, "file:///home/user/Music/show.svd").isNull());
    }

    // Two instances of ours noting at once lose nothing.
    void twoWritersAtOnceLoseNothing() {
        QDir().mkpath(dir_.filePath("data"));
        write(path_, otherPrograms);
        constexpr int perWriter = 60;
        QProcess writers[2];
        for (int i = 0; i < 2; ++i) {
            writers[i].start(QCoreApplication::applicationFilePath(),
                             {"--note-many", path_, QString("/tmp/writer%1-").arg(i), QString::number(perWriter)});
        }
        for (QProcess& writer : writers) {
            QVERIFY(writer.waitForFinished(60000));
            QCOMPARE(writer.exitCode(), 0);
        }
        const QDomDocument after = read(path_);
        QCOMPARE(after.documentElement().elementsByTagName("bookmark").count(), 2 + 2 * perWriter);
        QCOMPARE(list().recentDocuments().size(), static_cast<size_t>(2 * perWriter));
    }

    void listsThisApplicationsFilesNewestFirst() {
        QDir().mkpath(dir_.filePath("data"));
        write(path_, otherPrograms);
        QVERIFY(list().noteNewRecentDocument("/tmp/older.svd", "application/x-roland-svd"));
        QTest::qWait(5);
        QVERIFY(list().noteNewRecentDocument("/tmp/newer.SVD", "application/x-roland-svd"));
        const auto documents = list().recentDocuments();
        QCOMPARE(documents.size(), 2U);
        QCOMPARE(documents[0].path, QString("/tmp/newer.SVD"));
        QCOMPARE(documents[1].path, QString("/tmp/older.svd"));
        QVERIFY(documents[0].modified > documents[1].modified);
    }
};

// With "--note-many LIST PREFIX COUNT": one of the writers of
// twoWritersAtOnceLoseNothing, noting COUNT files; the tests otherwise.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 5 && arguments[1] == "--note-many") {
        desktop::RecentDocuments writer(arguments[2], "SVD Browser", "svd-browser %u");
        writer.setLockTimeout(std::chrono::seconds(30));
        for (int i = 0; i < arguments[4].toInt(); ++i) {
            if (!writer.noteNewRecentDocument(arguments[3] + QString::number(i) + ".svd", svdType)) return 1;
        }
        return 0;
    }
    RecentDocumentsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "RecentDocumentsTest.moc"
