#include "gui/LibrarySearch.h"

#include <QMetaObject>

#include <chrono>
#include <map>
#include <new>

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
}

LibrarySearch::~LibrarySearch() {
    ++*generation_;
    pool_.waitForDone();
}

void LibrarySearch::stop() {
    ++*generation_;
    running_ = false;
}

int LibrarySearch::start(LibrarySearchRequest request) {
    const int generation = ++*generation_;
    running_ = true;
    pool_.start([this, file = file_, request = std::move(request), generation, current = generation_] {
        const library::StopCheck superseded = [&] { return current->load() != generation; };
        if (superseded()) return;
        std::vector<library::SearchResult> results;
        std::vector<library::RecordGroup> groups;
        Clock::time_point sent = Clock::now();
        bool first = true;
        // Hands the batch gathered so far to the UI thread.
        const auto send = [&](bool last, const QString& error = {}) {
            QMetaObject::invokeMethod(this, [this, generation, results = std::move(results), groups = std::move(groups),
                                             last, error]() mutable {
                deliver(generation, std::move(results), std::move(groups), last, error);
            }, Qt::QueuedConnection);
            results.clear();
            groups.clear();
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
                    groups.push_back(group);
                    if (due(groups.size())) send(false);
                }, superseded);
            } else {
                lib.search(request.query, [&](const library::SearchResult& result) {
                    if (request.exactName && result.name != *request.exactName) return;
                    results.push_back(result);
                    if (due(results.size())) send(false);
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

void LibrarySearch::deliver(int generation, std::vector<library::SearchResult> results,
                            std::vector<library::RecordGroup> groups, bool last, const QString& error) {
    // A batch of a superseded search was on its way when the new one began.
    if (generation != generation_->load()) return;
    if (!results.empty()) emit resultsFound(results);
    if (!groups.empty()) emit groupsFound(groups);
    if (last) {
        running_ = false;
        emit finished(error);
    }
}

}  // namespace gui
