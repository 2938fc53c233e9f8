/*
 * Holds the fixed layout of the document window as one nested table of data: a starting size and
 * three tabs for registrations, live sets and tones. Small helpers supply the parts that several
 * tabs share, so that these stay alike. The values are matched to their fields by position, so
 * their order must follow the structs of platform/Interface.h.
 */
#include "app/WindowDescription.h"

namespace app {

namespace {

using platform::TableColumn;

// The numbers start at 1, not 0, and are the same in each tab.
std::vector<platform::SegmentedControl::Segment> dependencySegments() {
    return {{"All", 1}, {"Selected", 2}, {"In use", 3}, {"Not in use", 4}};
}

TableColumn orderColumn() { return {"orderNr", "#", "orderNr", 56}; }

// Shared by the live sets and tones tabs, which differ in the title they could pass; the table's
// identifier is the same in both.
platform::SecondaryTableDescription registrationsUsing(const QString& title) {
    return {"regsTableView", title, {orderColumn(), {"name", "Registration", "regName", 160}}};
}

}  // namespace

const platform::WindowDescription& documentWindowDescription() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // In each tab the search labels after the first repeat the titles of the columns after the
    // name, in the same order; tones have three partials, so an empty text fills the fifth place.
    static const platform::WindowDescription description{
        QSize(1180, 720),
        {
            {"registrations",
             "Registrations",
             "Order #",
             {orderColumn(),
              {"name", "Name", "regName", 170},
              {"upper", "Upper", "upperName", 160},
              {"lower", "Lower", "lowerName", 160},
              {"solo", "Solo", "soloName", 160},
              {"perc", "Percussion", "percName", 160}},
             {"Search names", "Upper", "Lower", "Solo", "Percussion"},
             dependencySegments(),
             0,
             {},
             {},
             false,
             760},
            {"liveSets",
             "Live Sets",
             "Order #",
             {orderColumn(),
              {"name", "Name", "liveName", 170},
              {"layer1", "Layer 1", "layer1Name", 150},
              {"layer2", "Layer 2", "layer2Name", 150},
              {"layer3", "Layer 3", "layer3Name", 150},
              {"layer4", "Layer 4", "layer4Name", 150}},
             {"Search names", "Layer 1", "Layer 2", "Layer 3", "Layer 4"},
             dependencySegments(),
             0,
             {registrationsUsing("Used by registrations")},
             {},
             false,
             980},
            {"tones",
             "Tones",
             "Order #",
             {orderColumn(),
              {"name", "Name", "toneName", 150},
              {"partial1", "Partial 1", "partial1Name", 130},
              {"partial2", "Partial 2", "partial2Name", 130},
              {"partial3", "Partial 3", "partial3Name", 130}},
             {"Search names", "Partial 1", "Partial 2", "Partial 3", ""},
             dependencySegments(),
             0,
             {{"livesTableView", "Used by live sets", {orderColumn(), {"name", "Live set", "liveName", 160}}},
              registrationsUsing("Used by registrations")},
             "Include the registrations of these live sets",
             false,
             980},
        }};
    return description;
}

}  // namespace app
