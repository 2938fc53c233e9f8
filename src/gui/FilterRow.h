// The search row of a list page: one search field per searchable column of
// the kind. A field's text is submitted by Return, and at once when the
// field is emptied by any means (Backspace, the clear button, cutting,
// Escape), so that a field that looks empty never filters; never while
// typing. Every submission is reported through one signal.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include <vector>

#include "lists/Vocabulary.h"

namespace gui {

class SearchField : public QLineEdit {
    Q_OBJECT
public:
    SearchField(svd::SearchField field, QWidget* parent = nullptr);
    svd::SearchField field() const { return field_; }

signals:
    void submitted(svd::SearchField field, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    svd::SearchField field_;
};

class FilterRow : public QWidget {
    Q_OBJECT
public:
    explicit FilterRow(svd::RecordKind kind, QWidget* parent = nullptr);

    // The field of `field`, or null when the kind has none.
    SearchField* searchField(svd::SearchField field) const;
    const std::vector<SearchField*>& searchFields() const { return fields_; }

signals:
    void searchSubmitted(svd::SearchField field, const QString& text);

private:
    std::vector<SearchField*> fields_;
};

// Names `field`'s clear button for screen readers ("Clear " + what it searches).
void nameClearButton(QLineEdit* field);

// The object name of a search field: "nameSearchField", "part1SearchField"...
QString searchFieldObjectName(svd::SearchField field);

}  // namespace gui

Q_DECLARE_METATYPE(svd::SearchField)
