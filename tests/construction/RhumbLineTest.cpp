/*
 * Follows a rhumb-line leg from start, course and distance to the texts placed in the editor's
 * boxes and in an arc record. Legs pass through a local helper that turns degrees and nautical
 * miles into radians, so inputs are East positive while the resulting longitude is West positive.
 * One table of worked legs feeds both the numeric and the text checks. The other tests pin the
 * edges: reversed and zero distances, longitude zero, minutes that round to sixty, the poles and
 * negative remainders.
 */
#include "construction/RhumbLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velkaro::construction {
namespace {

// A start and a leg the way the callers convert them: degrees and nautical miles to radians,
// East longitudes negated.
Destination Project(double latDeg, double lonDegEastPositive, double courseDeg, double miles) {
    const double lat = latDeg * angle::RadiansPerDegree;
    // An input of -122 becomes +122 degrees in radians, and the result keeps that sense: ten miles
    // east of it comes back as 121.7556, not -121.7556.
    const double lon = -lonDegEastPositive * angle::RadiansPerDegree;
    const double distance = miles * angle::RadiansPerNauticalMile;
    const double course = courseDeg * angle::RadiansPerDegree;
    // ProjectWaypoint takes the distance before the course, the reverse of this helper's own
    // order. All are doubles, so a swap would compile without complaint.
    return ProjectWaypoint(lat, lon, distance, course);
}

struct WorkedProjection {
    double lat, lon, course, miles;
    double expectLat, expectLon;  // degrees, West positive
    // the editor's boxes
    std::string latDeg, latMin;
    bool north;
    std::string lonDeg, lonMin;
    bool west;
    // the arc record
    std::string recLat, recLatDeg, recLatMin, recLon, recLonDeg, recLonMin;
};

// In the first row ten miles east at latitude 47 change the longitude by 10 / 60 / cos 47 =
// 0.24438 degrees: 122 - 0.24438 = 121.75562, whose fraction times 60 is 45.3372 minutes. In the
// third, 25 miles on 225 go 25 * cos 45 / 60 = 0.29463 degrees south, which is 17.67767 minutes. A
// whole degree leaves "." as its minutes, because the zeros on both sides of the point are
// dropped.
const std::vector<WorkedProjection> worked = {
    {47, -122, 90, 10, 47.00000000000007, 121.75562013572691, "47", ".", true, "121", "45.337208",
     true, "47.", "47", ".", "-121.75562", "-121", "45.337208"},
    {47, -122, 0, 60, 48.00000000000007, 122.00000000000018, "48", ".", true, "122", ".", true,
     "48.", "48", ".", "-122.", "-122", "."},
    {-33, 151, 225, 25, -33.29462782549445, -150.64810716061106, "33", "17.67767", false, "150",
     "38.88643", false, "-33.294628", "-33", "17.67767", "150.648107", "150", "38.88643"},
};

TEST(RhumbLine, WorkedProjectionsGiveThePublishedDegrees) {
    for (const auto& w : worked) {
        SCOPED_TRACE(std::to_string(w.lat) + " " + std::to_string(w.lon) + " course " +
                     std::to_string(w.course));
        const Destination d = Project(w.lat, w.lon, w.course, w.miles);
        EXPECT_TRUE(d.withinProjection);
        // The tolerance is wider than the residue in 47.00000000000007, so this check cannot tell
        // which side of 47 the result lies on. The text test can, since a hair below would give 46
        // degrees.
        EXPECT_NEAR(d.latDegrees, w.expectLat, 1e-12);
        EXPECT_NEAR(d.lonDegrees, w.expectLon, 1e-12);
    }
}

TEST(RhumbLine, WorkedProjectionsGiveTheBoxAndRecordTexts) {
    for (const auto& w : worked) {
        SCOPED_TRACE(w.recLat);
        const Destination d = Project(w.lat, w.lon, w.course, w.miles);
        const PositionTexts t = ToPositionTexts(d);
        EXPECT_EQ(t.latDegrees, w.latDeg);
        EXPECT_EQ(t.latMinutes, w.latMin);
        EXPECT_EQ(t.north, w.north);
        EXPECT_EQ(t.lonDegrees, w.lonDeg);
        EXPECT_EQ(t.lonMinutes, w.lonMin);
        EXPECT_EQ(t.west, w.west);

        // The record turns the sign back to East positive: West 121.75562 is stored as
        // "-121.75562". Its degree text carries the sign too, while the minutes stay unsigned.
        const WaypointRecord r = ToArcPointRecord(d, "ARC3");
        EXPECT_EQ(r.Lat, w.recLat);
        EXPECT_EQ(r.LatDeg, w.recLatDeg);
        EXPECT_EQ(r.LatMin, w.recLatMin);
        EXPECT_EQ(r.Lon, w.recLon);
        EXPECT_EQ(r.LonDeg, w.recLonDeg);
        EXPECT_EQ(r.LonMin, w.recLonMin);
    }
}

TEST(RhumbLine, ArcRecordFillsEveryOtherFieldWithZeroAndCutsTheName) {
    const WaypointRecord r = ToArcPointRecord(Project(47, -122, 90, 10), "LONGLABEL12");
    // The label has eleven characters and only the first ten are kept.
    EXPECT_EQ(r.Name, "LONGLABEL1");
    // The zeros are texts with trailing blanks, and the blanks are part of what is compared.
    EXPECT_EQ(r.TypeCode, "0 ");
    EXPECT_FALSE(r.CoordsEdited);
    EXPECT_EQ(r.Freq, "0         ");
    EXPECT_EQ(r.Airspeed, "0          ");
    EXPECT_EQ(r.Alt2, "0     ");
    EXPECT_EQ(r.Alt1, "0     ");
    EXPECT_EQ(r.Restriction, "0");
}

TEST(RhumbLine, LegsThatCancelOrVanishGiveTheExpectedPoints) {
    // A negative distance runs along the reciprocal course.
    const Destination back = Project(47, -122, 90, -10);
    // The mirror of the first worked leg: 122 + 0.24438 instead of 122 - 0.24438.
    EXPECT_NEAR(back.lonDegrees, 122.24437986427345, 1e-12);
    const Destination reciprocal = Project(47, -122, 270, 10);
    EXPECT_NEAR(reciprocal.lonDegrees, 122.24437986427345, 1e-12);
    // No distance: the start itself.
    const Destination here = Project(-33, 151, 225, 0);
    EXPECT_NEAR(here.latDegrees, -33, 1e-12);
    EXPECT_NEAR(here.lonDegrees, -151, 1e-12);
}

TEST(RhumbLine, LongitudeZeroCountsAsWest) {
    const WaypointRecord r = ToArcPointRecord(Destination{10, 0, true}, "X");
    // Zero takes the West sign, and dropping its zeros leaves only the sign and the point. The
    // degree text keeps its digit.
    EXPECT_EQ(r.Lon, "-.");
    EXPECT_EQ(r.LonDeg, "-0");
}

TEST(RhumbLine, JustBelowAWholeDegreeTheMinutesRoundUpToSixtyBesideTheLowerDegree) {
    // Less than half a millionth of a minute below 47 and 122: the six decimals round up.
    const Destination d{46.99999999999, 121.9999999999, true};
    // The degrees are cut before the minutes are rounded, and nothing carries over: 0.99999999999
    // of a degree is 59.9999999994 minutes, written as "60." beside 46.
    const PositionTexts t = ToPositionTexts(d);
    EXPECT_EQ(t.latDegrees, "46");
    EXPECT_EQ(t.latMinutes, "60.");
    EXPECT_EQ(t.lonDegrees, "121");
    EXPECT_EQ(t.lonMinutes, "60.");
    const WaypointRecord r = ToArcPointRecord(d, "X");
    EXPECT_EQ(r.LatDeg, "46");
    EXPECT_EQ(r.LatMin, "60.");
    EXPECT_EQ(r.LonDeg, "-121");
    // A little more than that stays below 60 minutes.
    EXPECT_EQ(ToPositionTexts(Destination{46.9999999, 0, true}).latMinutes, "59.999994");
}

TEST(RhumbLine, PointsAtOrBeyondAPoleAreOutsideTheProjection) {
    // Sixty miles are one degree of latitude, so this leg would end at 91 and the next one ends at
    // -90 exactly.
    EXPECT_FALSE(Project(89, -122, 0, 120).withinProjection);    // past the North Pole
    EXPECT_FALSE(Project(-89, -122, 180, 60).withinProjection);  // onto the South Pole
    EXPECT_FALSE(Project(-90, 0, 90, 10).withinProjection);      // from the South Pole
    EXPECT_FALSE(Project(90.5, 0, 90, 10).withinProjection);     // a start beyond the pole
    EXPECT_TRUE(Project(89, -122, 0, 60).withinProjection);      // onto the North Pole
    EXPECT_TRUE(Project(89, -122, 180, 120).withinProjection);
}

TEST(FloorMod, StaysInRangeAndMapsExactNegativeMultiplesToTheModulus) {
    struct Case {
        double y, x, expected;
    };
    // For a negative y the range includes the modulus itself: -6 mod 3 is 3, while 6 mod 3 is 0. A
    // full negative turn therefore comes back as a full turn and not as zero.
    const std::vector<Case> cases = {
        {0, 3, 0},
        {7, 3, 1},
        {6, 3, 0},
        {-1, 3, 2},
        {-6, 3, 3},
        {-3, 3, 3},
        {-0.5, 2, 1.5},
        {-2 * angle::TwoPi, angle::TwoPi, angle::TwoPi},
        {-angle::TwoPi, angle::TwoPi, angle::TwoPi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + " mod " + std::to_string(c.x));
        // EXPECT_DOUBLE_EQ allows a few units in the last place, which leaves room for rounding in
        // the multiples of TwoPi.
        EXPECT_DOUBLE_EQ(FloorMod(c.y, c.x), c.expected);
    }
}

}  // namespace
}  // namespace velkaro::construction
