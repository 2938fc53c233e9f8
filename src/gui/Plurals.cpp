/*
 * Answers tr() calls that carry a count by resolving "(s)" in the source text, and leaves other
 * texts to the next translator.
 */
#include "gui/Plurals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace gui {

namespace {

class EnglishPlurals : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char*, const char* sourceText, const char*, int n) const override {
        // Only texts with a count; the others stay as they are (a null answer).
        if (n < 0 || sourceText == nullptr) return {};
        QString text = QString::fromUtf8(sourceText);
        if (!text.contains(QStringLiteral("(s)"))) return {};
        // Only 1 is singular, so a count of 0 reads "0 backups".
        return text.replace(QStringLiteral("(s)"), n == 1 ? QString() : QStringLiteral("s"));
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

void installEnglishPlurals() {
    // The application owns the translator; QPointer turns null when it goes, so a later
    // application gets its own.
    static QPointer<EnglishPlurals> installed;
    if (installed || QCoreApplication::instance() == nullptr) return;
    installed = new EnglishPlurals(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
}

}  // namespace gui
