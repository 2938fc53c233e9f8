#include "desktop/RecentDocuments.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace desktop {

namespace {

constexpr auto bookmarkNamespace = "http://www.freedesktop.org/standards/desktop-bookmarks";
constexpr auto mimeNamespace = "http://www.freedesktop.org/standards/shared-mime-info";

// As other programs write them: UTC with microseconds.
QString timestamp(const QDateTime& time) { return time.toUTC().toString("yyyy-MM-dd'T'HH:mm:ss.zzz'000Z'"); }

QDateTime parseTimestamp(const QString& text) {
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    return time.isValid() ? time : QDateTime::fromString(text, Qt::ISODate);
}

QDomElement childElement(const QDomElement& parent, const QString& tagName) {
    return parent.firstChildElement(tagName);
}

// The element `tagName` under `parent`, made when missing.
QDomElement ensureChild(QDomDocument& document, QDomElement parent, const QString& tagName) {
    QDomElement child = childElement(parent, tagName);
    if (child.isNull()) {
        child = document.createElement(tagName);
        parent.appendChild(child);
    }
    return child;
}

// The first child `tagName` of `parent` whose `attribute` is `value`, or null.
QDomElement childWithAttribute(const QDomElement& parent, const QString& tagName, const QString& attribute,
                               const QString& value) {
    for (QDomElement child = parent.firstChildElement(tagName); !child.isNull();
         child = child.nextSiblingElement(tagName)) {
        if (child.attribute(attribute) == value) return child;
    }
    return {};
}

QDomElement freedesktopMetadata(QDomDocument& document, QDomElement bookmark) {
    QDomElement info = ensureChild(document, bookmark, "info");
    if (QDomElement metadata = childWithAttribute(info, "metadata", "owner", "http://freedesktop.org");
        !metadata.isNull()) {
        return metadata;
    }
    QDomElement metadata = document.createElement("metadata");
    metadata.setAttribute("owner", "http://freedesktop.org");
    info.appendChild(metadata);
    return metadata;
}

QDomDocument emptyList() {
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction("xml", R"(version="1.0" encoding="UTF-8")"));
    QDomElement root = document.createElement("xbel");
    root.setAttribute("version", "1.0");
    root.setAttribute("xmlns:bookmark", bookmarkNamespace);
    root.setAttribute("xmlns:mime", mimeNamespace);
    document.appendChild(root);
    return document;
}

enum class Loaded { ok, missingOrEmpty, unreadable };

Loaded load(const QString& path, QDomDocument& document) {
    QFile file(path);
    if (!file.exists()) return Loaded::missingOrEmpty;
    if (!file.open(QIODevice::ReadOnly)) return Loaded::unreadable;
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty()) return Loaded::missingOrEmpty;
    // Namespace processing stays off, so prefixes and names are kept as written.
    if (!document.setContent(bytes) || document.documentElement().tagName() != "xbel") return Loaded::unreadable;
    return Loaded::ok;
}

}  // namespace

RecentDocuments::RecentDocuments(QString xbelPath, QString applicationName, QString exec)
    : xbelPath_(std::move(xbelPath)), applicationName_(std::move(applicationName)), exec_(std::move(exec)) {}

QString RecentDocuments::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/recently-used.xbel";
}

bool RecentDocuments::noteNewRecentDocument(const QString& path, const QString& mimeType) {
    QDomDocument document;
    switch (load(xbelPath_, document)) {
    case Loaded::unreadable: return false;  // never overwrite what we cannot read
    case Loaded::missingOrEmpty: document = emptyList(); break;
    case Loaded::ok: break;
    }
    QDomElement root = document.documentElement();
    if (!root.hasAttribute("xmlns:bookmark")) root.setAttribute("xmlns:bookmark", bookmarkNamespace);
    if (!root.hasAttribute("xmlns:mime")) root.setAttribute("xmlns:mime", mimeNamespace);

    const QString href = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    const QString now = timestamp(QDateTime::currentDateTimeUtc());
    QDomElement bookmark = childWithAttribute(root, "bookmark", "href", href);
    if (bookmark.isNull()) {
        bookmark = document.createElement("bookmark");
        bookmark.setAttribute("href", href);
        bookmark.setAttribute("added", now);
        root.appendChild(bookmark);
    }
    bookmark.setAttribute("modified", now);
    bookmark.setAttribute("visited", now);

    QDomElement metadata = freedesktopMetadata(document, bookmark);
    QDomElement mime = ensureChild(document, metadata, "mime:mime-type");
    mime.setAttribute("type", mimeType);
    QDomElement applications = ensureChild(document, metadata, "bookmark:applications");
    QDomElement application = childWithAttribute(applications, "bookmark:application", "name", applicationName_);
    if (application.isNull()) {
        application = document.createElement("bookmark:application");
        application.setAttribute("name", applicationName_);
        application.setAttribute("exec", exec_);
        application.setAttribute("count", 0);
        applications.appendChild(application);
    }
    application.setAttribute("modified", now);
    application.setAttribute("count", application.attribute("count").toInt() + 1);

    QDir().mkpath(QFileInfo(xbelPath_).absolutePath());
    QSaveFile file(xbelPath_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(document.toByteArray(2));
    return file.commit();
}

std::vector<RecentDocument> RecentDocuments::recentDocuments() const {
    QDomDocument document;
    if (load(xbelPath_, document) != Loaded::ok) return {};
    std::vector<RecentDocument> documents;
    const QDomElement root = document.documentElement();
    for (QDomElement bookmark = root.firstChildElement("bookmark"); !bookmark.isNull();
         bookmark = bookmark.nextSiblingElement("bookmark")) {
        const QUrl url(bookmark.attribute("href"));
        if (!url.isLocalFile()) continue;
        for (QDomElement metadata = childElement(bookmark, "info").firstChildElement("metadata"); !metadata.isNull();
             metadata = metadata.nextSiblingElement("metadata")) {
            for (QDomElement application =
                     childElement(metadata, "bookmark:applications").firstChildElement("bookmark:application");
                 !application.isNull(); application = application.nextSiblingElement("bookmark:application")) {
                if (application.attribute("name") == applicationName_) {
                    documents.push_back({url.toLocalFile(), parseTimestamp(application.attribute("modified"))});
                }
            }
        }
    }
    std::stable_sort(documents.begin(), documents.end(),
                     [](const RecentDocument& a, const RecentDocument& b) { return a.modified > b.modified; });
    return documents;
}

}  // namespace desktop
