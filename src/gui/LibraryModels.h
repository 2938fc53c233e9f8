// The tables of the library window: the indexed backups (with the files that
// could not be indexed, and why), and the records a search found.
#pragma once

#include <QAbstractTableModel>
#include <QByteArray>

#include <vector>

#include "library/Library.h"
#include "lists/Vocabulary.h"

namespace gui {

class LibraryBackupsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Backup, Model, Registrations, LiveSets, Tones, Notes, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // The backups first, then the files not indexed.
    void setContents(std::vector<library::Backup> backups, std::vector<library::Problem> problems);
    std::size_t backupCount() const { return backups_.size(); }
    std::size_t problemCount() const { return problems_.size(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<library::Backup> backups_;
    std::vector<library::Problem> problems_;
};

class LibraryResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Backup, Kind, OrderNr, Name, Parts, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setResults(std::vector<library::SearchResult> results);
    const library::SearchResult& resultAt(int row) const { return results_.at(static_cast<std::size_t>(row)); }
    // The backup of a row as the file system's bytes.
    QByteArray nativePath(int row) const { return QByteArray::fromStdString(resultAt(row).file); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<library::SearchResult> results_;
};

}  // namespace gui
