/*
 * Checks how an arc is laid out: how many steps it takes, how many degrees it spans for a given
 * turn, and which radials it passes through. The two helper calculations are tested first, then
 * PlanArcRadials, whose expected values combine them with the magnetic variation. Radials come
 * back in radians, so they are turned into degrees and folded into one circle before being
 * compared.
 */
#include "construction/ArcGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "construction/RhumbLine.h"

namespace velkaro::construction {
namespace {

double Degrees(double radians) {
    return radians / angle::RadiansPerDegree;
}

TEST(ArcGenerator, StepsStayBelowSixteenDegrees) {
    struct Case {
        double span;
        int steps;
        double stepDegrees;
    };
    // The table fits one step more than the whole sixteens in the span: 90 / 16 gives 5, so 6
    // steps of 15. A span of exactly 16 therefore needs 2.
    const std::vector<Case> cases = {
        {15, 1, 15}, {16, 2, 8}, {90, 6, 15}, {360, 23, 15.652173913043478}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        EXPECT_EQ(ArcSteps(c.span), c.steps);
        EXPECT_NEAR(c.span / ArcSteps(c.span), c.stepDegrees, 1e-12);
    }
}

TEST(ArcGenerator, SpanFollowsTheTurn) {
    EXPECT_EQ(ArcSpan(90, 180, true), 90);
    EXPECT_EQ(ArcSpan(90, 180, false), 270);
    EXPECT_EQ(ArcSpan(350, 10, true), 20);
    EXPECT_EQ(ArcSpan(10, 350, false), 20);
    EXPECT_EQ(ArcSpan(45, 45, true), 360);
    EXPECT_EQ(ArcSpan(45, 45, false), 0);
    EXPECT_EQ(ArcSpan(0, 360, false), 0);
    EXPECT_EQ(ArcSpan(360, 0, true), 0);
    EXPECT_LT(ArcSpan(-20, 350, false), 0);
}

struct RadialCase {
    const char* name;
    ArcRequest request;
    std::vector<double> trueDegrees;  // each radial, brought into 0..360
    double inboundDegrees;
};

double Normalised(double degrees) {
    double d = std::fmod(degrees, 360);
    if (d < -1e-9) {
        d += 360;
    }
    // A value that rounds to just below 360 becomes 0, and the -1e-9 margin above leaves tiny
    // negatives near 0, so north compares equal from either side.
    return std::fabs(d - 360) < 1e-9 ? 0 : d;
}

TEST(ArcGenerator, RadialsRunFromStartToEndInEvenSteps) {
    // A request holds start, end, variation, a flag that is true for West and one that is true for
    // a right turn. East is added and West subtracted: 90 with 20 East starts at 110.
    const std::vector<RadialCase> cases = {
        {"worked arc", {90, 180, 0, true, true}, {90, 105, 120, 135, 150, 165, 180}, 180},
        {"20 East", {90, 180, 20, false, true}, {110, 125, 140, 155, 170, 185, 200}, 200},
        {"350 to 010 right", {350, 10, 0, true, true}, {350, 0, 10}, 10},
        {"010 to 350 left", {10, 350, 0, true, false}, {10, 0, 350}, 350},
        {"start -5 true", {5, 300, 10, true, false}, {355, 342, 329, 316, 303, 290}, 290},
        // The variation carries the true end across north; the arc still ends on it.
        {"010 to 350 left, 15 East", {10, 350, 15, false, false}, {25, 15, 5}, 5},
        {"350 to 005 right, 10 West", {350, 5, 10, true, true}, {340, 355}, 355},
        {"010 to 360 left", {10, 360, 0, true, false}, {10, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ArcRadials arc = PlanArcRadials(c.request);
        // Must stop on a size mismatch, since the loop below indexes trueDegrees by the number of
        // radials.
        ASSERT_EQ(arc.radials.size(), c.trueDegrees.size());
        for (std::size_t i = 0; i < arc.radials.size(); ++i) {
            EXPECT_NEAR(Normalised(Degrees(arc.radials[i])), c.trueDegrees[i], 1e-9) << i;
        }
        EXPECT_NEAR(Normalised(Degrees(arc.inboundRadial)), c.inboundDegrees, 1e-9);
    }
}

TEST(ArcGenerator, StartRadialIsNotBroughtIntoRange) {
    const ArcRadials arc = PlanArcRadials({5, 300, 10, true, false});
    EXPECT_NEAR(Degrees(arc.radials[0]), -5, 1e-9);
}

TEST(ArcGenerator, FullCirclesLayOneMorePointThanSteps) {
    const std::vector<ArcRequest> circles = {
        {45, 45, 0, true, true}, {0, 360, 0, true, true}, {360, 0, 0, true, false}};
    for (const auto& request : circles) {
        const ArcRadials arc = PlanArcRadials(request);
        // 360 degrees take 23 steps, and both ends are laid, which makes 24 points.
        ASSERT_EQ(arc.radials.size(), 24u);
        EXPECT_NEAR(Normalised(Degrees(arc.radials.front())),
                    Normalised(Degrees(arc.radials.back())), 1e-9);
    }
}

}  // namespace
}  // namespace velkaro::construction
