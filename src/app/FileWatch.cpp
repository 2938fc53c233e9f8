#include "app/FileWatch.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <cstring>

namespace app {

namespace {

// Copying a backup writes it in many pieces; the comparison waits for quiet.
constexpr int settleMs = 250;

}  // namespace

FileWatch::FileWatch(QObject* parent) : QObject(parent) {
    watcher_ = new QFileSystemWatcher(this);
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(settleMs);
    connect(settle_, &QTimer::timeout, this, &FileWatch::recheck);
    const auto soon = [this] { settle_->start(); };
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, soon);
    // A file renamed over the watched one is news of its folder only.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, soon);
}

void FileWatch::watch(const QByteArray& path, std::span<const std::uint8_t> readBytes) {
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    path_ = path;
    readBytes_ = readBytes;
    state_ = State::same;
    const QString name = QFile::decodeName(path);
    watcher_->addPath(name);
    watcher_->addPath(QFileInfo(name).absolutePath());
}

FileWatch::State FileWatch::check() const {
    QFile file(QFile::decodeName(path_));
    if (!file.exists()) return State::gone;
    if (static_cast<std::size_t>(file.size()) != readBytes_.size()) return State::changed;
    // An unreadable file is not known to differ.
    if (!file.open(QIODevice::ReadOnly)) return State::same;
    const QByteArray now = file.readAll();
    if (static_cast<std::size_t>(now.size()) != readBytes_.size()) return State::changed;
    return std::memcmp(now.constData(), readBytes_.data(), readBytes_.size()) == 0 ? State::same : State::changed;
}

void FileWatch::recheck() {
    if (path_.isEmpty()) return;
    // A file that was replaced is a new file to watch.
    const QString name = QFile::decodeName(path_);
    if (QFileInfo::exists(name) && !watcher_->files().contains(name)) watcher_->addPath(name);
    const State now = check();
    if (now == state_) return;
    state_ = now;
    emit stateChanged(now);
}

}  // namespace app
