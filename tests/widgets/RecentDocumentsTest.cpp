// The recently-used.xbel writer against files other programs wrote.
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

}  // namespace

class RecentDocumentsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path_;

    desktop::RecentDocuments list() const { return {path_, "SVD Browser", "'svd-browser %u'"}; }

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

QTEST_MAIN(RecentDocumentsTest)
#include "RecentDocumentsTest.moc"
