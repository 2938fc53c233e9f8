// The lists' colours on screen: each marking taken from the palette, so that
// light and dark colour schemes both read well.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include "lists/Vocabulary.h"

namespace gui {

QColor colorFor(lists::Color color, const QPalette& palette);

// The shading of every other group of identical records: a tint of the
// selection colour over the base, plain enough to read the markings on.
QColor groupShade(const QPalette& palette);

// What a marking means, for tooltips and screen readers; empty for plain text.
QString colorMeaning(lists::Color color, lists::RecordKind kind, lists::ColumnId column);

}  // namespace gui
