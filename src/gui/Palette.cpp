/*
 * Turns the lists' markings into opaque text colours that keep the minimum contrast on both row
 * backgrounds of a palette. colorFor answers from a per-thread cache; on a miss workOutColorFor
 * picks a wanted colour, and readableColor flattens it over the base and has readableOn shift its
 * lightness until it passes. Contrast is measured by relative luminance, difference and chroma in
 * CIELAB. These measures ignore alpha, so translucent colours have to go through over first.
 */
#include "gui/Palette.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace gui {

namespace {

// Undoes the sRGB transfer curve for a channel from 0 to 1, since luminance and CIELAB both need
// amounts of light that add up linearly.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The three weights sum to 1, so white gives 1 and black 0.
double luminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// `color` as it shows over `background`: a palette's placeholder text, for
// one, is the text colour at half opacity.
QColor over(const QColor& color, const QColor& background) {
    const float alpha = color.alphaF();
    const auto mix = [alpha](float top, float bottom) { return top * alpha + bottom * (1 - alpha); };
    return QColor::fromRgbF(mix(color.redF(), background.redF()), mix(color.greenF(), background.greenF()),
                            mix(color.blueF(), background.blueF()));
}

// CIELAB of an sRGB colour (D65 white).
std::array<double, 3> lab(const QColor& color) {
    const QColor rgb = color.toRgb();
    const double r = linear(rgb.redF());
    const double g = linear(rgb.greenF());
    const double b = linear(rgb.blueF());
    // The cube root grows too steep near zero, so a straight line takes over there. The two meet
    // at t = 216/24389, where both give 6/29, about 0.207.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double fy = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double fz = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// `wanted`, darkened on light backgrounds or lightened on dark ones until it
// reads on both.
QColor readableOn(const QColor& wanted, const QColor& row, const QColor& alternateRow) {
    // The two luminances are summed, so rows count as dark when their average is below 0.2. The
    // answer fixes the direction of the search for the whole loop.
    const bool darkRows = luminance(row) + luminance(alternateRow) < 0.4;
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    wanted.toHsl().getHslF(&hue, &saturation, &lightness);
    QColor color = wanted;
    // The test comes before the change, so a colour that already reads is returned untouched.
    // Fifty steps of 0.02 span the whole lightness range from any start. On white rows, a grey of
    // lightness 0.498 has about 4.0:1, then 4.3:1, and passes at about 4.6:1 after two steps.
    for (int step = 0; step <= 50; ++step) {
        if (contrastRatio(color, row) >= minimumContrast && contrastRatio(color, alternateRow) >= minimumContrast) {
            return color;
        }
        lightness = std::clamp(lightness + (darkRows ? 0.02F : -0.02F), 0.0F, 1.0F);
        color = QColor::fromHslF(hue, saturation, lightness);
    }
    // Reached when no lightness of this hue passes against both rows; the extreme on the readable
    // side is then the closest there is.
    return darkRows ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace

// The lighter colour goes on top, so the order of the arguments does not matter. White and black
// give 1.05 / 0.05 = 21, equal colours give 1.
double contrastRatio(const QColor& a, const QColor& b) {
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

double colorDifference(const QColor& a, const QColor& b) {
    const std::array<double, 3> x = lab(a);
    const std::array<double, 3> y = lab(b);
    return std::hypot(x[0] - y[0], x[1] - y[1], x[2] - y[2]);
}

// The distance from the grey axis, lightness left out: greys come out near 0.
double chroma(const QColor& color) {
    const std::array<double, 3> c = lab(color);
    return std::hypot(c[1], c[2]);
}

namespace {

QColor workOutColorFor(lists::Color color, const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const bool dark = base.lightness() < 128;
    // Flattened first, because the distance to the text colour measured below would ignore its
    // alpha.
    const QColor text = over(palette.color(QPalette::Text), base);
    QColor wanted = text;
    switch (color) {
    case lists::Color::labelColor: break;
    case lists::Color::secondaryLabelColor:
        // The placeholder colour as it shows; where it is the text colour
        // itself, the text colour half way to the rows'.
        wanted = over(palette.color(QPalette::PlaceholderText), base);
        // An alpha of 128 out of 255 is about half: black text on a white base becomes a mid grey,
        // which readableColor then darkens as far as the contrast needs.
        if (colorDifference(wanted, text) < minimumDifference) wanted = over(QColor(text.red(), text.green(), text.blue(), 128), base);
        break;
    // The hues at full saturation, so that lightening them for a dark
    // scheme keeps as much colour as it can.
    case lists::Color::systemPurpleColor:
        wanted = dark ? QColor::fromHslF(280 / 360.0F, 1, 0.66F) : QColor::fromHslF(280 / 360.0F, 1, 0.42F);
        break;
    case lists::Color::systemBlueColor:
        wanted = dark ? QColor::fromHslF(211 / 360.0F, 1, 0.63F) : QColor::fromHslF(211 / 360.0F, 1, 0.41F);
        break;
    }
    // Plain text takes this way too, so even a palette's own text colour is shifted when it lacks
    // contrast on its rows.
    return readableColor(wanted, palette);
}

}  // namespace

QColor colorFor(lists::Color color, const QPalette& palette) {
    // Worked out once per palette: the search for a readable shade is dear,
    // and a list asks for the colour of every cell it paints. A palette's
    // cache key changes whenever any of its colours does.
    constexpr std::array all{lists::Color::labelColor, lists::Color::secondaryLabelColor,
                             lists::Color::systemPurpleColor, lists::Color::systemBlueColor};
    // The colours of one palette, indexed by the value of lists::Color. The key is empty until the
    // first call, so that call cannot match by chance.
    struct Colors {
        std::optional<qint64> palette;
        std::array<QColor, all.size()> colors;
    };
    // One cache per thread needs no lock. It holds a single palette, so callers that alternate
    // between two palettes work the colours out anew at each change.
    thread_local Colors cached;
    if (cached.palette != palette.cacheKey()) {
        for (const lists::Color each : all) cached.colors[static_cast<std::size_t>(each)] = workOutColorFor(each, palette);
        // Stored after the colours, so the key does not name a palette whose colours are still
        // being worked out.
        cached.palette = palette.cacheKey();
    }
    const auto at = static_cast<std::size_t>(color);
    // A value beyond the listed colours has no place in the cache and is worked out on each call.
    return at < all.size() ? cached.colors[at] : workOutColorFor(color, palette);
}

QColor readableColor(const QColor& wanted, const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    // The alternate row is flattened over the base because that is how it shows; a translucent one
    // would otherwise be measured as if it were solid.
    return readableOn(over(wanted, base), base, over(palette.color(QPalette::AlternateBase), base));
}

void makePlaceholderReadable(QLineEdit* field) {
    QPalette palette = field->palette();
    // Worked out from the field's own palette, whose base may differ from the application's.
    palette.setColor(QPalette::PlaceholderText, colorFor(lists::Color::secondaryLabelColor, palette));
    field->setPalette(palette);
}

QColor groupShade(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor tint = palette.color(QPalette::Highlight);
    // A white base under a tint channel of 0 goes from 255 to about 219.
    constexpr double share = 0.14;
    return QColor::fromRgbF(static_cast<float>(base.redF() * (1 - share) + tint.redF() * share),
                            static_cast<float>(base.greenF() * (1 - share) + tint.greenF() * share),
                            static_cast<float>(base.blueF() * (1 - share) + tint.blueF() * share));
}

QString colorMeaning(lists::Color color, svd::RecordKind kind, svd::FieldId column) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("gui", text); };
    switch (color) {
    case lists::Color::labelColor: return {};
    case lists::Color::secondaryLabelColor:
        // In this one column of registrations the dimming has another reason than an empty record,
        // so it is asked about before the general answer.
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
