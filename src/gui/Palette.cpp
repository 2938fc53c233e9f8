#include "gui/Palette.h"

#include <QCoreApplication>

namespace gui {

QColor colorFor(lists::Color color, const QPalette& palette) {
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    switch (color) {
    case lists::Color::labelColor: return palette.color(QPalette::Text);
    case lists::Color::secondaryLabelColor: return palette.color(QPalette::PlaceholderText);
    case lists::Color::systemPurpleColor: return dark ? QColor(0xBF, 0x5A, 0xF2) : QColor(0x9A, 0x3C, 0xC8);
    case lists::Color::systemBlueColor: return dark ? QColor(0x40, 0x9C, 0xFF) : QColor(0x00, 0x64, 0xD2);
    }
    return palette.color(QPalette::Text);
}

QColor groupShade(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor tint = palette.color(QPalette::Highlight);
    constexpr double share = 0.14;
    return QColor::fromRgbF(static_cast<float>(base.redF() * (1 - share) + tint.redF() * share),
                            static_cast<float>(base.greenF() * (1 - share) + tint.greenF() * share),
                            static_cast<float>(base.blueF() * (1 - share) + tint.blueF() * share));
}

QString colorMeaning(lists::Color color, lists::RecordKind kind, lists::ColumnId column) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("gui::Palette", text); };
    switch (color) {
    case lists::Color::labelColor: return {};
    case lists::Color::secondaryLabelColor:
        if (kind == lists::RecordKind::registration && column == lists::ColumnId::part2) {
            return tr("Dimmed: not used by this model");
        }
        return tr("Dimmed: an initial (empty) record");
    case lists::Color::systemPurpleColor:
        return kind == lists::RecordKind::tone ? tr("Purple: a PCM wave") : tr("Purple: an acoustic preset");
    case lists::Color::systemBlueColor:
        return kind == lists::RecordKind::tone ? tr("Blue: an oscillator") : tr("Blue: a drum kit preset");
    }
    return {};
}

}  // namespace gui
