#include "gui/Palette.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace gui {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// `wanted`, darkened on light backgrounds or lightened on dark ones until it
// reads on both.
QColor readableOn(const QColor& wanted, const QColor& row, const QColor& alternateRow) {
    const bool darkRows = luminance(row) + luminance(alternateRow) < 0.4;
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    wanted.toHsl().getHslF(&hue, &saturation, &lightness);
    QColor color = wanted;
    for (int step = 0; step <= 50; ++step) {
        if (contrastRatio(color, row) >= minimumContrast && contrastRatio(color, alternateRow) >= minimumContrast) {
            return color;
        }
        lightness = std::clamp(lightness + (darkRows ? 0.02F : -0.02F), 0.0F, 1.0F);
        color = QColor::fromHslF(hue, saturation, lightness);
    }
    return darkRows ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QColor colorFor(lists::Color color, const QPalette& palette) {
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    QColor wanted = palette.color(QPalette::Text);
    switch (color) {
    case lists::Color::labelColor: break;
    case lists::Color::secondaryLabelColor: wanted = palette.color(QPalette::PlaceholderText); break;
    case lists::Color::systemPurpleColor: wanted = dark ? QColor(0xBF, 0x5A, 0xF2) : QColor(0x9A, 0x3C, 0xC8); break;
    case lists::Color::systemBlueColor: wanted = dark ? QColor(0x40, 0x9C, 0xFF) : QColor(0x00, 0x64, 0xD2); break;
    }
    return readableColor(wanted, palette);
}

QColor readableColor(const QColor& wanted, const QPalette& palette) {
    return readableOn(wanted, palette.color(QPalette::Base), palette.color(QPalette::AlternateBase));
}

QColor groupShade(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor tint = palette.color(QPalette::Highlight);
    constexpr double share = 0.14;
    return QColor::fromRgbF(static_cast<float>(base.redF() * (1 - share) + tint.redF() * share),
                            static_cast<float>(base.greenF() * (1 - share) + tint.greenF() * share),
                            static_cast<float>(base.blueF() * (1 - share) + tint.blueF() * share));
}

QString colorMeaning(lists::Color color, svd::RecordKind kind, svd::FieldId column) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("gui::Palette", text); };
    switch (color) {
    case lists::Color::labelColor: return {};
    case lists::Color::secondaryLabelColor:
        if (kind == svd::RecordKind::registration && column == svd::FieldId::lower) {
            return tr("Dimmed: not used by this model");
        }
        return tr("Dimmed: an initial (empty) record");
    case lists::Color::systemPurpleColor:
        return kind == svd::RecordKind::tone ? tr("Purple: a PCM wave") : tr("Purple: an acoustic preset");
    case lists::Color::systemBlueColor:
        return kind == svd::RecordKind::tone ? tr("Blue: an oscillator") : tr("Blue: a drum kit preset");
    }
    return {};
}

}  // namespace gui
