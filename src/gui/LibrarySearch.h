// A search of the library off the UI thread. Each search runs on a thread of
// its own pool with a Library of that thread, opened for reading; a newer
// search supersedes the running one, which stops at its next check. The
// results come back to the UI thread in batches as they are found.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "library/Library.h"

namespace gui {

struct LibrarySearchRequest {
    library::SearchQuery query;
    bool grouped = false;
    // Only the records of exactly this name (the query's name narrows first).
    std::optional<std::string> exactName;
};

class LibrarySearch : public QObject {
    Q_OBJECT
public:
    explicit LibrarySearch(std::filesystem::path file, QObject* parent = nullptr);
    // Stops the running search and waits for its thread.
    ~LibrarySearch() override;

    // Starts `request`, superseding the running search: its batches still
    // on their way are dropped. Answers the search's generation.
    int start(LibrarySearchRequest request);
    // Stops the running search; nothing more of it arrives.
    void stop();
    bool isRunning() const { return running_; }
    int generation() const { return generation_->load(); }

signals:
    // A batch of the current search, in the search's order.
    void resultsFound(const std::vector<library::SearchResult>& results);
    void groupsFound(const std::vector<library::RecordGroup>& groups);
    // The current search has ended; `error` is empty unless it failed.
    void finished(const QString& error);

private:
    void deliver(int generation, std::vector<library::SearchResult> results, std::vector<library::RecordGroup> groups,
                 bool last, const QString& error);

    std::filesystem::path file_;
    std::shared_ptr<std::atomic<int>> generation_ = std::make_shared<std::atomic<int>>(0);
    bool running_ = false;
    QThreadPool pool_;
};

}  // namespace gui
