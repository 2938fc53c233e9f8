#include "gui/LibrarySearch.h"

#include <QMetaObject>
#include <QTimer>

#include <chrono>
#include <map>
#include <new>
#include <unordered_set>

#include "gui/WorkThreads.h"

namespace gui {

namespace {

using Clock = std::chrono::steady_clock;

// The first results go out at once; later ones in batches no more often than
// the screen wants them, so that the UI thread is never long at a batch.
constexpr std::size_t firstBatch = 200;
constexpr std::size_t largestBatch = 4000;
constexpr auto batchInterval = std::chrono::milliseconds(50);

// The Library of this thread for `file`, opened for reading at its first search.
const library::Library& threadLibrary(const std::filesystem::path& file) {
    thread_local std::map<std::filesystem::path, std::unique_ptr<library::Library>> open;
    std::unique_ptr<library::Library>& lib = open[file];
    if (!lib) lib = std::make_unique<library::Library>(file, library::Library::Access::read);
    return *lib;
}

}  // namespace

LibrarySearch::LibrarySearch(std::filesystem::path file, QObject* parent) : QObject(parent), file_(std::move(file)) {
    // One search at a time: a superseded one stops before the next starts.
    pool_.setMaxThreadCount(1);
    pool_.setObjectName("librarySearchPool");
    handOutTimer_.setSingleShot(true);
    handOutTimer_.setInterval(0);
    connect(&handOutTimer_, &QTimer::timeout, this, &LibrarySearch::handOut);
}

LibrarySearch::~LibrarySearch() {
    ++*generation_;
    pool_.waitForDone();
}

void LibrarySearch::stop() {
    ++*generation_;
    dropPending();
    running_ = false;
}

void LibrarySearch::dropPending() {
    if (pending_.empty()) return;
    releaseElsewhere(std::move(pending_));
    pending_.clear();
}

int LibrarySearch::start(LibrarySearchRequest request) {
    const int generation = ++*generation_;
    dropPending();
    running_ = true;
    pool_.start([this, file = file_, request = std::move(request), generation, current = generation_] {
        const library::StopCheck superseded = [&] { return current->load() != generation; };
        if (superseded()) return;
        auto results = std::make_shared<std::vector<library::SearchResult>>();
        auto groups = std::make_shared<std::vector<library::RecordGroup>>();
        // The backups of the results so far: they come backup by backup.
        std::unordered_set<std::string> backups;
        Clock::time_point sent = Clock::now();
        bool first = true;
        // Hands the batch gathered so far to the UI thread, which takes its
        // rows without copying them.
        const auto send = [&](bool last, const QString& error = {}) {
            QMetaObject::invokeMethod(
                this,
                [this, generation, batch = Batch{results, backups.size(), groups, last, error}]() mutable {
                    deliver(generation, std::move(batch));
                },
                Qt::QueuedConnection);
            results = std::make_shared<std::vector<library::SearchResult>>();
            groups = std::make_shared<std::vector<library::RecordGroup>>();
            sent = Clock::now();
            first = false;
        };
        const auto due = [&](std::size_t gathered) {
            if (gathered >= (first ? firstBatch : largestBatch)) return true;
            return gathered % 64 == 0 && Clock::now() - sent >= batchInterval;
        };
        QString error;
        try {
            const library::Library& lib = threadLibrary(file);
            if (request.grouped) {
                lib.searchGroups(request.query, [&](const library::RecordGroup& group) {
                    if (request.exactName && group.name != *request.exactName) return;
                    groups->push_back(group);
                    if (due(groups->size())) send(false);
                }, superseded);
            } else {
                lib.search(request.query, [&](const library::SearchResult& result) {
                    if (request.exactName && result.name != *request.exactName) return;
                    if (results->empty() || results->back().file != result.file) backups.insert(result.file);
                    results->push_back(result);
                    if (due(results->size())) send(false);
                }, superseded);
            }
        } catch (const std::bad_alloc&) {
            error = tr("The search stopped: not enough memory");
        } catch (const std::exception& e) {
            error = QString::fromLocal8Bit(e.what());
        }
        if (!superseded()) send(true, error);
    });
    return generation;
}

void LibrarySearch::deliver(int generation, Batch batch) {
    // A batch of a superseded search was on its way when the new one began.
    if (generation != generation_->load()) return;
    pending_.push_back(std::move(batch));
    if (pending_.size() == 1) handOutTimer_.start();
}

void LibrarySearch::handOut() {
    if (pending_.empty()) return;
    Batch batch;
    Batch& front = pending_.front();
    if (front.results->size() > rowsPerTurn_ || front.groups->size() > rowsPerTurn_) {
        // Its first rows now, the rest at the next turn.
        const auto split = [this](auto& rows) {
            auto part = std::make_shared<typename std::decay_t<decltype(rows)>::element_type>();
            const auto end = rows->begin() + static_cast<std::ptrdiff_t>(std::min(rows->size(), rowsPerTurn_));
            part->assign(std::make_move_iterator(rows->begin()), std::make_move_iterator(end));
            rows->erase(rows->begin(), end);
            return part;
        };
        batch.results = split(front.results);
        batch.groups = split(front.groups);
        batch.backups = front.backups;  // the whole batch's: a turn ahead at most
    } else {
        batch = std::move(front);
        pending_.pop_front();
    }
    if (!pending_.empty()) handOutTimer_.start();
    if (!batch.results->empty()) emit resultsFound(batch.results, batch.backups);
    if (!batch.groups->empty()) emit groupsFound(batch.groups);
    const bool last = batch.last;
    const QString error = batch.error;
    // What the receivers left of it, the rows' blocks, is freed elsewhere.
    releaseElsewhere(std::move(batch));
    if (last) {
        running_ = false;
        emit finished(error);
    }
}

}  // namespace gui
