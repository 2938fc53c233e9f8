// What the empty window shows in place of the lists: the recent backups with
// their folders, when they were last opened and which model wrote them, and
// the ways to open one (Open…, Open Library). Every part is reached by Tab;
// Return on a recent backup opens it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QWidget>

#include <vector>

class QTreeWidget;

namespace app {

class StartPage : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QByteArray localPath;  // the file system's bytes
        QString path;          // for display
        QDateTime opened;
    };

    explicit StartPage(QWidget* parent = nullptr);

    // Lists `entries`, newest first as given; a file that has gone is listed
    // dimmed and cannot be opened.
    void setEntries(const std::vector<Entry>& entries);
    QTreeWidget* recentList() const { return recent_; }

signals:
    void openRequested();
    void libraryRequested();
    void recentChosen(const QByteArray& localPath);

private:
    QTreeWidget* recent_ = nullptr;
};

}  // namespace app
