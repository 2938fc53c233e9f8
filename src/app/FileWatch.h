// Watches the file a window shows: a change in place, and the rename over it
// that copying tools and editors make, which leaves a new file under the old
// name. After each burst of changes it compares what is on disk now with the
// bytes the window read, and says whether they are the same, other, or gone.
#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>
#include <span>

class QFileSystemWatcher;
class QTimer;

namespace app {

class FileWatch : public QObject {
    Q_OBJECT
public:
    enum class State { same, changed, gone };

    explicit FileWatch(QObject* parent = nullptr);

    // Watches the file at `path` (the file system's bytes), whose bytes as
    // read are `readBytes`; they must live as long as the watch or until the
    // next call.
    void watch(const QByteArray& path, std::span<const std::uint8_t> readBytes);
    // What is on disk now, compared with the bytes read.
    State check() const;
    State state() const { return state_; }

signals:
    // The file changed from what was read, went, or came back as it was read.
    void stateChanged(app::FileWatch::State state);

private:
    void recheck();

    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* settle_ = nullptr;
    QByteArray path_;
    std::span<const std::uint8_t> readBytes_;
    State state_ = State::same;
};

}  // namespace app
