// The compare of two backups, A and B, as their files were when it was asked
// for: a header naming both files and their folders (Swap A and B turns the
// compare round), a banner for a file that ends early, a tab per kind with one
// row per changed slot, filters by change and by name (Ctrl+F), a switch for
// the unchanged slots, and under the table the bytes in which the selected
// slot's two records differ. Copy takes the selected rows; File offers the
// comparison as CSV or JSON (as svd-tool diff --csv/--json writes it), on
// paper and as PDF. Double-clicking a row asks for the slot in A's or B's
// window. Escape clears the filters, then closes the window.
#pragma once

#include <array>
#include <memory>

#include "app/FamilyWindow.h"
#include "document/Document.h"
#include "gui/TableExport.h"
#include "lists/Vocabulary.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace gui {
class CompareModel;
class MessageBar;
struct PrintedTable;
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
    const QByteArray& pathA() const { return pathA_; }
    const QByteArray& pathB() const { return pathB_; }
    // Escape: the filters back to all changes; with none set, the window closes.
    void clearFiltersOrClose();
    // B becomes A and A becomes B.
    void swapSides();

    // Without dialogs, each answering the reason for a failure (empty on
    // success): the whole comparison as svd-tool diff writes it; the shown
    // tab's rows as a PDF, or on `printer`.
    QString exportComparison(const QString& path, gui::ExportFormat format) const;
    QString exportPdf(const QString& path) const;
    QString print(QPrinter& printer) const;

signals:
    // The user asked to see slot `orderNr` of `kind` in the backup at `path`.
    void recordRequested(const QByteArray& path, svd::RecordKind kind, std::int64_t orderNr);

protected:
    QTableView* mainTable() const override;
    // Ctrl+F: the name filter.
    void find() override;

private:
    // The models, tab titles, header, banner and summary for the sides as
    // they stand.
    void rebuild();
    void applyFilter();
    void open(svd::RecordKind kind, const QModelIndex& index);
    void showDetail();
    void exportWithDialog();
    void pdfWithDialog();
    void printWithDialog();
    // The shown tab's rows as PrintTable paints them.
    gui::PrintedTable printedTable() const;
    QString suggestedName(const QString& suffix) const;

    std::shared_ptr<document::Document> a_;
    std::shared_ptr<document::Document> b_;
    QByteArray pathA_;
    QByteArray pathB_;
    QLabel* sideA_ = nullptr;
    QLabel* sideB_ = nullptr;
    gui::MessageBar* banner_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLineEdit* nameFilter_ = nullptr;
    QComboBox* changeFilter_ = nullptr;
    QCheckBox* showUnchanged_ = nullptr;
    QLabel* detailTitle_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableWidget* detail_ = nullptr;
    std::array<gui::CompareModel*, 3> models_{};
    std::array<QTableView*, 3> tables_{};
};

}  // namespace app
