// The tables of the library window: the indexed backups (with the files that
// could not be indexed, and why), the records a search found, and the same
// records grouped, one row per distinct record with its backups beneath.
// Results come in batches while the search runs; the views are given them a
// page at a time (canFetchMore/fetchMore), and sorting orders all of them.
#pragma once

#include <QAbstractItemModel>
#include <QAbstractTableModel>
#include <QByteArray>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "library/Library.h"
#include "lists/Sorting.h"
#include "lists/Vocabulary.h"

namespace gui {

// The value a column sorts by (a number, or the bytes of a text), for a
// QSortFilterProxyModel's sortRole.
inline constexpr int librarySortRole = Qt::UserRole + 1;

// A modification time as the window shows it: the local date and time to the minute.
QString libraryDate(std::int64_t ns);

class LibraryBackupsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { FileName, Folder, Date, Model, Registrations, LiveSets, Tones, Notes, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // The backups first, then the files not indexed, each ordered by path
    // as the library gives them. Only what changed is told to the views:
    // rows gone are removed, new ones inserted, changed ones updated, so that
    // a view keeps its selection, current row and sort order while a scan
    // brings in backups.
    void setContents(std::vector<library::Backup> backups, std::vector<library::Problem> problems);
    std::size_t backupCount() const { return backups_.size(); }
    std::size_t problemCount() const { return problems_.size(); }
    // The file of a row, as the file system's bytes.
    QByteArray nativePath(int row) const;
    bool isIndexed(int row) const { return row >= 0 && static_cast<std::size_t>(row) < backups_.size(); }
    // The other backups with the same content as the one of `row`.
    QStringList sameContent(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString notes(std::size_t row) const;
    // Brings `held`, the rows from `first` on, to `fresh` (both by path).
    template <typename Row>
    void update(std::vector<Row>& held, std::vector<Row>& fresh, int first);

    std::vector<library::Backup> backups_;
    std::vector<library::Problem> problems_;
};

// The backups table's order: by the sort value of the column, the rows of
// equal value in the library's order (by path), however and whenever they
// came, so that a row brought in or updated by a scan finds the place a
// sort of the whole list gives it.
class LibraryBackupsSortModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// The root rows of a result model: stored as they come, shown in the order
// of the sort column (-1: as they came) a page at a time.
class LibraryRowsModel : public QAbstractItemModel {
    Q_OBJECT
public:
    using QAbstractItemModel::QAbstractItemModel;

    // How many rows have come; rowCount() tells how many are shown yet.
    std::size_t storedRows() const { return order_.size(); }
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // How many rows a view is given at a time.
    static constexpr int pageSize = 500;
    // How many rows it takes at a turn of the event loop, so that the turn
    // stays short: fewer when sorted, as each is merged among those held.
    std::size_t rowsPerTurn() const { return sortColumn_ >= 0 ? 2000 : 4000; }

protected:
    // What a stored row sorts by in `column`: a number or bytes (a column
    // holds one or the other).
    using SortKey = lists::SortKeyValue;
    virtual SortKey sortKey(std::size_t stored, int column) const = 0;

    int shownRows() const { return shown_; }
    // The stored row shown at root row `row`.
    std::size_t storedAt(int row) const { return order_[static_cast<std::size_t>(row)]; }
    // The root row showing stored row `stored`; -1 when it is not shown yet.
    int shownRowOf(std::size_t stored) const;
    // Within a reset of the derived model: no rows.
    void forgetRows();
    // The derived model has stored `count` more rows at its end.
    void rowsStored(std::size_t count);

private:
    bool before(std::uint32_t a, std::uint32_t b) const;
    // The place of stored row `stored` in order_ (found by halving: order_
    // is in the order of before()).
    std::size_t placeOf(std::uint32_t stored) const;
    // The persistent indexes with the stored rows of the root ones, taken
    // before order_ changes; moved to their rows after it changed.
    using PersistentRows = std::vector<std::pair<QModelIndex, std::int64_t>>;  // -1: not a shown root row
    PersistentRows persistentRows() const;
    void movePersistent(const PersistentRows& rows);

    // Per stored row when sorted: what decides most comparisons, the number
    // or the first eight bytes as a number in the same order. Side by side,
    // so that placing a row reads little memory.
    static std::uint64_t leadOf(const SortKey& key);
    // Computes the keys of stored rows [first, end).
    void computeKeys(std::size_t first, std::size_t end);

    std::vector<std::uint32_t> order_;  // stored rows in shown order
    // Per stored row, when sorted. A deque: growing it never moves the keys
    // held (a vector moved a quarter of a million strings at once).
    std::deque<SortKey> keys_;
    std::vector<std::uint64_t> leads_;
    bool leadsDecide_ = false;  // the keys are not bytes: equal leads, equal keys
    int shown_ = 0;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

class LibraryResultsModel : public LibraryRowsModel {
    Q_OBJECT
public:
    enum Column { Backup, Kind, OrderNr, Name, Parts, ColumnCount };

    using LibraryRowsModel::LibraryRowsModel;

    // No rows: a new search begins.
    void clear();
    // More rows of the search, in its order, taken from `results`.
    void append(std::vector<library::SearchResult>&& results);

    // The result of a shown row.
    const library::SearchResult& resultAt(int row) const { return results_[storedAt(row)]; }
    QByteArray nativePath(int row) const { return QByteArray::fromStdString(resultAt(row).file); }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    SortKey sortKey(std::size_t stored, int column) const override;

private:
    // Stored as they come; a deque, so that growing never moves them.
    std::deque<library::SearchResult> results_;
};

class LibraryGroupsModel : public LibraryRowsModel {
    Q_OBJECT
public:
    enum Column { Name, Kind, OrderNr, Parts, Backups, Earliest, Latest, ColumnCount };

    // Where a group's record is held: asked when its row is first expanded.
    using SlotSource = std::function<std::vector<library::RecordSlot>(std::int64_t record)>;
    explicit LibraryGroupsModel(QObject* parent = nullptr) : LibraryRowsModel(parent) {}
    void setSlotSource(SlotSource source) { slotSource_ = std::move(source); }

    void clear();
    void append(std::vector<library::RecordGroup>&& groups);
    // A group shown first and marked, whatever the sort: the record looked for.
    void setMarkedRecord(std::int64_t record) { marked_ = record; }

    // A group row (invalid parent) or a backup row beneath one.
    bool isGroup(const QModelIndex& index) const { return index.isValid() && index.internalId() == 0; }
    const library::RecordGroup& groupAt(const QModelIndex& index) const;
    // For a backup row: its slot.
    const library::RecordSlot& slotAt(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    SortKey sortKey(std::size_t stored, int column) const override;

private:
    struct Group {
        library::RecordGroup group;
        bool fetched = false;
        std::vector<library::RecordSlot> holders;
    };
    std::deque<Group> groups_;
    SlotSource slotSource_;
    std::int64_t marked_ = -1;
};

}  // namespace gui
