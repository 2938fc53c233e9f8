// The window of one backup: a tab per record kind, the status bar, the View
// menu and the keyboard commands of the lists. Files dropped onto it are
// handed on through filesDropped().
#pragma once

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <memory>

#include "document/Model.h"
#include "lists/Vocabulary.h"

class QLabel;
class QMenu;
class QTabWidget;

namespace gui {
class ListPage;
}

namespace app {

class ListAids;
class ListOutput;
class Navigator;

inline constexpr const char* emptyWindowTitle = "Open a Jupiter-80/50 SVD file";

class DocumentWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit DocumentWindow(QWidget* parent = nullptr);

    // Shows `document`, opened from `path`, in every tab.
    void setDocument(const std::shared_ptr<document::Model>& document, const QString& path);
    bool hasDocument() const { return document_ != nullptr; }
    // While `fileName` is read for this window: its title says so and, after
    // a moment, a busy indicator shows. An empty name ends the wait.
    void showLoading(const QString& fileName);
    bool isLoading() const { return !loadingName_.isEmpty(); }
    const QString& filePath() const { return filePath_; }

    QTabWidget* tabs() const { return tabs_; }
    gui::ListPage* page(lists::RecordKind kind) const { return pages_[static_cast<std::size_t>(kind)]; }
    gui::ListPage* shownPage() const;
    // The File menu, for the application to fill.
    QMenu* fileMenu() const { return fileMenu_; }

    // Following links, Back and Forward; copy, export and print.
    Navigator* navigator() const { return navigator_; }
    ListOutput* output() const { return output_; }
    // The status bar's "N of M shown", empty-table messages, Clear Filters.
    ListAids* aids() const { return aids_; }
    // Adds the commands that take the shown list out (export, print) to `file`.
    void addListOutputActions(QMenu* file);

signals:
    void filesDropped(const QStringList& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void addKeyboardCommands();
    void fillSortMenu(QMenu* menu);

    QTabWidget* tabs_ = nullptr;
    std::array<gui::ListPage*, 3> pages_{};
    QMenu* fileMenu_ = nullptr;
    QLabel* truncationNote_ = nullptr;
    QWidget* loadingIndicator_ = nullptr;
    QString loadingName_;
    std::shared_ptr<document::Model> document_;
    QString filePath_;
    Navigator* navigator_ = nullptr;
    ListOutput* output_ = nullptr;
    ListAids* aids_ = nullptr;
};

}  // namespace app
