// A cell of the lists as the window shows it: its text, or in the user's
// language "NOT USED" and, dimmed, "(missing live set 123)" for a part naming
// a record the file lacks.
#pragma once

#include <QPalette>
#include <QString>

#include "gui/Palette.h"
#include "gui/Text.h"
#include "lists/RecordCells.h"

namespace gui {

inline QString shownCellText(const lists::Cell& cell) {
    if (cell.missing) return shownMessage(lists::missingRecordMessage(*cell.missing));
    if (cell.notUsed) return shownMessage({lists::notUsedText, {}, {}});
    return toQString(cell.text);
}

inline QColor shownCellColor(const lists::Cell& cell, const QPalette& palette) {
    return colorFor(cell.missing ? lists::missingRecordColor : cell.color, palette);
}

}  // namespace gui
