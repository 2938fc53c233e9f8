// A cell of the lists as the window shows it: its text, or for a part naming
// a record the file lacks, "(missing live set 123)" in the user's language,
// dimmed.
#pragma once

#include <QPalette>
#include <QString>

#include "gui/Palette.h"
#include "gui/Text.h"
#include "lists/RecordCells.h"

namespace gui {

inline QString shownCellText(const lists::Cell& cell) {
    return cell.missing ? shownMessage(lists::missingRecordMessage(*cell.missing)) : toQString(cell.text);
}

inline QColor shownCellColor(const lists::Cell& cell, const QPalette& palette) {
    return colorFor(cell.missing ? lists::missingRecordColor : cell.color, palette);
}

}  // namespace gui
