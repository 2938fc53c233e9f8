/*
 * Builds the menu bar, the standard keys and the shortcut table that a derived window kind
 * inherits. The constructor creates File, Edit, Window and Help in that order and keeps two
 * anchors, the separator above Close Window and the Window menu, before which a derived window's
 * own commands and menus are inserted later. Open and Library only emit signals, while Copy and
 * Find reach the derived window through virtual functions. The shortcut table is read from the
 * live actions each time it is asked for, so commands added after construction appear without
 * being registered.
 */
#include "app/FamilyWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "gui/TableExport.h"
#include "library/Library.h"

namespace app {

namespace {

// The text is HTML, so both inserted values are escaped. One arg() call fills both places in a
// single pass, so a percent sign in the library's path is not taken for a placeholder.
void showAbout(QWidget* parent) {
    QMessageBox::about(
        parent, FamilyWindow::tr("About SVD Browser"),
        FamilyWindow::tr("<h3>SVD Browser %1</h3>"
                         "<p>Browse the backup files (.svd) of the Roland JUPITER-80 and JUPITER-50: which model wrote "
                         "a backup, its registrations, live sets and tones, and which records use which.</p>"
                         "<p>Copyright 2026 The SVD Browser developers.</p>"
                         "<p>SVD Browser is free software: you can redistribute it and/or modify it under the terms "
                         "of the GNU General Public License as published by the Free Software Foundation, version 3 "
                         "or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</p>"
                         "<p>The backup library lives in <tt>%2</tt>.</p>")
            .arg(QCoreApplication::applicationVersion().toHtmlEscaped(),
                 QString::fromStdString(library::defaultLibraryPath().string()).toHtmlEscaped()));
}

// The window guide (docs/manual.md, built in), in a window of its own that
// every window's Help > Manual brings forward.
void showManual() {
    // Closing the browser deletes it, and the QPointer then turns null, so the next call builds a
    // new one. It has no parent, so it outlives the window whose Help menu opened it.
    static QPointer<QTextBrowser> browser;
    if (browser == nullptr) {
        browser = new QTextBrowser;
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setObjectName("manualBrowser");
        browser->setWindowTitle(FamilyWindow::tr("SVD Browser Manual"));
        browser->setAccessibleName(FamilyWindow::tr("Manual"));
        // Links to the web open in the user's browser; the pictures come along.
        browser->setOpenExternalLinks(true);
        browser->setSource(QUrl(QStringLiteral("qrc:/manual/manual.md")), QTextDocument::MarkdownResource);
        browser->resize(820, 720);
    }
    // For a manual that is already open, show() alone would leave it behind other windows; raising
    // and activating bring it to the front.
    browser->show();
    browser->raise();
    browser->activateWindow();
}

// The command as the user reads it: no shortcut marker, no trailing "…".
QString commandText(const QAction* action) {
    QString text = action->text();
    // A doubled ampersand stands for a real one, so it is parked as a control character while the
    // single markers are removed. "Save && E&xit" becomes "Save & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    // The ellipsis is one UTF-16 unit, so chopping one character removes it whole.
    if (text.endsWith(QStringLiteral("…"))) text.chop(1);
    return text;
}

// The actions of `menu` and its submenus, in menu order.
void collectMenuActions(const QMenu* menu, QList<QAction*>& actions) {
    // Recurses depth first. An action that opens a submenu is replaced by the submenu's entries
    // and is not listed itself.
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) {
            collectMenuActions(action->menu(), actions);
        } else if (!action->isSeparator()) {
            actions << action;
        }
    }
}

// The platform's keys for `key`, with `usual` among them: the keys Linux
// desktops use, also where the platform theme names none or others.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QKeySequence& usual) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    // The usual key goes first because a menu shows an action's first shortcut. If the platform
    // already names it, the platform's order stays.
    if (!keys.contains(usual)) keys.prepend(usual);
    return keys;
}

}  // namespace

FamilyWindow::FamilyWindow(QWidget* parent) : QMainWindow(parent) {
    fileMenu_ = menuBar()->addMenu(tr("&File"));
    fileMenu_->setObjectName("fileMenu");
    QAction* open = fileMenu_->addAction(tr("&Open…"), this, &FamilyWindow::openRequested);
    open->setObjectName("openAction");
    open->setShortcuts(standardKeys(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    recentMenu_ = fileMenu_->addMenu(tr("Open &Recent"));
    recentMenu_->setObjectName("openRecentMenu");
    QAction* library = fileMenu_->addAction(tr("&Library"), this, &FamilyWindow::libraryRequested);
    library->setObjectName("libraryAction");
    library->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    // Kept as the anchor for addFileActions(); what is inserted before it lands above Close Window
    // and Quit.
    fileEnd_ = fileMenu_->addSeparator();
    QAction* close = fileMenu_->addAction(tr("&Close Window"), this, &QWidget::close);
    close->setObjectName("closeWindowAction");
    close->setShortcuts(standardKeys(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)));
    // Closes the windows one by one instead of ending the event loop, so each window's
    // closeEvent() runs and may still refuse.
    QAction* quit = fileMenu_->addAction(tr("&Quit"), qApp, &QApplication::closeAllWindows);
    quit->setObjectName("quitAction");
    quit->setShortcuts(standardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));

    editMenu_ = menuBar()->addMenu(tr("&Edit"));
    editMenu_->setObjectName("editMenu");
    copyAction_ = editMenu_->addAction(tr("&Copy"), this, &FamilyWindow::copy);
    copyAction_->setObjectName("copyAction");
    copyAction_->setShortcuts(standardKeys(QKeySequence::Copy, QKeySequence(Qt::CTRL | Qt::Key_C)));
    copyAction_->setStatusTip(tr("Copy the selected rows with their headings"));
    findAction_ = editMenu_->addAction(tr("&Find…"), this, [this] { find(); });
    findAction_->setObjectName("findAction");
    findAction_->setShortcuts(standardKeys(QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F)));

    windowMenu_ = menuBar()->addMenu(tr("&Window"));
    windowMenu_->setObjectName("windowMenu");
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("helpMenu");
    QAction* manual = help->addAction(tr("&Manual"), this, [] { showManual(); });
    manual->setObjectName("manualAction");
    manual->setShortcuts(standardKeys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    help->addAction(tr("&Keyboard Shortcuts"), this, &FamilyWindow::showShortcuts)->setObjectName("shortcutsAction");
    help->addAction(tr("&About SVD Browser"), this, [this] { showAbout(this); });
}

// Inserting before Window keeps the order of the calls: adding View and then Go gives Edit, View,
// Go, Window, Help.
QMenu* FamilyWindow::addOwnMenu(const QString& title, const QString& objectName) {
    auto* menu = new QMenu(title, this);
    menu->setObjectName(objectName);
    menuBar()->insertMenu(windowMenu_->menuAction(), menu);
    return menu;
}

// Works by count: `add` must only append, since whatever lies past the old end is taken as new.
// With the six entries of the constructor and two appended commands, mid(6) yields those two,
// which then move above the separator in their order.
void FamilyWindow::addFileActions(const std::function<void(QMenu* file)>& add) {
    const qsizetype before = fileMenu_->actions().size();
    add(fileMenu_);
    const QList<QAction*> added = fileMenu_->actions().mid(before);
    for (QAction* action : added) {
        // Removing an action from the menu does not delete it, so the same object, with its
        // connections and keys, can be inserted again.
        fileMenu_->removeAction(action);
        fileMenu_->insertAction(fileEnd_, action);
    }
    // The window's commands as a section of their own.
    if (!added.isEmpty()) fileMenu_->insertSeparator(added.front());
}

void FamilyWindow::copy() {
    // A field copies its own text; a table its selected rows; elsewhere the
    // window's main table does.
    QWidget* focus = QApplication::focusWidget();
    // The focus widget is that of the whole application, so it must also belong to this window
    // before its text is copied.
    if (auto* field = qobject_cast<QLineEdit*>(focus); field != nullptr && field->window() == this) {
        field->copy();
        return;
    }
    auto* table = qobject_cast<QAbstractItemView*>(focus);
    if (table == nullptr || table->window() != this) table = mainTable();
    if (table != nullptr) gui::copySelectedRows(table);
}

std::vector<FamilyWindow::Shortcut> FamilyWindow::shortcuts() const {
    QList<QAction*> actions;
    for (QAction* menuAction : menuBar()->actions()) {
        if (menuAction->menu() != nullptr) collectMenuActions(menuAction->menu(), actions);
    }
    // Then the commands outside menus: on the window and its widgets.
    for (QAction* action : findChildren<QAction*>()) {
        if (!actions.contains(action)) actions << action;
    }
    std::vector<Shortcut> lines;
    // Keys and command joined by a line break identify a line, so the same key with another
    // command is still listed.
    QSet<QString> seen;
    for (const QAction* action : actions) {
        if (action->shortcuts().isEmpty() || action->isSeparator()) continue;
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::NativeText);
        Shortcut line{keys.join(QStringLiteral(", ")), commandText(action)};
        // Widgets of the same kind repeat their commands (a table per tab).
        if (seen.contains(line.keys + QLatin1Char('\n') + line.command)) continue;
        seen.insert(line.keys + QLatin1Char('\n') + line.command);
        // Moved only after the set has stored its copy, because the move empties the strings.
        lines.push_back(std::move(line));
    }
    return lines;
}

// The table is a snapshot taken when the dialog opens. The dialog does not block and deletes
// itself when closed, so a caller must not keep the pointer beyond that.
QWidget* FamilyWindow::showShortcuts() {
    auto* dialog = new QDialog(this);
    dialog->setObjectName("shortcutsDialog");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Keyboard Shortcuts"));
    auto* layout = new QVBoxLayout(dialog);
    const std::vector<Shortcut> lines = shortcuts();
    auto* table = new QTableWidget(static_cast<int>(lines.size()), 2, dialog);
    table->setObjectName("shortcutsTable");
    table->setAccessibleName(tr("Keyboard shortcuts"));
    table->setHorizontalHeaderLabels({tr("Keys"), tr("Command")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    table->setShowGrid(false);
    // Tab leaves the table for the Close button instead of stepping through the cells.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    for (std::size_t row = 0; row < lines.size(); ++row) {
        table->setItem(static_cast<int>(row), 0, new QTableWidgetItem(lines[row].keys));
        table->setItem(static_cast<int>(row), 1, new QTableWidgetItem(lines[row].command));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    const int width = table->horizontalHeader()->length() + 80;
    const int height = table->verticalHeader()->length() + table->horizontalHeader()->height() + 90;
    // The width is at least 420 and the height at most 640. Rows adding up to 900 pixels would
    // exceed the limit, so the dialog stays at 640 and the table scrolls.
    dialog->resize(std::max(420, width), std::min(640, height));
    dialog->show();
    return dialog;
}

}  // namespace app
