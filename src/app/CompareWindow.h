// The compare of two open backups, A and B: a tab per kind with one row per
// changed slot, a filter by change and a switch for the unchanged slots.
// Double-clicking a row asks for the slot in A's or B's window. Escape
// clears the filters, then closes the window.
#pragma once


#include <array>
#include <memory>

#include "app/FamilyWindow.h"
#include "document/Document.h"
#include "lists/Vocabulary.h"

class QCheckBox;
class QComboBox;
class QTabWidget;
class QTableView;

namespace gui {
class CompareModel;
}

namespace app {

class CompareWindow : public FamilyWindow {
    Q_OBJECT
public:
    enum class Side { a, b };

    // The windows keep both documents alive while they show them.
    CompareWindow(std::shared_ptr<document::Document> a, QByteArray pathA, std::shared_ptr<document::Document> b,
                  QByteArray pathB, QWidget* parent = nullptr);

    gui::CompareModel* model(svd::RecordKind kind) const { return models_[static_cast<std::size_t>(kind)]; }
    QTableView* table(svd::RecordKind kind) const { return tables_[static_cast<std::size_t>(kind)]; }
    // Escape: the filters back to all changes; with none set, the window closes.
    void clearFiltersOrClose();

signals:
    // The user asked to see slot `orderNr` of `kind` in the backup at `path`.
    void recordRequested(const QByteArray& path, svd::RecordKind kind, std::int64_t orderNr);

protected:
    QTableView* mainTable() const override;

private:
    void applyFilter();
    void open(svd::RecordKind kind, const QModelIndex& index);

    std::shared_ptr<document::Document> a_;
    std::shared_ptr<document::Document> b_;
    QByteArray pathA_;
    QByteArray pathB_;
    QTabWidget* tabs_ = nullptr;
    QComboBox* changeFilter_ = nullptr;
    QCheckBox* showUnchanged_ = nullptr;
    std::array<gui::CompareModel*, 3> models_{};
    std::array<QTableView*, 3> tables_{};
};

}  // namespace app
