// The small aids around a window's lists: the status bar names the model that
// wrote the backup and says "N of M shown" for the shown tab; an empty table
// says why inside itself ("No records match", "No records in use"…); Edit >
// Clear Filters (Ctrl+Shift+F) empties every search field of the tab and
// returns to "All".
#pragma once

#include <QObject>

class QLabel;

namespace gui {
class ListPage;
}

namespace app {

class DocumentWindow;

class ListAids : public QObject {
    Q_OBJECT
public:
    explicit ListAids(DocumentWindow* window);

    // "JUPITER-80 · 12 of 2560 shown".
    QLabel* statusLabel() const { return status_; }
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshEmptyMessage(gui::ListPage* page);

    DocumentWindow* window_;
    QLabel* status_ = nullptr;
};

}  // namespace app
