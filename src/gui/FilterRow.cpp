/*
 * Builds one search field per searchable column and funnels what they submit into a single signal.
 * Each field carries the column it searches: Return, Escape or an emptied text makes it emit
 * submitted, which the row passes on unchanged as searchSubmitted. The row keeps the fields in
 * column order for lookup, while Qt's parent ownership deletes them.
 */
#include "gui/FilterRow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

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
    // clear() does not emit textEdited, so the empty search has to be submitted here. Escape in a
    // field that is already empty goes on to QLineEdit.
    if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
        clear();
        emit submitted(field_, QString());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void nameClearButton(QLineEdit* field) {
    // The clear button is a QToolButton that setClearButtonEnabled adds as a child, so it is found
    // by type. The field needs its accessible name first, since the button's name is built from
    // it.
    for (QToolButton* button : field->findChildren<QToolButton*>()) {
        button->setAccessibleName(QLineEdit::tr("Clear %1").arg(field->accessibleName()));
    }
}

QString searchFieldObjectName(svd::SearchField field) {
    if (field == svd::SearchField::name) return QStringLiteral("nameSearchField");
    return QStringLiteral("part%1SearchField").arg(static_cast<int>(field));
}

FilterRow::FilterRow(svd::RecordKind kind, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const svd::FieldInfo& column : svd::fields(kind)) {
        const std::optional<svd::SearchField> field = column.searchField;
        if (!field) continue;
        auto* edit = new SearchField(*field, this);
        edit->setObjectName(searchFieldObjectName(*field));
        const QString title = QString::fromUtf8(column.searchTitle.data(), static_cast<qsizetype>(column.searchTitle.size()));
        edit->setPlaceholderText(title);
        edit->setAccessibleName(*field == svd::SearchField::name
                                    ? tr("Search names")
                                    : tr("Search %1").arg(QString::fromUtf8(column.title.data(),
                                                                            static_cast<qsizetype>(column.title.size()))));
        edit->setAccessibleDescription(tr("Every word must occur in the name; Return searches, Escape clears"));
        nameClearButton(edit);
        connect(edit, &SearchField::submitted, this, &FilterRow::searchSubmitted);
        // The name field gets twice the stretch of a part field: with one name and two parts, half
        // of the spare width.
        layout->addWidget(edit, *field == svd::SearchField::name ? 2 : 1);
        fields_.push_back(edit);
    }
}

SearchField* FilterRow::searchField(svd::SearchField field) const {
    for (SearchField* edit : fields_) {
        if (edit->field() == field) return edit;
    }
    return nullptr;
}

}  // namespace gui
