// Shared helpers of the widget tests: backup files written to a temporary
// folder, and what a table shows.
#pragma once

#include <QTemporaryDir>
#include <QTest>

#include <fstream>

#include "SVDWriter.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace widgettest {

// Gives the widget tests their input and their hands: a backup is described by smallBackup(),
// turned into bytes by the SVD writer and stored by writeFile(), and the other helpers find
// widgets by object name, send real mouse and key events and read back what a table shows. Events
// go to a table's or header's viewport, in its coordinates, so rows are scrolled into view first.
// writeFile() does not create folders, so a name such as "a/live.svd" needs its folder beforehand.
// Its stream is a temporary that closes at the end of the statement, so the file is complete when
// the path is returned.
inline QString writeFile(const QTemporaryDir& dir, const QString& name, const std::vector<std::uint8_t>& data) {
    const QString path = dir.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return path;
}

// Tones 1-6, live sets 1-4 and registrations 1-4, with uses between them.
inline svdtest::FileSpec smallBackup(const std::string& model = "JPTR") {
    using svdtest::PartSpec;
    // References count from 0: PartSpec::tone(0) is "Saw Lead", shown as tone 1. The tests rely on
    // these names and positions, so a change here alters what they expect.
    svdtest::FileSpec backup;
    backup.modelCode = model;
    backup.tones = {{"Saw Lead", {svdtest::PartialSpec::oscillator(0), svdtest::PartialSpec::pcmWave("17C"),
                                svdtest::PartialSpec::oscillator(6)}},
                  {"Pad 10"},
                  {"Pad 2"},
                  {"INIT SYNTH"},
                  {"Bells"},
                  {"Brass"}};
    const PartSpec drums = PartSpec::preset(svdtest::code::drumSet1, 64, 1);
    // Empty braces leave a part unused. "Strings" plays tone 1 twice and nothing else, which the
    // library lists as "Pad 10 | Pad 10".
    backup.liveSets = {{"Grand Piano", {PartSpec::preset(svdtest::code::acousticPiano, 67, 1), PartSpec::tone(0), {}, {}}},
                     {"Strings", {PartSpec::tone(1), PartSpec::tone(1), {}, {}}},
                     {"Stack", {PartSpec::tone(2), PartSpec::tone(0), {}, {}}},
                     {"INIT LIVESET", {PartSpec::tone(4), {}, {}, {}}}};
    // After the name come the upper and lower live set, the solo part and the percussion part:
    // "Show" plays live sets 0 and 2, tone 0 and the drum preset. "Jam" has a tone in place of the
    // drums.
    backup.registrations = {{"Show", 0, 2, PartSpec::tone(0), drums},
                          {"Ballad", 1, 1, PartSpec::tone(5), drums},
                          {"INIT REGIST", 3, 3, PartSpec::tone(3), drums},
                          {"Jam", 2, 0, PartSpec::tone(1), PartSpec::tone(2)}};
    return backup;
}

template <typename Records>
std::vector<std::int64_t> orderNrs(const Records& records) {
    std::vector<std::int64_t> numbers;
    for (const auto* record : records) numbers.push_back(record->orderNr());
    return numbers;
}

// The order numbers a table shows, in row order (its first column).
inline std::vector<std::int64_t> shownOrderNrs(const QAbstractItemView* table) {
    std::vector<std::int64_t> numbers;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        // toLongLong() gives 0 for text that is not a plain number, so a first column with other
        // contents shows up as zeros.
        numbers.push_back(table->model()->index(row, 0).data().toString().toLongLong());
    }
    return numbers;
}

// Widgets found by object name, as a user finds them by what they show.
template <typename Widget = QWidget>
Widget* child(const QObject* parent, const char* name) {
    // Searches the whole tree below parent and matches the type as well as the name. qFatal() ends
    // the test program, so callers use the result without a null check.
    auto* widget = parent->findChild<Widget*>(name);
    if (widget == nullptr) qFatal("no widget named %s", name);
    return widget;
}
inline QTableView* table(const QWidget* page, const char* name = "recordTable") {
    return child<QTableView>(page, name);
}
inline QLineEdit* field(const QWidget* page, const char* name) { return child<QLineEdit>(page, name); }

inline void typeAndReturn(QLineEdit* field, const QString& text) {
    field->setFocus();
    // Keys are added to what the field already holds; it is not cleared first.
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// The middle of a row's second cell, scrolled into view.
inline QPoint rowCenter(QTableView* table, int row) {
    // visualRect() answers in viewport coordinates for the current scroll position, so scrolling
    // has to come first or the click could land outside the visible area.
    table->scrollTo(table->model()->index(row, 1));
    return table->visualRect(table->model()->index(row, 1)).center();
}

// Clicks the first row, then Ctrl+clicks the others.
inline void clickRows(QTableView* table, const std::vector<int>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A plain click replaces the selection and Ctrl+click extends it. Where a table takes a
        // single row, the row clicked last remains. The position is worked out anew for each click
        // because scrolling moves the rows.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          rowCenter(table, rows[i]));
    }
}

inline void clickHeader(QTableView* table, int section) {
    QHeaderView* header = table->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(section) + 5, header->viewport()->height() / 2));
}

inline void clickMode(const QWidget* page, const char* name) {
    QTest::mouseClick(child<QAbstractButton>(page, name), Qt::LeftButton);
}

// The selected rows of a table, ascending.
inline std::vector<int> selectedRows(const QTableView* table) {
    std::vector<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows()) rows.push_back(index.row());
    // The selection model promises no row order, so the rows are sorted before tests compare them.
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace widgettest
