// The lists' colours on screen: each marking taken from the palette, so that
// light and dark colour schemes both read well.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QLineEdit;

#include "lists/Vocabulary.h"

namespace gui {

// The colour of a marking, opaque: its hue, made light or dark enough that
// text keeps at least 4.5:1 contrast against both row backgrounds (Base and
// AlternateBase) of `palette`, as they show (a translucent palette colour
// over the base).
QColor colorFor(lists::Color color, const QPalette& palette);

// `wanted`, darkened or lightened until text in it keeps the minimum contrast
// against both row backgrounds of `palette`.
QColor readableColor(const QColor& wanted, const QPalette& palette);

// The WCAG contrast ratio of two colours, 1 to 21 (relative luminance of
// sRGB, opaque colours).
double contrastRatio(const QColor& a, const QColor& b);
inline constexpr double minimumContrast = 4.5;

// How far apart two colours look: the distance in CIELAB (CIE76 delta E).
// Markings keep at least `minimumDifference` from plain text and from one
// another, and the coloured ones at least `minimumChroma` of colour.
double colorDifference(const QColor& a, const QColor& b);
double chroma(const QColor& color);
inline constexpr double minimumDifference = 20;
inline constexpr double minimumChroma = 40;

// Gives `field` a placeholder in the dimmed marking's colour, which keeps
// its contrast where the palette's own placeholder would fade out.
void makePlaceholderReadable(QLineEdit* field);

// The shading of every other group of identical records: a tint of the
// selection colour over the base, plain enough to read the markings on.
QColor groupShade(const QPalette& palette);

// What a marking means, for tooltips and screen readers; empty for plain text.
QString colorMeaning(lists::Color color, svd::RecordKind kind, svd::FieldId column);

}  // namespace gui
