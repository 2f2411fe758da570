#include "construction/ArcGenerator.h"

#include "common/NumberForms.h"
#include "construction/RhumbLine.h"

namespace velkaro::construction {

namespace {

constexpr double StepLimitDegrees = 16;

}  // namespace

double ArcSpan(double startRadial, double endRadial, bool rightTurn) {
    if (startRadial < endRadial) {
        return rightTurn ? endRadial - startRadial : 360 - endRadial + startRadial;
    }
    return rightTurn ? 360 - startRadial + endRadial : startRadial - endRadial;
}

int ArcSteps(double span) {
    return static_cast<int>(FloorNumber(span / StepLimitDegrees) + 1);
}

ArcRadials PlanArcRadials(const ArcRequest& request) {
    const double span = ArcSpan(request.startRadial, request.endRadial, request.rightTurn);
    const int steps = ArcSteps(span);
    const double step = span / steps * angle::RadiansPerDegree;
    const double trueStart =
        request.westVariation ? (request.startRadial - request.variation) * angle::RadiansPerDegree
                              : (request.variation + request.startRadial) * angle::RadiansPerDegree;

    // The arc passes north at most once: a right turn from a start at or above the end, or a
    // left turn from a start below it. The radial is brought back by a full turn as it passes.
    // Counting the points, rather than running on until the true end radial is passed, keeps a
    // variation that carries the true end radial across north from adding a stray point.
    const bool passesNorth = (request.startRadial >= request.endRadial) == request.rightTurn;
    bool wrapped = false;

    ArcRadials arc;
    arc.radials.reserve(static_cast<std::size_t>(steps) + 1);
    double t = trueStart;
    for (int point = 0; point <= steps; ++point) {
        if (point > 0) {
            if (request.rightTurn) {
                t += step;
                if (passesNorth && !wrapped && t > angle::TwoPi) {
                    t -= angle::TwoPi;
                    wrapped = true;
                }
            } else {
                t -= step;
                if (passesNorth && !wrapped && t < 0) {
                    t += angle::TwoPi;
                    wrapped = true;
                }
            }
        }
        arc.radials.push_back(t);
    }
    // The inbound point's radial is taken back from one step beyond the last point, the way the
    // stepping leaves it, so it matches the last point's radial to the last digit or so.
    arc.inboundRadial = request.rightTurn ? (t + step) - step : (t - step) + step;
    return arc;
}

}  // namespace velkaro::construction
