#include "gui/FilterHeader.h"

#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

#include "gui/Palette.h"
#include "gui/Text.h"

namespace gui {

SearchField::SearchField(svd::SearchField field, QWidget* parent) : QLineEdit(parent), field_(field) {
    setClearButtonEnabled(true);
    // Files dropped here open like files dropped anywhere on the window.
    setAcceptDrops(false);
    connect(this, &QLineEdit::returnPressed, this, [this] { emit submitted(field_, text()); });
    // textEdited: the user's changes only, the clear button, cutting and
    // Backspace included. A field that looks empty must filter nothing.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.isEmpty()) emit submitted(field_, text);
    });
}

void SearchField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
        clear();
        emit submitted(field_, QString());
        return;
    }
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier) {
        emit downPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void nameClearButton(QLineEdit* field) {
    for (QToolButton* button : field->findChildren<QToolButton*>()) {
        button->setAccessibleName(QLineEdit::tr("Clear %1").arg(field->accessibleName()));
    }
}

QString searchFieldObjectName(svd::SearchField field) {
    if (field == svd::SearchField::name) return QStringLiteral("nameSearchField");
    return QStringLiteral("part%1SearchField").arg(static_cast<int>(field));
}

FilterHeader::FilterHeader(svd::RecordKind kind, QTableView* table)
    : QHeaderView(Qt::Horizontal, table), kind_(kind), table_(table) {
    setObjectName("filterHeader");
    setSectionsMovable(true);
    const auto columns = svd::fields(kind);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const svd::FieldInfo& column = columns[i];
        const std::optional<svd::SearchField> field = column.searchField;
        if (!field) continue;
        auto* edit = new SearchField(*field, this);
        edit->setObjectName(searchFieldObjectName(*field));
        edit->setPlaceholderText(shownTitle(column.searchTitle));
        edit->setAccessibleName(*field == svd::SearchField::name ? tr("Search names")
                                                                 : tr("Search %1").arg(shownTitle(column.title)));
        edit->setAccessibleDescription(tr("Every word must occur in the name; Return searches, Escape clears"));
        nameClearButton(edit);
        makePlaceholderReadable(edit);
        connect(edit, &SearchField::submitted, this, &FilterHeader::searchSubmitted);
        connect(edit, &SearchField::downPressed, this, [this] {
            // Into the list, at its current row, or its first when it has none.
            table_->setFocus(Qt::TabFocusReason);
            if (!table_->currentIndex().isValid() && table_->model() != nullptr && table_->model()->rowCount() > 0) {
                table_->selectionModel()->setCurrentIndex(table_->model()->index(0, 0), QItemSelectionModel::NoUpdate);
            }
        });
        fields_.push_back(edit);
        sections_.push_back(static_cast<int>(i));
    }
    table->setHorizontalHeader(this);
    connect(this, &QHeaderView::sectionResized, this, &FilterHeader::placeFields);
    connect(this, &QHeaderView::sectionMoved, this, [this] {
        placeFields();
        orderFields();
    });
    connect(this, &QHeaderView::sectionCountChanged, this, &FilterHeader::placeFields);
    // The header scrolls with the table; its offset is set before this runs.
    connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, &FilterHeader::placeFields);
}

SearchField* FilterHeader::searchField(svd::SearchField field) const {
    for (SearchField* edit : fields_) {
        if (edit->field() == field) return edit;
    }
    return nullptr;
}

int FilterHeader::fieldHeight() const { return fields_.empty() ? 0 : fields_.front()->sizeHint().height(); }

QSize FilterHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.setHeight(size.height() + fieldHeight());
    return size;
}

void FilterHeader::setSelectionModel(QItemSelectionModel* selectionModel) {
    // The table hands its header the table's selection. Drawing each title,
    // Qt asks whether the columns beside it are selected whole, which reads
    // every row of a column when all rows are selected (tens of milliseconds
    // at 40,960 rows after Ctrl+A), and it repaints the header whenever the
    // selection changes. The titles show no selection, so the header keeps
    // an empty one of its own over the same model, which answers at once.
    if (selectionModel != nullptr && selectionModel->parent() != this) {
        const QItemSelectionModel* own = this->selectionModel();
        if (own != nullptr && own->parent() == this && own->model() == selectionModel->model()) return;
        selectionModel = new QItemSelectionModel(selectionModel->model(), this);
    }
    QHeaderView::setSelectionModel(selectionModel);
}

void FilterHeader::paintEvent(QPaintEvent* event) {
    // A stretched last section changes its size later than the section
    // the user resized, and says nothing: the fields catch up as the
    // titles are drawn.
    placeFields();
    QHeaderView::paintEvent(event);
}

void FilterHeader::updateGeometries() {
    // Only a change lays the header out again.
    if (viewportMargins() != QMargins(0, 0, 0, fieldHeight())) setViewportMargins(0, 0, 0, fieldHeight());
    QHeaderView::updateGeometries();
    placeFields();
}

void FilterHeader::placeFields() {
    const int top = height() - fieldHeight();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const int section = sections_[i];
        SearchField* edit = fields_[i];
        if (isSectionHidden(section) || section >= count()) {
            edit->hide();
            continue;
        }
        edit->setGeometry(sectionViewportPosition(section), top, sectionSize(section), fieldHeight());
        edit->show();
    }
}

void FilterHeader::orderFields() {
    std::vector<SearchField*> ordered = fields_;
    std::ranges::sort(ordered, [this](const SearchField* a, const SearchField* b) {
        const auto at = [this](const SearchField* edit) {
            const auto i = static_cast<std::size_t>(std::ranges::find(fields_, edit) - fields_.begin());
            return visualIndex(sections_[i]);
        };
        return at(a) < at(b);
    });
    for (std::size_t i = 1; i < ordered.size(); ++i) setTabOrder(ordered[i - 1], ordered[i]);
}

void FilterHeader::setColumnShown(svd::FieldId column, bool shown) {
    const auto columns = svd::fields(kind_);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].id == column) setSectionHidden(static_cast<int>(i), !shown);
    }
    placeFields();
}

bool FilterHeader::isColumnShown(svd::FieldId column) const {
    const auto columns = svd::fields(kind_);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].id == column) return !isSectionHidden(static_cast<int>(i));
    }
    return false;
}

QMenu* FilterHeader::columnsMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("columnsMenu");
    for (const svd::FieldInfo& column : svd::fields(kind_)) {
        const svd::FieldId id = column.id;
        QAction* action = menu->addAction(shownTitle(column.title));
        action->setObjectName(QStringLiteral("showColumn_") + toQString(column.key));
        action->setCheckable(true);
        action->setChecked(isColumnShown(id));
        action->setEnabled(column.role != svd::FieldRole::orderNr && column.role != svd::FieldRole::name);
        connect(action, &QAction::toggled, this, [this, id](bool shown) {
            setColumnShown(id, shown);
            emit columnShownChosen(id, shown);
        });
    }
    return menu;
}

void FilterHeader::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = columnsMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

}  // namespace gui
