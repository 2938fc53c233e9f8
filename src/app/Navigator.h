// Following the links of a window's lists: a row of a users table leads to
// that record in its own tab, a registration's or live set's part to the live
// set or tone it plays; Back and Forward (Alt+Left/Right, the mouse's side
// buttons, the toolbar) return through the jumps.
#pragma once

#include <QObject>

#include <cstdint>

#include "app/NavigationHistory.h"
#include "lists/Vocabulary.h"

class QAction;
class QMenu;
class QModelIndex;
class QTableView;

namespace gui {
class ListPage;
}

namespace app {

class DocumentWindow;

class Navigator : public QObject {
    Q_OBJECT
public:
    explicit Navigator(DocumentWindow* window);

    QAction* backAction() const { return back_; }
    QAction* forwardAction() const { return forward_; }
    // Go to Part (Ctrl+Return): the current cell's link in the shown table,
    // or the current user in a users table that has the focus.
    QAction* followAction() const { return follow_; }

    // Jumps to record `orderNr` of `kind`: its tab, the record selected and
    // in view, the table focused; says in the status bar when the search and
    // mode had to be cleared. Answers whether the record exists.
    bool goTo(svd::RecordKind kind, std::int64_t orderNr);
    void goBack();
    void goForward();
    // A new document: nothing to go back to.
    void clear();

    // The context menu of row `row` of `page`'s table: "Go to …" for each
    // part that leads to a record, then Copy.
    QMenu* rowMenu(gui::ListPage* page, int row, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Place here() const;
    void restore(const Place& place);
    void updateActions();
    void followUser(const QTableView* usersTable, svd::RecordKind userKind, const QModelIndex& index);
    void followCurrentPart(gui::ListPage* page);

    DocumentWindow* window_;
    NavigationHistory history_;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* follow_ = nullptr;
};

// "Go to Live Set 'Strings'", "Go to Tone 'Saw Lead'": the name as it is,
// an "&" in it included.
QString linkTitle(svd::RecordKind kind, const QString& name);

}  // namespace app
