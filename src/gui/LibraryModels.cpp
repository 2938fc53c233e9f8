/*
 * Supplies the item models behind the library's tables: the backups with the files that could not
 * be indexed, the search results, and the distinct records with the places that hold each. The
 * backups model compares a new list with the one it holds and signals just the differences. The
 * other two keep their rows in arrival order and share a base that sorts a list of row numbers and
 * reveals it a page at a time. Their append stores the data first and then calls rowsStored, which
 * reads the sort keys back through sortKey. Clearing drops the data and that order within one
 * model reset, because the order indexes the data.
 */
#include "gui/LibraryModels.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPalette>

#include <algorithm>
#include <memory>
#include <numeric>
#include <tuple>

#include "gui/Palette.h"
#include "gui/WorkThreads.h"
#include "gui/Text.h"
#include "lists/NameOrder.h"

namespace gui {

namespace {

// A path as the file system's bytes, for display.
QString shownPath(std::string_view path) {
    // The view need not end in a zero byte, so its length is passed along and the bytes are copied
    // before decoding.
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

// A path as the window shows it: the home folder as "~".
QString abbreviatedPath(std::string_view path) {
    const QString shown = shownPath(path);
    const QString home = QDir::homePath();
    // The character after the prefix must be a slash or the end: with the home folder /home/me,
    // /home/me/x becomes ~/x but /home/me2/x stays. A home of just "/" is left out, since it would
    // begin every absolute path.
    if (home.size() > 1 && shown.startsWith(home) && (shown.size() == home.size() || shown[home.size()] == QLatin1Char('/'))) {
        return QLatin1Char('~') + shown.mid(home.size());
    }
    return shown;
}

// The file name and the folder of a path.
std::string_view fileNameOf(std::string_view path) {
    // Both helpers answer views into the path given, so that string must outlive them. "/a/b"
    // splits into "b" and "/a".
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
std::string_view folderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // A file directly in the root keeps "/" as its folder, where cutting at the slash would leave
    // nothing; a path without a slash has an empty folder.
    return slash == std::string_view::npos ? std::string_view() : slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

QString modelTitle(const std::string& model) {
    if (model == "jupiter80") return QStringLiteral("JUPITER-80");
    if (model == "jupiter50") return QStringLiteral("JUPITER-50");
    // A free function has no tr() of its own, so the translation context is named by hand.
    return QApplication::translate("gui::LibraryBackupsModel", "Unknown");
}

// The part names of a record in one cell: a part the record has no name for
// shows as a dash; an empty part not at all.
QString partsText(const std::vector<std::optional<std::string>>& parts) {
    QStringList texts;
    for (const std::optional<std::string>& part : parts) {
        // For example, the parts "Piano", an empty one and an absent one show as "Piano | –".
        if (part && part->empty()) continue;
        texts << (part ? toQString(*part) : QStringLiteral("–"));
    }
    return texts.join(QStringLiteral(" | "));
}
std::string partsSortKey(const std::vector<std::optional<std::string>>& parts) {
    std::string key;
    for (const std::optional<std::string>& part : parts) {
        if (part && part->empty()) continue;
        // An absent part adds an empty key, yet still gets its separator, so it keeps its place
        // among the parts; an empty part is skipped just as in partsText. The separator closes
        // each part, so that where a part ends counts in the comparison.
        key += part ? lists::nameSortKey(*part) : std::string();
        key += '\x01';
    }
    return key;
}

// Empties `rows`, freeing them on another thread.
template <typename Rows>
void release(Rows& rows) {
    releaseElsewhere(std::move(rows));
    // The assignment gives the container a definite empty state, whatever the move left in it, so
    // it can be filled again at once.
    rows = Rows();
}

// How many of the other paths a tooltip lists; the rest are counted.
constexpr qsizetype listedInTooltip = 10;

}  // namespace

QString libraryDate(std::int64_t ns) {
    // Nanoseconds become milliseconds by whole division, 1,500,000,000 giving 1,500, and are shown
    // in local time to the minute. Sorting uses the undivided number where a sort key exists.
    return QDateTime::fromMSecsSinceEpoch(ns / 1'000'000).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The backups.

namespace {

// Whether two rows of one path show the same. (Where a backup's copies are
// is read when asked; only how many there are is shown.)
bool sameShown(const library::Backup& a, const library::Backup& b) {
    return std::tie(a.model, a.registrations, a.liveSets, a.tones, a.truncated, a.size, a.mtimeNs, a.indexedAt,
                    a.sameContentCount) ==
           std::tie(b.model, b.registrations, b.liveSets, b.tones, b.truncated, b.size, b.mtimeNs, b.indexedAt,
                    b.sameContentCount);
}
bool sameShown(const library::Problem& a, const library::Problem& b) { return a.reason == b.reason; }

}  // namespace

// The problems' rows follow the backups' rows, so the backups are brought up to date first: the
// second call needs their new count as its offset. Both lists must come sorted by path, without a
// path twice.
void LibraryBackupsModel::setContents(std::vector<library::Backup> backups, std::vector<library::Problem> problems) {
    update(backups_, backups, 0);
    update(problems_, problems, static_cast<int>(backups_.size()));
}

// Turns `held` into `fresh` with the fewest kinds of signals a view needs to keep its selection
// and scroll position: removals, then insertions and changes. `first` is the model row of held[0].
// Held a, c, d against fresh b, c, e removes d, then a, inserts b before c, updates c and inserts
// e at the end.
template <typename Row>
void LibraryBackupsModel::update(std::vector<Row>& held, std::vector<Row>& fresh, int first) {
    // The rows held that stay: both lists are ordered by path.
    std::vector<bool> stays(held.size(), false);
    // Walks both sorted lists at once, advancing the one with the smaller path; a path met in both
    // marks a row that stays. Rows left over in `held` keep their false and are removed.
    for (std::size_t i = 0, j = 0; i < held.size() && j < fresh.size();) {
        if (held[i].path < fresh[j].path) {
            ++i;
        } else if (fresh[j].path < held[i].path) {
            ++j;
        } else {
            stays[i++] = true;
            ++j;
        }
    }
    // The others go, a run at a time from the end.
    for (std::size_t end = held.size(); end > 0;) {
        if (stays[end - 1]) {
            --end;
            continue;
        }
        // Working from the end keeps `stays` in step with `held`: erasing a run shifts only rows
        // that were already looked at. The run found is [begin, end), while Qt's row range
        // includes its last row, hence the minus one.
        std::size_t begin = end - 1;
        while (begin > 0 && !stays[begin - 1]) --begin;
        beginRemoveRows({}, first + static_cast<int>(begin), first + static_cast<int>(end) - 1);
        held.erase(held.begin() + static_cast<std::ptrdiff_t>(begin), held.begin() + static_cast<std::ptrdiff_t>(end));
        endRemoveRows();
        end = begin;
    }
    // What is held now comes in `fresh` in the same order: the new rows
    // between go in a run at a time, the rows that changed are updated.
    for (std::size_t at = 0; at < fresh.size();) {
        // Before each round the first `at` rows of both lists agree. As removals are done, any
        // path still held also comes later in `fresh`, so a mismatch here can only mean new rows.
        if (at < held.size() && held[at].path == fresh[at].path) {
            const bool changed = !sameShown(held[at], fresh[at]);
            // Taken over even when nothing visible changed, since sameShown leaves out
            // sameContentFirst. That is an index into the list, and an older value could point at
            // another row after insertions or removals.
            held[at] = std::move(fresh[at]);
            if (changed) {
                const int row = first + static_cast<int>(at);
                emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
            }
            ++at;
            continue;
        }
        // The run of new rows ends before the next path already held, or at the end of `fresh`
        // when no held row is left.
        std::size_t end = at + 1;
        while (end < fresh.size() && (at >= held.size() || fresh[end].path != held[at].path)) ++end;
        beginInsertRows({}, first + static_cast<int>(at), first + static_cast<int>(end) - 1);
        held.insert(held.begin() + static_cast<std::ptrdiff_t>(at),
                    std::make_move_iterator(fresh.begin() + static_cast<std::ptrdiff_t>(at)),
                    std::make_move_iterator(fresh.begin() + static_cast<std::ptrdiff_t>(end)));
        endInsertRows();
        at = end;
    }
}

// Answers the path's bytes undecoded, where shownPath is for display. Rows past the backups are
// looked up among the problems: with 5 backups, row 7 is problem 2. A row out of range gives an
// empty array.
QByteArray LibraryBackupsModel::nativePath(int row) const {
    const auto at = static_cast<std::size_t>(row);
    if (row < 0 || at >= backups_.size() + problems_.size()) return {};
    return QByteArray::fromStdString(at < backups_.size() ? backups_[at].path : problems_[at - backups_.size()].path);
}

QStringList LibraryBackupsModel::sameContent(int row) const {
    QStringList paths;
    if (!isIndexed(row)) return paths;
    const library::Backup& backup = backups_[static_cast<std::size_t>(row)];
    // The count includes the row itself, so a group needs at least two members before there is
    // another one to list.
    if (backup.sameContentCount < 2) return paths;
    // The members of a group follow their first in path order.
    for (std::size_t i = backup.sameContentFirst; i < backups_.size(); ++i) {
        if (i != static_cast<std::size_t>(row) && backups_[i].sameContentFirst == backup.sameContentFirst) {
            paths << shownPath(backups_[i].path);
        }
    }
    return paths;
}

int LibraryBackupsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(backups_.size() + problems_.size());
}

int LibraryBackupsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString LibraryBackupsModel::notes(std::size_t row) const {
    // A problem has no backup data to describe, so its note is the reason it was not indexed. The
    // other notes are joined, and the number of same-content copies leaves out this row: a count
    // of 3 reads as 2 others.
    if (row >= backups_.size()) return tr("Not indexed: %1").arg(shownMessage(problems_[row - backups_.size()].message()));
    const library::Backup& backup = backups_[row];
    QStringList notes;
    if (backup.truncated) notes << tr("truncated");
    if (backup.sameContentCount > 1) {
        notes << tr("same content as %n other(s)", nullptr, static_cast<int>(backup.sameContentCount - 1));
    }
    return notes.join(QStringLiteral("; "));
}

QVariant LibraryBackupsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const std::string& path = row < backups_.size() ? backups_[row].path : problems_[row - backups_.size()].path;
    const int column = index.column();
    if (column == FileName || column == Folder) {
        const std::string_view part = column == FileName ? fileNameOf(path) : folderOf(path);
        if (role == Qt::DisplayRole) return column == FileName ? shownPath(part) : abbreviatedPath(part);
        // Folders sort by their full path, not by the shortened form with "~", so the home folder
        // keeps its place among the others.
        if (role == librarySortRole) return shownPath(part);
        if (role == Qt::ToolTipRole) return shownPath(path);
        return {};
    }
    if (column == Notes) {
        if (role == Qt::DisplayRole || role == librarySortRole) return notes(row);
        if (role == Qt::ToolTipRole) {
            // In full, with the backups of the same content (the first of them).
            QString text = notes(row);
            const QStringList others = sameContent(index.row());
            if (!others.isEmpty()) {
                // With 13 other copies, ten paths are listed and a last line counts the remaining
                // 3.
                text += QLatin1Char('\n') + others.mid(0, listedInTooltip).join(QLatin1Char('\n'));
                if (others.size() > listedInTooltip) {
                    text += QLatin1Char('\n') + tr("and %n more", nullptr, static_cast<int>(others.size() - listedInTooltip));
                }
            }
            return text;
        }
        if (role == Qt::ForegroundRole && row >= backups_.size()) {
            return readableColor(QColor(0xD9, 0x30, 0x25), QApplication::palette());
        }
        return {};
    }
    // Rows of problems have only a path and a note; their other cells stay empty for every role,
    // and backups_ must not be indexed with such a row.
    if (row >= backups_.size()) return {};
    const library::Backup& backup = backups_[row];
    // Sort values are raw numbers where the column has them, so 10 sorts after 9, and two backups
    // of the same minute still sort by their exact time.
    if (role == librarySortRole) {
        switch (column) {
        case Date: return QVariant::fromValue<qlonglong>(backup.mtimeNs);
        case Model: return modelTitle(backup.model);
        case Registrations: return QVariant::fromValue<qlonglong>(backup.registrations);
        case LiveSets: return QVariant::fromValue<qlonglong>(backup.liveSets);
        case Tones: return QVariant::fromValue<qlonglong>(backup.tones);
        default: return {};
        }
    }
    if (role == Qt::DisplayRole) {
        switch (column) {
        case Date: return libraryDate(backup.mtimeNs);
        case Model: return modelTitle(backup.model);
        case Registrations: return QVariant::fromValue(backup.registrations);
        case LiveSets: return QVariant::fromValue(backup.liveSets);
        case Tones: return QVariant::fromValue(backup.tones);
        default: return {};
        }
    }
    // Relies on the count columns standing together in the column enumeration, from Registrations
    // to Tones.
    if (role == Qt::TextAlignmentRole && column >= Registrations && column <= Tones) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant LibraryBackupsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case FileName: return tr("File Name");
    case Folder: return tr("Folder");
    case Date: return tr("Date");
    case Model: return tr("Model");
    // The count columns borrow the titles of the record kinds, so both are named alike.
    case Registrations: return shownTitle(svd::kindInfo(svd::RecordKind::registration).title);
    case LiveSets: return shownTitle(svd::kindInfo(svd::RecordKind::liveSet).title);
    case Tones: return shownTitle(svd::kindInfo(svd::RecordKind::tone).title);
    case Notes: return tr("Notes");
    default: return {};
    }
}

// Rows equal in the sorted column are ordered by their source row, which for backups is path
// order. Both directions are asked first, because "not less" alone does not tell equal from
// greater.
bool LibraryBackupsSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    if (QSortFilterProxyModel::lessThan(left, right)) return true;
    if (QSortFilterProxyModel::lessThan(right, left)) return false;
    return left.row() < right.row();
}

// Rows that come in batches, sorted and shown a page at a time.

void LibraryRowsModel::forgetRows() {
    order_.clear();
    release(keys_);
    release(leads_);
    shown_ = 0;
}

// Packs the start of a key into one unsigned number whose order never contradicts the key's own,
// so most comparisons need not touch the key. Numbers and absent keys are decided by it entirely;
// texts with equal leads still need comparing.
std::uint64_t LibraryRowsModel::leadOf(const SortKey& key) {
    if (const auto* number = std::get_if<std::int64_t>(&key)) {
        // Flipping the sign bit makes unsigned order match signed order: -1 becomes
        // 0x7FFFFFFFFFFFFFFF and 0 becomes 0x8000000000000000.
        return static_cast<std::uint64_t>(*number) ^ (std::uint64_t{1} << 63);
    }
    const auto* bytes = std::get_if<std::string>(&key);
    if (bytes == nullptr) return 0;  // absent: before any value
    // Bytes compare as unsigned; a short text is followed by zeros, so that
    // it leads no later than any text it begins.
    const std::string& text = *bytes;
    std::uint64_t lead = 0;
    for (std::size_t i = 0; i < sizeof lead; ++i) {
        // The first byte ends up highest: "AB" gives 0x4142000000000000, below "B" with
        // 0x4200000000000000. The cast keeps bytes from 0x80 up from turning negative.
        lead = (lead << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0U);
    }
    return lead;
}

// Fills the keys of the stored rows from `first` up to, not including, `end`; those before `first`
// must be there already. Both arrays are indexed by stored number, not by shown row, so sorting
// never moves them.
void LibraryRowsModel::computeKeys(std::size_t first, std::size_t end) {
    keys_.resize(end);
    leads_.resize(end);
    for (std::size_t stored = first; stored < end; ++stored) {
        keys_[stored] = sortKey(stored, sortColumn_);
        leads_[stored] = leadOf(keys_[stored]);
    }
    // One key can speak for the whole column, because a column gives keys of one type for all its
    // rows.
    if (end > 0) leadsDecide_ = !std::holds_alternative<std::string>(keys_[0]);
}

// A strict order in which no two different rows are equal: ties go to the lower stored number, in
// descending order too. This makes std::sort repeatable although it is not stable, and lets
// placeOf find exactly the row it looks for.
bool LibraryRowsModel::before(std::uint32_t a, std::uint32_t b) const {
    if (sortColumn_ >= 0) {
        const bool ascending = sortOrder_ == Qt::AscendingOrder;
        if (leads_[a] != leads_[b]) return (leads_[a] < leads_[b]) == ascending;
        if (!leadsDecide_) {
            const auto order = keys_[a] <=> keys_[b];
            if (order != 0) return ascending ? order < 0 : order > 0;
        }
    }
    return a < b;
}

// Halving works because order_ is kept sorted by before(); without a sort column that is plain
// arrival order. The row must already be in order_ and its key computed, or the place found is
// only where it would go.
std::size_t LibraryRowsModel::placeOf(std::uint32_t stored) const {
    return static_cast<std::size_t>(
        std::lower_bound(order_.begin(), order_.end(), stored,
                         [this](std::uint32_t a, std::uint32_t b) { return before(a, b); }) -
        order_.begin());
}

// Answers -1 for a row not stored, and for one that is stored but sorted past the rows revealed so
// far.
int LibraryRowsModel::shownRowOf(std::size_t stored) const {
    if (stored >= order_.size()) return -1;
    const std::size_t row = placeOf(static_cast<std::uint32_t>(stored));
    return row < static_cast<std::size_t>(shown_) ? static_cast<int>(row) : -1;
}

// Notes which stored row each persistent index stands for, while row numbers still have their old
// meaning. It must run before order_ changes; movePersistent then translates back. Indexes beneath
// a root row, known by a nonzero internal id, get -1.
LibraryRowsModel::PersistentRows LibraryRowsModel::persistentRows() const {
    PersistentRows rows;
    for (const QModelIndex& index : persistentIndexList()) {
        const bool root = index.internalId() == 0 && index.row() < shown_;
        rows.emplace_back(index, root ? order_[static_cast<std::size_t>(index.row())] : -1);
    }
    return rows;
}

void LibraryRowsModel::movePersistent(const PersistentRows& rows) {
    QModelIndexList from;
    QModelIndexList to;
    from.reserve(static_cast<qsizetype>(rows.size()));
    to.reserve(static_cast<qsizetype>(rows.size()));
    for (const auto& [index, stored] : rows) {
        from << index;
        if (index.internalId() != 0) {
            // A row beneath a root row goes where its root row goes.
            to << (parent(index).isValid() ? index : QModelIndex());
            continue;
        }
        const int row = stored < 0 ? -1 : shownRowOf(static_cast<std::size_t>(stored));
        to << (row < 0 ? QModelIndex() : createIndex(row, index.column(), quintptr(0)));
    }
    changePersistentIndexList(from, to);
}

void LibraryRowsModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const PersistentRows persistent = persistentRows();
    // A column out of range, such as the -1 Qt uses for no sorting, means arrival order.
    sortColumn_ = column >= 0 && column < columnCount() ? column : -1;
    sortOrder_ = order;
    keys_.clear();
    leads_.clear();
    // Each key computed once per sort.
    if (sortColumn_ >= 0) computeKeys(0, order_.size());
    // Starts again from arrival order and sorts every stored row, shown or not, so the rows
    // revealed are the first of the whole list. How many are shown does not change.
    std::iota(order_.begin(), order_.end(), 0U);
    std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) { return before(a, b); });
    movePersistent(persistent);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Takes in `count` rows that the derived model has just stored after the earlier ones; their data
// must be in place, since sortKey reads it. order_.size() still tells the count before them and so
// gives the first new stored number.
void LibraryRowsModel::rowsStored(std::size_t count) {
    const std::size_t first = order_.size();
    std::vector<std::uint32_t> added(count);
    std::iota(added.begin(), added.end(), static_cast<std::uint32_t>(first));
    if (sortColumn_ < 0) {
        // In the order they came: after every row so far.
        order_.insert(order_.end(), added.begin(), added.end());
    } else {
        computeKeys(first, first + count);
        const auto less = [this](std::uint32_t a, std::uint32_t b) { return before(a, b); };
        std::sort(added.begin(), added.end(), less);
        // As many rows stay shown (the rows that come among them push the
        // last ones out, to be fetched again as the view scrolls), so that
        // the view lays out a page, not every row held; more only where a
        // row the view holds on to (selected, current) would go past them.
        const PersistentRows persistent = shown_ > 0 ? persistentRows() : PersistentRows();
        std::size_t needed = static_cast<std::size_t>(shown_);
        for (const auto& [index, stored] : persistent) {
            if (stored < 0) continue;
            const auto row = static_cast<std::uint32_t>(stored);
            // A row's place after merging is the number of old rows before it plus the number of
            // added rows before it. With 100 rows shown, a selected row at 98 and 5 added rows
            // before it, the place is 103, so 104 rows must be shown.
            const auto place = std::lower_bound(order_.begin(), order_.end(), row, less) - order_.begin() +
                               (std::lower_bound(added.begin(), added.end(), row, less) - added.begin());
            needed = std::max(needed, static_cast<std::size_t>(place) + 1);
        }
        // Held at the end first, so that every row counted is one stored.
        order_.insert(order_.end(), added.begin(), added.end());
        if (needed > static_cast<std::size_t>(shown_)) {
            // The extra rows are announced at the end before the merge, as a layout change may
            // reorder rows but not alter their number.
            beginInsertRows({}, shown_, static_cast<int>(needed) - 1);
            shown_ = static_cast<int>(needed);
            endInsertRows();
        }
        // With nothing shown, no view depends on the order, and the merge needs no signals.
        if (shown_ > 0) emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        // Merged in place from the end: each added row's place found by
        // halving among the rows before it, those after it moved as a
        // block. A batch of a few thousand rows compares against a few of
        // the rows held, not all, and nothing is allocated.
        auto end = order_.begin() + static_cast<std::ptrdiff_t>(first);
        auto out = order_.end();
        for (auto row = added.rbegin(); row != added.rend(); ++row) {
            // Merging 30 and 45 into 10, 20, 40, 50: 50 moves to the last slot and 45 goes before
            // it, then 40 moves up and 30 goes before that. The gap between `end` and `out` is
            // always the number of added rows still to place, so once it closes, the rows in front
            // are already right.
            const auto place = std::upper_bound(order_.begin(), end, *row, less);
            out = std::copy_backward(place, end, out);
            *--out = *row;
            end = place;
        }
        if (shown_ > 0) {
            movePersistent(persistent);
            emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        }
    }
    // The first page at once; the view asks for the rest as it scrolls.
    if (shown_ < pageSize) fetchMore({});
}

bool LibraryRowsModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && static_cast<std::size_t>(shown_) < order_.size();
}

void LibraryRowsModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || static_cast<std::size_t>(shown_) >= order_.size()) return;
    // The last page may be short. The rows revealed are already stored and in order, so only the
    // count grows, and views add them at the bottom.
    const int target = static_cast<int>(std::min(order_.size(), static_cast<std::size_t>(shown_) + pageSize));
    beginInsertRows({}, shown_, target - 1);
    shown_ = target;
    endInsertRows();
}

// Every result.

void LibraryResultsModel::clear() {
    // Results and order are emptied within the same reset, so that no view can ask for a row whose
    // data is gone.
    beginResetModel();
    release(results_);
    forgetRows();
    endResetModel();
}

void LibraryResultsModel::append(std::vector<library::SearchResult>&& results) {
    if (results.empty()) return;
    results_.insert(results_.end(), std::make_move_iterator(results.begin()), std::make_move_iterator(results.end()));
    // The elements were moved out, but the vector passed in keeps its length, so its size still
    // tells how many came.
    rowsStored(results.size());
}

QModelIndex LibraryResultsModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || row >= shownRows() || column < 0 || column >= ColumnCount) return {};
    // The internal id 0 marks a root row for the shared base; a flat list has no other kind.
    return createIndex(row, column, quintptr(0));
}

QModelIndex LibraryResultsModel::parent(const QModelIndex&) const { return {}; }

int LibraryResultsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows(); }

int LibraryResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant LibraryResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const library::SearchResult& result = resultAt(index.row());
    if (role == Qt::ToolTipRole && index.column() == Backup) return shownPath(result.file);
    // The parts' tooltip repeats the cell's text, so that it can be read where the column is too
    // narrow.
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && index.column() == Parts)) {
        switch (index.column()) {
        case Backup: return abbreviatedPath(result.file);
        case Kind: return shownTitle(svd::kindInfo(result.kind).title);
        case OrderNr: return QVariant::fromValue(result.orderNr);
        case Name: return toQString(result.name);
        case Parts: return partsText(result.parts);
        default: return {};
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() == OrderNr) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant LibraryResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Backup: return tr("Backup");
    case Kind: return tr("Kind");
    case OrderNr: return tr("#");
    case Name: return tr("Name");
    case Parts: return tr("Parts");
    default: return {};
    }
}

LibraryRowsModel::SortKey LibraryResultsModel::sortKey(std::size_t stored, int column) const {
    const library::SearchResult& result = results_[stored];
    switch (column) {
    case Backup: return result.file;
    // Kinds sort by their enumeration value, so the order does not depend on the translated
    // titles.
    case Kind: return static_cast<std::int64_t>(result.kind);
    case OrderNr: return result.orderNr;
    case Name: return lists::nameSortKey(result.name);
    case Parts: return partsSortKey(result.parts);
    default: return {};
    }
}

// One row per distinct record.

void LibraryGroupsModel::clear() {
    beginResetModel();
    release(groups_);
    forgetRows();
    // Record -1 stands for no marked record.
    marked_ = -1;
    endResetModel();
}

void LibraryGroupsModel::append(std::vector<library::RecordGroup>&& groups) {
    if (groups.empty()) return;
    // Each group starts without holders and unfetched; they are asked for once its row is
    // expanded.
    for (library::RecordGroup& group : groups) groups_.push_back({std::move(group), false, {}});
    rowsStored(groups.size());
}

const library::RecordGroup& LibraryGroupsModel::groupAt(const QModelIndex& index) const {
    // Works for both levels: a group row is looked up through the current order, a row beneath it
    // carries its group's stored number plus one in its internal id.
    const std::size_t stored = isGroup(index) ? storedAt(index.row()) : static_cast<std::size_t>(index.internalId() - 1);
    return groups_[stored].group;
}

// Only for rows beneath a group: a group row's internal id is 0, which would give no valid group
// here.
const library::RecordSlot& LibraryGroupsModel::slotAt(const QModelIndex& index) const {
    return groups_[static_cast<std::size_t>(index.internalId() - 1)].holders[static_cast<std::size_t>(index.row())];
}

QModelIndex LibraryGroupsModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= ColumnCount) return {};
    if (!parent.isValid()) return row < shownRows() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    if (!isGroup(parent)) return {};
    const std::size_t stored = storedAt(parent.row());
    if (static_cast<std::size_t>(row) >= groups_[stored].holders.size()) return {};
    // The id holds the stored number, not the shown row, so it survives sorting; one is added
    // because 0 marks a group row. The holders of stored group 4 carry 5.
    return createIndex(row, column, quintptr(stored + 1));
}

QModelIndex LibraryGroupsModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == 0) return {};
    // Finds the group's present row by halving in the current order, so the answer follows each
    // sort. The parent is in column 0, the one column that has children.
    const int row = shownRowOf(static_cast<std::size_t>(child.internalId() - 1));
    return row < 0 ? QModelIndex() : createIndex(row, 0, quintptr(0));
}

int LibraryGroupsModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return shownRows();
    if (!isGroup(parent) || parent.column() != 0) return 0;
    return static_cast<int>(groups_[storedAt(parent.row())].holders.size());
}

int LibraryGroupsModel::columnCount(const QModelIndex&) const { return ColumnCount; }

bool LibraryGroupsModel::hasChildren(const QModelIndex& parent) const {
    if (!parent.isValid()) return shownRows() > 0;
    // True before anything is fetched, so that the view offers to expand the row; expanding it is
    // what leads to fetchMore.
    return isGroup(parent) && parent.column() == 0;
}

bool LibraryGroupsModel::canFetchMore(const QModelIndex& parent) const {
    if (!parent.isValid()) return LibraryRowsModel::canFetchMore(parent);
    return isGroup(parent) && !groups_[storedAt(parent.row())].fetched;
}

void LibraryGroupsModel::fetchMore(const QModelIndex& parent) {
    if (!parent.isValid()) {
        LibraryRowsModel::fetchMore(parent);
        return;
    }
    if (!isGroup(parent)) return;
    Group& group = groups_[storedAt(parent.row())];
    if (group.fetched) return;
    // Set before asking, so that a group is asked about once, even when no holders come back.
    group.fetched = true;
    std::vector<library::RecordSlot> holders = slotSource_ ? slotSource_(group.group.record) : std::vector<library::RecordSlot>{};
    if (holders.empty()) return;
    // The parent given may lie in any column, but the new rows must be announced under column 0,
    // where rowCount reports them.
    const QModelIndex first = parent.siblingAtColumn(0);
    beginInsertRows(first, 0, static_cast<int>(holders.size()) - 1);
    group.holders = std::move(holders);
    endInsertRows();
}

QVariant LibraryGroupsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (!isGroup(index)) {
        const library::RecordSlot& slot = slotAt(index);
        if (role == Qt::ToolTipRole && index.column() == Name) return shownPath(slot.file);
        if (role == Qt::DisplayRole) {
            // Rows beneath a group reuse its columns: the name column shows the file, the backups
            // column its model and the earliest column its date. Kind, parts and latest stay
            // empty.
            switch (index.column()) {
            case Name: return abbreviatedPath(slot.file);
            case OrderNr: return QVariant::fromValue(slot.orderNr);
            case Backups: return modelTitle(slot.model);
            case Earliest: return libraryDate(slot.mtimeNs);
            default: return {};
            }
        }
        if (role == Qt::TextAlignmentRole && index.column() == OrderNr) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    const library::RecordGroup& group = groupAt(index);
    const bool marked = group.record == marked_;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Name: return toQString(group.name);
        case Kind: return shownTitle(svd::kindInfo(group.kind).title);
        case Parts: return partsText(group.parts);
        case Backups: return tr("in %Ln backup(s)", nullptr, static_cast<int>(group.backups));
        case Earliest: return libraryDate(group.earliestNs);
        case Latest: return libraryDate(group.latestNs);
        default: return {};
        }
    }
    if (role == Qt::ToolTipRole) {
        // For the marked record this text takes the place of the parts' tooltip, in whichever
        // column the pointer is.
        if (marked) return tr("This very record: the same content");
        if (index.column() == Parts) return partsText(group.parts);
        return {};
    }
    if (role == Qt::FontRole && marked) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return {};
}

QVariant LibraryGroupsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Name: return tr("Name");
    case Kind: return tr("Kind");
    case OrderNr: return tr("#");
    case Parts: return tr("Parts");
    case Backups: return tr("Backups");
    case Earliest: return tr("Earliest");
    case Latest: return tr("Latest");
    default: return {};
    }
}

LibraryRowsModel::SortKey LibraryGroupsModel::sortKey(std::size_t stored, int column) const {
    const library::RecordGroup& group = groups_[stored].group;
    switch (column) {
    case Name: return lists::nameSortKey(group.name);
    case Kind: return static_cast<std::int64_t>(group.kind);
    case Parts: return partsSortKey(group.parts);
    case Backups: return static_cast<std::int64_t>(group.backups);
    case Earliest: return group.earliestNs;
    case Latest: return group.latestNs;
    // The order number belongs to a holder, not to a group, so sorting by it gives every group an
    // absent key and leaves them in arrival order, in either direction.
    default: return {};
    }
}

}  // namespace gui
