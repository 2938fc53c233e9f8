// A document window that announces its closing on the default notification
// centre ("windowWillClose", with the window as sender), and the other
// application services the shell uses: the open panel, delayed work on the
// main queue and the recent-documents list.
#pragma once

#include <QMainWindow>
#include <QStringList>

class QMimeData;

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

namespace platform {

inline constexpr std::string_view windowWillCloseNotification = "windowWillClose";

class Window : public QMainWindow {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);

    // Files dropped onto the window, as local paths.
    void setFilesDropped(std::function<void(const QStringList&)> handler) { filesDropped_ = std::move(handler); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::function<void(const QStringList&)> filesDropped_;
};

// The local files among dropped or pasted data.
QStringList localFiles(const QMimeData* data);

// A modal panel for choosing files to open.
class OpenPanel {
public:
    static constexpr int okResponse = 1;
    static constexpr int cancelResponse = 0;

    void setTitle(const QString& title) { title_ = title; }
    void setAllowedFileTypes(const QStringList& types) { types_ = types; }
    void setCanChooseDirectories(bool can) { canChooseDirectories_ = can; }
    const QString& title() const { return title_; }
    // The name filter the dialog offers, e.g. "*.svd *.SVD".
    QString nameFilter() const;

    int runModal(QWidget* parent);
    const QStringList& urls() const { return urls_; }

private:
    QString title_;
    QStringList types_;
    bool canChooseDirectories_ = false;
    QStringList urls_;
};

// Runs `work` on the main thread after `delay`, once the event loop gets
// there; not at all if `owner` is gone by then.
void dispatchAfter(std::chrono::milliseconds delay, QObject* owner, std::function<void()> work);

}  // namespace platform
