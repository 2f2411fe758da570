#pragma once

#include <vector>

// Where the points of a DME arc lie: the true radials from the start radial to the end radial in
// equal steps of less than 16 degrees.
namespace velkaro::construction {

struct ArcRequest {
    double startRadial = 0;  // magnetic degrees
    double endRadial = 0;    // magnetic degrees
    double variation = 0;    // degrees
    bool westVariation = true;
    bool rightTurn = true;  // radials increasing
};

// The turn in degrees between the magnetic radials; zero or less when the request lays no arc.
double ArcSpan(double startRadial, double endRadial, bool rightTurn);

// One more than the whole 16-degree pieces of the span, so that every step is below 16 degrees.
int ArcSteps(double span);

struct ArcRadials {
    std::vector<double> radials;  // true radials in radians, in the order the points are laid
    double inboundRadial = 0;     // true radial of the point inside the arc, in radians
};

// The radials of an arc whose span is above zero: always one more than the steps, the first on
// the true start radial and the last on the true end radial. Crossing north brings a radial back
// into 0..2 pi once, the way the arc passes it.
ArcRadials PlanArcRadials(const ArcRequest& request);

}  // namespace velkaro::construction
