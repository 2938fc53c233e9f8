// The recently-used.xbel writer against files other programs wrote, GLib's
// own bookmark API among them.
#include <QCoreApplication>
#include <QDateTime>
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
#include <sys/wait.h>
#include <unistd.h>

#include "OtherProgramsXbel.h"
#include "desktop/RecentDocuments.h"

// GLib after Qt.
#include <glib.h>

namespace {

// A canonical text of an element: name, sorted attributes (times as times),
// children, text.
QString canonical(const QDomElement& element, const QStringList& ignoredAttributes = {}) {
    // The DOM's attribute map promises no order, so the pairs go into a list that can be sorted;
    // two elements differing just in attribute order then give the same text.
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr attribute = map.item(i).toAttr();
        // The same list goes down the recursion, so a name ignored here is ignored at every depth.
        if (ignoredAttributes.contains(attribute.name())) continue;
        // A time as a time: GLib writes "…:00Z" for "…:00.000000Z".
        const bool time = QStringList{"added", "modified", "visited"}.contains(attribute.name());
        // Times are compared to the millisecond: "10:00:00.000001Z" and "10:00:00Z" both come out
        // as "10:00:00.000Z".
        attributes << attribute.name() + "=" +
                          (time ? QDateTime::fromString(attribute.value(), Qt::ISODateWithMs).toString(Qt::ISODateWithMs)
                                : attribute.value());
    }
    attributes.sort();
    QString text = "<" + element.tagName() + " " + attributes.join(' ') + ">";
    // Children keep their document order, so swapped elements do count as a difference.
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement()) text += canonical(child.toElement(), ignoredAttributes);
        // Trimming drops the indentation between elements, which would otherwise make every
        // reformatted list look changed.
        if (child.isText()) text += child.toText().data().trimmed();
    }
    return text + "</" + element.tagName() + ">";
}

// Compares `href` as written, so the caller must pass it with the same percent escapes as the
// list. The first match wins. With no match, or a document without a root, the result is a null
// element; firstChildElement() on that is null again, so callers can chain lookups without checks.
QDomElement bookmarkFor(const QDomDocument& document, const QString& href) {
    for (QDomElement bookmark = document.documentElement().firstChildElement("bookmark"); !bookmark.isNull();
         bookmark = bookmark.nextSiblingElement("bookmark")) {
        if (bookmark.attribute("href") == href) return bookmark;
    }
    return {};
}

// Reports no failure itself: a missing file gives a document without a root, in which lookups find
// nothing and counts are 0. The parse leaves namespaces alone, so tag names keep their prefix and
// are looked up as "mime:mime-type".
QDomDocument read(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDomDocument document;
    document.setContent(file.readAll());
    return document;
}

// Truncates and refills the file already there, which makes it the "rewritten in place" case as
// well as the setup of most lists. The folder must exist. A failing QVERIFY returns from this
// helper alone: the test is marked as failed, but its body runs on.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An unreadable file gives empty bytes, so a comparison with the expected, non-empty content also
// fails if the list has vanished.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The attribute `name` of our application's entry for `href`.
QString ourAttribute(const QString& xbelPath, const QString& href, const QString& name) {
    // Looks in the first metadata element of the bookmark. A missing file, bookmark or application
    // ends in an empty string, which no expected count equals.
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
    QDomDocument entry;
    // Parsed without namespace processing, because the fragment uses the prefixes bookmark: and
    // mime: without declaring them; the root of the list it goes into does that.
    entry.setContent(QString(foreignBookmark).arg(href).toUtf8(), false);
    // A node belongs to the document that made it, so a deep copy is imported before it is
    // appended.
    document.documentElement().appendChild(document.importNode(entry.documentElement(), true));
    QFile file(xbelPath + ".other");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(document.toByteArray(2));
    // Closed before the rename, so that all bytes are written out before the file becomes the
    // list.
    file.close();
    // The rename puts a different file under the list's name, where write() would have changed the
    // contents of the same one.
    QVERIFY(std::rename(QFile::encodeName(xbelPath + ".other").constData(), QFile::encodeName(xbelPath).constData()) ==
            0);
}

constexpr auto svdType = "application/x-roland-svd";

// A string GLib hands over, as Qt text; GLib's copy is freed.
QString taken(gchar* text) {
    // fromUtf8() copies, so the original can go at once. A null from a failed GLib call gives an
    // empty text, and g_free() accepts null.
    const QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

}  // namespace

// QTest runs the private slots as tests and calls init() before each, and before each row of a
// test with data. They all share one temporary folder, and init() clears just the list itself, so
// other files a test leaves in "data" are seen by the tests after it.
class RecentDocumentsTest : public QObject {
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir dir_;
    QString path_;

    // Makes a new object on each call, so consecutive notes in a test share nothing but the file
    // on disk. A test that must configure the object, as with setBeforeReplace(), keeps one in a
    // variable.
    desktop::RecentDocuments list() const { return {path_, "SVD Browser", "svd-browser %u"}; }

private slots:
    void init() {
        path_ = dir_.filePath("data/recently-used.xbel");
        // The result is not checked, since the list is usually missing at the first test. A link
        // is removed itself, not the file it points to.
        QFile::remove(path_);
    }

    void addsOneBookmarkAndKeepsEveryOtherProgramsEntries() {
        QDir().mkpath(dir_.filePath("data"));
        write(path_, otherPrograms);
        // The expected state is read from the file too, so both sides of the comparisons went
        // through the same parser.
        const QDomDocument before = read(path_);
        QVERIFY(list().noteNewRecentDocument("/home/user/Music/live/ballad.svd", "application/x-roland-svd"));
        const QDomDocument after = read(path_);
        // Two bookmarks of other programs and the new one.
        QCOMPARE(after.documentElement().elementsByTagName("bookmark").count(), 3);
        const QString notes = "file:///home/user/Documents/notes%20%C3%A4.txt";
        QCOMPARE(canonical(bookmarkFor(after, notes)), canonical(bookmarkFor(before, notes)));
        QCOMPARE(canonical(bookmarkFor(after, "file:///home/user/Music/show.svd")),
                 canonical(bookmarkFor(before, "file:///home/user/Music/show.svd")));
        // Without this declaration on the root, the bookmark: prefixes below it would be unbound
        // and the list unreadable to namespace-aware parsers.
        QCOMPARE(after.documentElement().attribute("xmlns:bookmark"),
                 QString("http://www.freedesktop.org/standards/desktop-bookmarks"));

        const QDomElement ours = bookmarkFor(after, "file:///home/user/Music/live/ballad.svd");
        QVERIFY(!ours.isNull());
        // The time is that of the run, so it can only be checked for being there.
        QVERIFY(!ours.attribute("added").isEmpty());
        const QDomElement metadata = ours.firstChildElement("info").firstChildElement("metadata");
        QCOMPARE(metadata.attribute("owner"), QString("http://freedesktop.org"));
        QCOMPARE(metadata.firstChildElement("mime:mime-type").attribute("type"), QString("application/x-roland-svd"));
        const QDomElement application =
            metadata.firstChildElement("bookmark:applications").firstChildElement("bookmark:application");
        QCOMPARE(application.attribute("name"), QString("SVD Browser"));
        // The list holds the command in single quotes, with %u still in place; the DOM has already
        // turned &apos; back into a quote.
        QCOMPARE(application.attribute("exec"), QString("'svd-browser %u'"));
        QCOMPARE(application.attribute("count"), QString("1"));
    }

    // The file is already listed by "Files" with count 1. Two notes must add no bookmark, so there
    // are still 2, and must add one application whose count goes from 1 to 2, while the count of
    // "Files" stays 1.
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
        // elementsByTagName() returns document order, so index 0 is the application that was there
        // first and index 1 the one appended.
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
        // Blank space alone counts as an empty list, not as a damaged one. The rewrite also
        // discards the bookmark of a.svd, which is why the count below is 1 again and not 2.
        write(path_, "  \n");
        QVERIFY(list().noteNewRecentDocument("/tmp/b.svd", "application/x-roland-svd"));
        QCOMPARE(read(path_).documentElement().elementsByTagName("bookmark").count(), 1);
        // A list that closes itself and declares none of the namespaces.
        write(path_, "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\"/>\n");
        QVERIFY(list().noteNewRecentDocument("/tmp/c.svd", svdType));
        QCOMPARE(read(path_).documentElement().elementsByTagName("bookmark").count(), 1);
        QCOMPARE(ourAttribute(path_, "file:///tmp/c.svd", "count"), QString("1"));
        // Reading back proves more than the DOM checks above, which match prefixed names as plain
        // text whether or not the prefixes are declared.
        QCOMPARE(list().recentDocuments().size(), 1U);  // read back with its namespaces
    }

    // A list GLib cannot read is left byte for byte: damaged, not a list,
    // in another encoding than UTF-8, with entities of its own, with
    // metadata of another owner that GLib does not know.
    void leavesWhatGLibCannotReadExactlyAsItIs_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The raw byte E9 is é in ISO-8859-1. In UTF-8 it would open a sequence of three bytes,
        // which the blank after it cannot continue; the row that only swaps the declared encoding
        // relies on this.
        const QByteArray latin1List =
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
            "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\""
            " xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <bookmark href=\"file:///home/user/caf%E9.txt\" added=\"2026-12-01T10:00:00Z\">\n"
            "    <title>Caf\xe9 &amp; th\xe9 &#x263A; &lt;ok&gt;</title>\n"
            "  </bookmark>\n"
            "</xbel>\n";
        // The first 900 bytes of about 1.6 KB, so the root element is never closed.
        QTest::newRow("cut short") << QByteArray(otherPrograms).left(900);
        // Well-formed XML, refused for its root element alone.
        QTest::newRow("not a list") << QByteArray(
            "<?xml version=\"1.0\"?><notxbel><bookmark href=\"file:///x\"/></notxbel>");
        // The length is given because the first byte is zero, where a C string would end: 3
        // control bytes and 7 letters make 10.
        QTest::newRow("garbage") << QByteArray("\x00\x01\x02garbage", 10);
        QTest::newRow("ISO-8859-1") << latin1List;
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        // The declaration is changed along with the bytes, so this list is consistent in itself
        // and the encoding is the sole reason to refuse it. QByteArray() forces the conversion,
        // which encode() only prepares.
        QTest::newRow("UTF-16 with a byte order mark") << QByteArray(
            utf16.encode(QString::fromUtf8(otherPrograms).replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\"")));
        QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xef\xbb\xbf") + otherPrograms;
        // The title uses &me;, which has a meaning only through the DOCTYPE above it.
        QTest::newRow("an entity the list declares") << QByteArray(
            "<?xml version=\"1.0\"?>\n<!DOCTYPE xbel [<!ENTITY me \"Jo &amp; Ann, who wrote at length\">]>\n"
            "<xbel version=\"1.0\">\n  <bookmark href=\"file:///x\">\n    <title>&me; wrote</title>\n"
            "  </bookmark>\n</xbel>\n");
        QTest::newRow("declared UTF-8, holds Latin-1") << QByteArray(latin1List).replace("ISO-8859-1", "UTF-8");
        QTest::newRow("metadata of another owner") << QByteArray(otherOwnersMetadata);
    }
    // Refusing has three parts: the note returns false, the bytes stay the same, and reading gives
    // an empty result instead of a partial one.
    void leavesWhatGLibCannotReadExactlyAsItIs() {
        QFETCH(QByteArray, bytes);
        QDir().mkpath(dir_.filePath("data"));
        write(path_, bytes);
        QVERIFY(!list().noteNewRecentDocument("/tmp/a.svd", svdType));
        QCOMPARE(bytesOf(path_), bytes);
        QVERIFY(list().recentDocuments().empty());
    }

    // Every entry of other programs keeps its data; only GLib's layout
    // (indentation, times without fraction) differs from the list read.
    void keepsEveryOtherProgramsEntryWithItsData() {
        QDir().mkpath(dir_.filePath("data"));
        write(path_, otherPrograms);
        const QDomDocument before = read(path_);
        QVERIFY(list().noteNewRecentDocument("/home/user/Music/live/ballad.svd", svdType));
        const QString notes = "file:///home/user/Documents/notes%20%C3%A4.txt";
        const QString show = "file:///home/user/Music/show.svd";
        for (const QString& href : {notes, show}) {
            QCOMPARE(canonical(bookmarkFor(read(path_), href)), canonical(bookmarkFor(before, href)));
        }
        // Literal texts show that escapes are neither lost nor doubled: "&amp;" written as
        // "&amp;amp;" would read back here as "Notes &amp; more".
        QCOMPARE(bookmarkFor(read(path_), notes).firstChildElement("title").text(), QString("Notes & more"));
        QCOMPARE(bookmarkFor(read(path_), notes).firstChildElement("desc").text(), QString("Café <draft>"));

        // A bookmark of another program gets our application and new times, nothing else.
        QVERIFY(list().noteNewRecentDocument("/home/user/Music/show.svd", svdType));
        const QDomDocument after = read(path_);
        QCOMPARE(canonical(bookmarkFor(after, notes)), canonical(bookmarkFor(before, notes)));
        // The bookmark as a whole now differs by its second application and its times, so from
        // here on its parts are compared one by one.
        const auto metadata = [&](const QDomDocument& document) {
            return bookmarkFor(document, show).firstChildElement("info").firstChildElement("metadata");
        };
        QCOMPARE(canonical(metadata(after).firstChildElement("mime:mime-type")),
                 canonical(metadata(before).firstChildElement("mime:mime-type")));
        const QDomNodeList applications = metadata(after).elementsByTagName("bookmark:application");
        QCOMPARE(applications.count(), 2);
        QCOMPARE(canonical(applications.at(0).toElement()),
                 canonical(metadata(before).elementsByTagName("bookmark:application").at(0).toElement()));
        // The time of adding stays that of the first program, though the file has just been noted
        // again. It appears without the fraction, as GLib writes a whole second.
        QCOMPARE(bookmarkFor(after, show).attribute("added"), QString("2026-12-02T08:00:00Z"));
        // The earlier note was for ballad.svd; counts belong to one bookmark, so this is the first
        // for show.svd.
        QCOMPARE(ourAttribute(path_, show, "count"), QString("1"));
    }

    // GLib reads what we write, and we keep what GLib writes.
    void glibReadsOurListAndWeKeepItsOwn() {
        QDir().mkpath(dir_.filePath("data"));
        // Must outlive the GLib calls below, which use its constData().
        const QByteArray xbel = QFile::encodeName(path_);
        const char* theirs = "file:///home/user/a%20b.txt";
        GBookmarkFile* written = g_bookmark_file_new();
        g_bookmark_file_set_title(written, theirs, "A & B");
        g_bookmark_file_set_mime_type(written, theirs, "text/plain");
        g_bookmark_file_add_group(written, theirs, "gedit");
        g_bookmark_file_set_is_private(written, theirs, TRUE);
        g_bookmark_file_add_application(written, theirs, "gedit", "gedit %u");
        // The second registration adds no entry but raises the count to 2, a value that a rewrite
        // starting over at 1 would not reproduce.
        g_bookmark_file_add_application(written, theirs, "gedit", "gedit %u");
        QVERIFY(g_bookmark_file_to_file(written, xbel.constData(), nullptr));
        g_bookmark_file_free(written);

        QVERIFY(list().noteNewRecentDocument("/home/user/caf\xc3\xa9.svd", svdType));
        // From here to the end of the test this name hides the helper read().
        GBookmarkFile* read = g_bookmark_file_new();
        QVERIFY(g_bookmark_file_load_from_file(read, xbel.constData(), nullptr));
        QCOMPARE(taken(g_bookmark_file_get_title(read, theirs, nullptr)), QString("A & B"));
        QCOMPARE(taken(g_bookmark_file_get_mime_type(read, theirs, nullptr)), QString("text/plain"));
        QVERIFY(g_bookmark_file_has_group(read, theirs, "gedit", nullptr));
        QVERIFY(g_bookmark_file_get_is_private(read, theirs, nullptr));
        guint count = 0;
        // Null for the command and the time means that only the count is asked for.
        QVERIFY(g_bookmark_file_get_application_info(read, theirs, "gedit", nullptr, &count, nullptr, nullptr));
        QCOMPARE(count, 2U);
        const char* ours = "file:///home/user/caf%C3%A9.svd";
        QCOMPARE(taken(g_bookmark_file_get_mime_type(read, ours, nullptr)), QString(svdType));
        char* exec = nullptr;
        GDateTime* stamp = nullptr;
        // The command is a copy to be freed here. The time still belongs to the GBookmarkFile, so
        // it must be used before that is freed.
        QVERIFY(g_bookmark_file_get_application_info(read, ours, "SVD Browser", &exec, &count, &stamp, nullptr));
        // GLib has removed the quotes around the stored command and put the bookmark's URI in
        // place of %u.
        QCOMPARE(QString::fromUtf8(exec), QString("svd-browser %1").arg(ours));  // %u expanded
        QCOMPARE(count, 1U);
        // A minute of tolerance, as the note and this check read the clock at different moments.
        QVERIFY(std::abs(g_date_time_to_unix(stamp) - QDateTime::currentSecsSinceEpoch()) < 60);
        g_free(exec);
        g_bookmark_file_free(read);
    }

    void countsSaturateAtTheLargestInteger_data() {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<QString>("next");
        QTest::newRow("ordinary") << QByteArray("4") << "5";
        QTest::newRow("one below the largest") << QByteArray("2147483646") << "2147483647";
        // 2147483647 is the largest 32-bit signed integer; one more would overflow, so the count
        // stays there.
        QTest::newRow("the largest") << QByteArray("2147483647") << "2147483647";
        // A count that makes no sense is taken as none, so this note is the first: -3 gives 1, not
        // -2.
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
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error that the writer can handle.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = saved;
        // Only the soft limit is lowered; the hard one stays, so the process may raise its limit
        // again afterwards.
        tight.rlim_cur = 1024;  // the list is 1.6 KB: the write comes up short
        QVERIFY(setrlimit(RLIMIT_FSIZE, &tight) == 0);
        const bool noted = list().noteNewRecentDocument("/home/user/Music/live/ballad.svd", svdType);
        // Limit and handler are restored before the result is checked, because a failing QVERIFY
        // returns at once and would leave both in force for the tests that follow. The result
        // waits in `noted` for that reason.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(!noted);
        QCOMPARE(bytesOf(path_), QByteArray(otherPrograms));
        // Hidden names are listed too, so a leftover temporary file shows whatever it is called.
        // The folder must hold nothing but the list here, so a test that leaves another file in
        // "data" has to run later.
        QCOMPARE(QDir(dir_.filePath("data")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"recently-used.xbel"});
        // And the next note, with room again, succeeds.
        QVERIFY(list().noteNewRecentDocument("/home/user/Music/live/ballad.svd", svdType));
    }

    // The same on a really full disk: a tiny tmpfs, where the new list fits only in part.
    void aFullDiskLeavesTheOldListAsItWas() {
        const QString mountPoint = dir_.filePath("tiny");
        QDir().mkpath(mountPoint);
        // execute() returns the exit code, or a negative number if mount cannot be started or
        // crashes; in each case the test is skipped, not failed.
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=12k", "tmpfs", mountPoint}) != 0) {
            QSKIP("cannot mount a tmpfs here (needs root)");
        }
        const QString xbel = mountPoint + "/recently-used.xbel";
        QByteArray bytes(otherPrograms);
        QByteArray padding;  // to 6 KB: two of the three pages
        // With the old list on two of the three pages, one page stays free, while the new list
        // needs at least two: its write begins and then runs out of room.
        for (int i = 0; i < 15; ++i) {
            padding += QString(foreignBookmark).arg("file:///tmp/pad" + QString::number(i)).toUtf8() + "\n";
        }
        bytes.replace("</xbel>", padding + "</xbel>");
        write(xbel, bytes);
        // Built directly, since list() is bound to path_ and this list lies on the small file
        // system.
        const bool noted = desktop::RecentDocuments(xbel, "SVD Browser", "svd-browser %u")
                               .noteNewRecentDocument("/home/user/Music/live/ballad.svd", svdType);
        // Content and folder are read before unmounting, and nothing is checked until after it: a
        // failing check returns at once and would leave the file system mounted inside the
        // temporary folder.
        const QByteArray after = bytesOf(xbel);
        const QStringList entries = QDir(mountPoint).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QProcess::execute("umount", {mountPoint});
        QVERIFY(!noted);
        QCOMPARE(after, bytes);
        QCOMPARE(entries, QStringList{"recently-used.xbel"});
    }

    void aFifoOrLinkInPlaceOfTheListIsLeftAlone() {
        QDir().mkpath(dir_.filePath("data"));
        // Opening a FIFO for reading normally blocks until a writer opens it, and none does here.
        // A plain open of the list would hang the test.
        QVERIFY(mkfifo(QFile::encodeName(path_).constData(), 0600) == 0);
        QVERIFY(!list().noteNewRecentDocument("/tmp/a.svd", svdType));  // without hanging
        QVERIFY(list().recentDocuments().empty());
        QVERIFY(QFileInfo(path_).isFile() == false && QFileInfo::exists(path_));
        QFile::remove(path_);

        write(dir_.filePath("data/real.xbel"), otherPrograms);
        QVERIFY(QFile::link(dir_.filePath("data/real.xbel"), path_));
        // Renaming a new list over the link would replace the link with a regular file and cut it
        // off from its target, so both the link and the target's bytes are checked.
        QVERIFY(!list().noteNewRecentDocument("/tmp/a.svd", svdType));
        QVERIFY(QFileInfo(path_).isSymLink());
        QCOMPARE(bytesOf(dir_.filePath("data/real.xbel")), QByteArray(otherPrograms));
        // Removes the link; real.xbel stays in the folder.
        QFile::remove(path_);
    }

    void namesThatAreNotUtf8AreKeptAsBytes() {
        // Neither E9 before a blank nor FF is valid UTF-8, so the name is passed as bytes; going
        // through QString would lose them. In the URI each becomes its own escape: E9 as %E9, the
        // blank as %20, FF as %FF.
        const QByteArray name("/home/user/caf\xe9 \xff.svd");
        QVERIFY(list().noteRecentFile(name, svdType));
        QVERIFY(bytesOf(path_).contains("file:///home/user/caf%E9%20%FF.svd"));
        const auto documents = list().recentDocuments();
        QCOMPARE(documents.size(), 1U);
        // The escapes decode to the very bytes noted, with no replacement characters.
        QCOMPARE(documents[0].localPath, name);
        // Noted again, the same entry is counted, not a second one added.
        QVERIFY(list().noteRecentFile(name, svdType));
        QCOMPARE(list().recentDocuments().size(), 1U);
        QCOMPARE(ourAttribute(path_, "file:///home/user/caf%E9%20%FF.svd", "count"), QString("2"));
    }

    // Another program replaces the list between our read and our rename:
    // its version is merged again, and nothing of it is lost.
    void aListReplacedMeanwhileIsMergedAgain_data() {
        // The two ways differ in what can be noticed: a rename puts another file in place, while a
        // rewrite keeps the same file and changes its content.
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
                bytes.replace("</xbel>", QString(foreignBookmark).arg("file:///meanwhile").toUtf8() + "\n</xbel>");
                write(path_, bytes);
            } else {
                addForeignBookmark(path_, "file:///meanwhile");
            }
        });
        QVERIFY(ours.noteNewRecentDocument("/tmp/ours.svd", svdType));
        const QDomDocument after = read(path_);
        // Three origins are checked: the entry that came in between, the one noted here, and one
        // that was there from the start.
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
        // This same executable is started again and main() takes its --note-many branch. Separate
        // processes are used, so that the writers share only the file. The prefixes /tmp/writer0-
        // and /tmp/writer1- keep their entries apart, so that the total can be counted.
        for (int i = 0; i < 2; ++i) {
            writers[i].start(QCoreApplication::applicationFilePath(),
                             {"--note-many", path_, QString("/tmp/writer%1-").arg(i), QString::number(perWriter)});
        }
        for (QProcess& writer : writers) {
            QVERIFY(writer.waitForFinished(60000));
            QCOMPARE(writer.exitCode(), 0);
        }
        const QDomDocument after = read(path_);
        // 2 + 2 * 60 = 122 bookmarks. The next check expects 120, as the two from other programs
        // do not name our application.
        QCOMPARE(after.documentElement().elementsByTagName("bookmark").count(), 2 + 2 * perWriter);
        QCOMPARE(list().recentDocuments().size(), static_cast<size_t>(2 * perWriter));
    }

    // A program that writes the list as GLib does, without a lock (read,
    // add its bookmark, write beside, rename over), loses none of its
    // entries while two of ours note files beside it: ours merge into the
    // list as it is just before they install theirs.
    void aWriterWithoutALockLosesNothingOfItsOwn() {
        QDir().mkpath(dir_.filePath("data"));
        write(path_, otherPrograms);
        constexpr int cycles = 300;
        // The child begins its cycles at once, so it is already rewriting the list while the two
        // writers start.
        const pid_t other = fork();
        if (other == 0) {
            // GLib only, and out by _exit: the child shares Qt's state but must not use it.
            const QByteArray xbel = QFile::encodeName(path_);
            int failures = 0;
            for (int i = 0; i < cycles; ++i) {
                GBookmarkFile* list = g_bookmark_file_new();
                const QByteArray uri = "file:///other/" + QByteArray::number(i) + ".txt";
                // A list caught half written would fail to load, so this also checks that ours
                // appears whole or not at all. Failures are counted and reported through the exit
                // status, as the child cannot use QVERIFY.
                if (!g_bookmark_file_load_from_file(list, xbel.constData(), nullptr)) ++failures;
                g_bookmark_file_set_mime_type(list, uri.constData(), "text/plain");
                g_bookmark_file_add_application(list, uri.constData(), "Other", "other %u");
                if (!g_bookmark_file_to_file(list, xbel.constData(), nullptr)) ++failures;
                g_bookmark_file_free(list);
            }
            // _exit() skips the exit handlers and buffered output that the child inherited from
            // the test process.
            _exit(failures == 0 ? 0 : 1);
        }
        // fork() returns -1 on failure, so this is checked in the parent only.
        QVERIFY(other > 0);
        QProcess writers[2];
        for (int i = 0; i < 2; ++i) {
            writers[i].start(QCoreApplication::applicationFilePath(),
                             {"--note-many", path_, QString("/tmp/writer%1-").arg(i), "100"});
        }
        for (QProcess& writer : writers) {
            QVERIFY(writer.waitForFinished(120000));
            // Ours may give up a note after its rounds of merging while the
            // other program keeps renaming over the list; they never crash.
            QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        }
        // The child exits with 0 only if each load and each save succeeded; waiting for it also
        // makes sure that its last save is done before the list is read.
        int status = 0;
        QCOMPARE(waitpid(other, &status, 0), other);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const QDomDocument after = read(path_);
        // Only the other program's 300 entries are checked. It may rename a list it loaded earlier
        // over one of our notes, so the number of ours that remain is not fixed.
        QStringList lost;
        for (int i = 0; i < cycles; ++i) {
            const QString href = QString("file:///other/%1.txt").arg(i);
            if (bookmarkFor(after, href).isNull()) lost << href;
        }
        QVERIFY2(lost.isEmpty(), qPrintable(QString("%1 of %2 lost: ").arg(lost.size()).arg(cycles) + lost.join(' ')));
    }

    void listsThisApplicationsFilesNewestFirst() {
        QDir().mkpath(dir_.filePath("data"));
        write(path_, otherPrograms);
        QVERIFY(list().noteNewRecentDocument("/tmp/older.svd", "application/x-roland-svd"));
        // Without the pause both notes could carry the same time, leaving their order open and the
        // strict comparison below false.
        QTest::qWait(5);
        QVERIFY(list().noteNewRecentDocument("/tmp/newer.SVD", "application/x-roland-svd"));
        const auto documents = list().recentDocuments();
        // show.svd from the other list is left out though it is an .svd file: what counts is that
        // our application is registered on the bookmark, not the name of the file.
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
    // Five counts the program's own name. Any other command line goes on to QTest, so its usual
    // options keep working. aWriterWithoutALockLosesNothingOfItsOwn starts this branch too.
    if (arguments.size() == 5 && arguments[1] == "--note-many") {
        desktop::RecentDocuments writer(arguments[2], "SVD Browser", "svd-browser %u");
        // Two writers compete for the lock during the whole run, so each is given time to wait for
        // the other.
        writer.setLockTimeout(std::chrono::seconds(30));
        for (int i = 0; i < arguments[4].toInt(); ++i) {
            // The number follows the prefix directly, so /tmp/writer0- gives /tmp/writer0-0.svd
            // first. The first refused note ends the run with 1; a test that allows refusals must
            // therefore not check the exit code.
            if (!writer.noteNewRecentDocument(arguments[3] + QString::number(i) + ".svd", svdType)) return 1;
        }
        return 0;
    }
    // Made only on this path, so a writer process creates no temporary folder of its own.
    RecentDocumentsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "RecentDocumentsTest.moc"
