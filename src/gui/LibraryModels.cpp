#include "gui/LibraryModels.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QStringList>

#include "gui/Palette.h"
#include "gui/Text.h"

namespace gui {

namespace {


// A path as the file system's bytes, for display.
QString shownPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

QString modelTitle(const std::string& model) {
    if (model == "jupiter80") return QStringLiteral("JUPITER-80");
    if (model == "jupiter50") return QStringLiteral("JUPITER-50");
    return QApplication::translate("gui::LibraryBackupsModel", "Unknown");
}

}  // namespace

void LibraryBackupsModel::setContents(std::vector<library::Backup> backups, std::vector<library::Problem> problems) {
    beginResetModel();
    backups_ = std::move(backups);
    problems_ = std::move(problems);
    endResetModel();
}

int LibraryBackupsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(backups_.size() + problems_.size());
}

int LibraryBackupsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant LibraryBackupsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= backups_.size()) {
        const library::Problem& problem = problems_[row - backups_.size()];
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
            if (index.column() == Backup) return shownPath(problem.path);
            if (index.column() == Notes) return tr("Not indexed: %1").arg(toQString(problem.reason));
        }
        if (role == Qt::ForegroundRole && index.column() == Notes) {
            return readableColor(QColor(0xD9, 0x30, 0x25), QApplication::palette());
        }
        return {};
    }
    const library::Backup& backup = backups_[row];
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && (index.column() == Backup || index.column() == Notes))) {
        switch (index.column()) {
        case Backup: return shownPath(backup.path);
        case Model: return modelTitle(backup.model);
        case Registrations: return QVariant::fromValue(backup.registrations);
        case LiveSets: return QVariant::fromValue(backup.liveSets);
        case Tones: return QVariant::fromValue(backup.tones);
        case Notes: {
            QStringList notes;
            if (backup.truncated) notes << tr("truncated");
            if (backup.sameContentCount > 1) {
                notes << tr("same content as %n other backup(s)", nullptr, static_cast<int>(backup.sameContentCount - 1));
            }
            return notes.join(QStringLiteral("; "));
        }
        default: return {};
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() >= Registrations && index.column() <= Tones) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant LibraryBackupsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Backup: return tr("Backup");
    case Model: return tr("Model");
    case Registrations: return toQString(svd::kindInfo(svd::RecordKind::registration).title);
    case LiveSets: return toQString(svd::kindInfo(svd::RecordKind::liveSet).title);
    case Tones: return toQString(svd::kindInfo(svd::RecordKind::tone).title);
    case Notes: return tr("Notes");
    default: return {};
    }
}

void LibraryResultsModel::setResults(std::vector<library::SearchResult> results) {
    beginResetModel();
    results_ = std::move(results);
    endResetModel();
}

int LibraryResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(results_.size());
}

int LibraryResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant LibraryResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const library::SearchResult& result = resultAt(index.row());
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && (index.column() == Backup || index.column() == Parts))) {
        switch (index.column()) {
        case Backup: return shownPath(result.file);
        case Kind: return toQString(svd::kindInfo(result.kind).title);
        case OrderNr: return QVariant::fromValue(result.orderNr);
        case Name: return toQString(result.name);
        case Parts: {
            // A part the record has no name for shows as a dash; an empty part not at all.
            QStringList parts;
            for (const std::optional<std::string>& part : result.parts) {
                if (part && part->empty()) continue;
                parts << (part ? toQString(*part) : QStringLiteral("–"));
            }
            return parts.join(QStringLiteral(" | "));
        }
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

}  // namespace gui
