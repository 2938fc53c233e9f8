// What every window of the program shares: the menus File (Open…, Open
// Recent, Library, the window's own commands, Close Window, Quit), Edit
// (Copy, Find…, the window's own), the window's own menus, Window and Help
// (Keyboard Shortcuts, About), with their standard keys. Copy takes the
// selected rows of the table that has the focus, or of the window's main
// table. A window kind derives from this and adds only its own actions; the
// application fills Open Recent and Window and answers Open and Library.
#pragma once

#include <QMainWindow>
#include <QString>
// Whole: a window kind may answer its main table as a QTableView.
#include <QTableView>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace app {

class FamilyWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FamilyWindow(QWidget* parent = nullptr);

    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* editMenu() const { return editMenu_; }
    QMenu* recentMenu() const { return recentMenu_; }
    QMenu* windowMenu() const { return windowMenu_; }
    QAction* copyAction() const { return copyAction_; }
    QAction* findAction() const { return findAction_; }

    // A menu of the window's own, placed before Window.
    QMenu* addOwnMenu(const QString& title, const QString& objectName);
    // Lets `add` append the window's own commands to the File menu; they are
    // placed before Close Window.
    void addFileActions(const std::function<void(QMenu* file)>& add);

    // One line of the Keyboard Shortcuts table.
    struct Shortcut {
        QString keys;     // "Ctrl+Return, Ctrl+Enter", as the platform writes them
        QString command;  // "Go to Part"
    };
    // The window's commands that have keys, read from its actions, in menu
    // order first, then the ones outside menus.
    std::vector<Shortcut> shortcuts() const;
    // Shows the Keyboard Shortcuts table; answers the dialog (deleted on close).
    QWidget* showShortcuts();

signals:
    void openRequested();
    void libraryRequested();

protected:
    // The table whose rows Copy takes when the focus is in none.
    virtual QAbstractItemView* mainTable() const { return nullptr; }
    // Edit > Find (Ctrl+F); a window without anything to find disables the action.
    virtual void find() {}

private:
    void copy();

    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QAction* fileEnd_ = nullptr;  // the separator above Close Window
    QAction* copyAction_ = nullptr;
    QAction* findAction_ = nullptr;
};

}  // namespace app
