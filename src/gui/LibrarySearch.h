// A search of the library off the UI thread. Each search runs on a thread of
// its own pool with a Library of that thread, opened for reading; a newer
// search supersedes the running one, which stops at its next check. The
// results come back to the UI thread in batches as they are found.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <deque>
#include <filesystem>
#include <limits>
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

    friend bool operator==(const LibrarySearchRequest&, const LibrarySearchRequest&) = default;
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
    // The most rows handed out at one turn of the event loop; a larger batch
    // is handed out over several turns.
    void setRowsPerTurn(std::size_t rows) { rowsPerTurn_ = std::max<std::size_t>(rows, 1); }
    int generation() const { return generation_->load(); }

    // A batch of results, which its receiver may take (move) from.
    using Results = std::shared_ptr<std::vector<library::SearchResult>>;
    using Groups = std::shared_ptr<std::vector<library::RecordGroup>>;

signals:
    // A batch of the current search, in the search's order, and how many
    // distinct backups its results so far are in.
    void resultsFound(const gui::LibrarySearch::Results& results, std::size_t backups);
    void groupsFound(const gui::LibrarySearch::Groups& groups);
    // The current search has ended; `error` is empty unless it failed.
    void finished(const QString& error);

private:
    struct Batch {
        Results results;
        std::size_t backups = 0;
        Groups groups;
        bool last = false;
        QString error;
    };
    void deliver(int generation, Batch batch);
    // Hands out the first batch that came; the next one waits for the next
    // turn of the event loop, so that batches that come at once do not hold
    // the UI thread together.
    void handOut();
    // Its turn: a timer, so that input, painting and other timers come
    // between two batches (an event posted now would be handled with the
    // others already posted, the batch before it among them).
    QTimer handOutTimer_;
    void dropPending();

    std::deque<Batch> pending_;
    std::filesystem::path file_;
    std::shared_ptr<std::atomic<int>> generation_ = std::make_shared<std::atomic<int>>(0);
    bool running_ = false;
    std::size_t rowsPerTurn_ = std::numeric_limits<std::size_t>::max();
    QThreadPool pool_;
};

}  // namespace gui
