/*
 * Pins how small numbers are written without an exponent and how signed degrees split into
 * hemisphere, degrees and minutes.
 */
#include <gtest/gtest.h>

#include "navdata/PositionTexts.h"

namespace velkaro {
namespace {

TEST(FindWaypointPositionTexts, SmallValuesAreWrittenInPlainDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    // The zero before the point is dropped, but zero itself stays "0".
    for (const Case& c :
         {Case{15, "15"}, Case{0.5, ".5"}, Case{0, "0"}, Case{0.0001, ".0001"},
          Case{6e-5, ".00006"}, Case{1.5e-7, ".00000015"}, Case{-6e-5, "-.00006"}}) {
        EXPECT_EQ(PlainDecimalText(c.value), c.text) << c.value;
    }
}

TEST(FindWaypointPositionTexts, DegreesAndMinutesWithTheirHemisphere) {
    const DegreesMinutes south = SplitLatitude(-33.25);
    EXPECT_EQ(PositionCaption(south, " Latitude"), "S33 15        Latitude");
    // Negative zero counts as East, so the sign bit alone does not make a longitude West.
    const DegreesMinutes west = SplitLongitude(-0.0);
    EXPECT_EQ(PositionCaption(west, " Longitude"), "E0 0         Longitude");
    EXPECT_EQ(SplitLongitude(-179.5).Hemisphere, "W");
}

}  // namespace
}  // namespace velkaro
