// The rows of a compare window's tab: one per slot of one kind, with the
// change as a coloured badge, the names before and after, where the record
// came from and which parts changed. A filter by change, one by name and a
// switch for the unchanged slots choose the rows shown.
#pragma once

#include <QAbstractTableModel>
#include <QSet>
#include <QString>

#include <optional>
#include <span>
#include <vector>

#include "compare/BackupComparison.h"
#include "lists/Vocabulary.h"

namespace gui {

class CompareModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { OrderNr, Change, NameBefore, NameAfter, MovedFrom, Parts, ColumnCount };

    struct Row {
        std::int64_t orderNr = 0;
        compare::SlotChange change = compare::SlotChange::unchanged;
        std::optional<std::int64_t> movedFrom;
        QString before;  // empty when A lacks the slot
        QString after;   // empty when B lacks the slot
        QString parts;   // "upper: “Grand” → “Strings”; …", or "other settings differ (N bytes)"
        bool inA = false;
        bool inB = false;
        // The side that lacks the record ends before it.
        bool beyondEnd = false;
        // The records' own bytes (empty where a side lacks the record).
        std::span<const std::uint8_t> bytesBefore;
        std::span<const std::uint8_t> bytesAfter;
    };

    // What the change filter can ask for beyond one change: the slots past
    // the end of a file that ends early.
    static constexpr int beyondEndFilter = -1;

    // Every slot of `kind` of the two files, unchanged ones included.
    CompareModel(svd::RecordKind kind, const svd::SVDFile& a, const svd::SVDFile& b, QObject* parent = nullptr);

    svd::RecordKind kind() const { return kind_; }
    // The shown rows: only these changes (all when empty; a SlotChange as int,
    // or beyondEndFilter), and the unchanged slots when asked.
    void setFilter(std::optional<int> change, bool showUnchanged);
    // Only the slots whose name before or after has every word of `text`, as
    // the lists' search fields match.
    void setNameFilter(const QString& text);
    const QString& nameFilter() const { return nameFilter_; }
    const Row& rowAt(int row) const { return *shown_.at(static_cast<std::size_t>(row)); }
    // How many slots changed in each way.
    const compare::ChangeCounts& counts() const { return counts_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void refilter();

    svd::RecordKind kind_;
    std::vector<Row> rows_;
    std::vector<const Row*> shown_;
    std::optional<int> change_;
    bool showUnchanged_ = false;
    QString nameFilter_;
    compare::ChangeCounts counts_;
};

// The colour of a change's badge, readable on `palette`'s rows.
QColor changeColor(compare::SlotChange change, const QPalette& palette);

}  // namespace gui
