#pragma once

#include <string>
#include <string_view>

#include "common/Records.h"

// The rhumb-line (constant true course) projection on a sphere on which one nautical mile is one
// minute of arc, and the text forms in which its results reach the editor and the procedure.
namespace velkaro::construction {

// The angular constants, typed to 15 significant digits. They are deliberately not the full
// double values of the quantities they stand for: the published results (47 degrees coming back
// as 47.00000000000007) depend on these very digits.
namespace angle {
inline constexpr double Pi = 3.14159265358979;
inline constexpr double TwoPi = 6.28318530717958;
inline constexpr double DegreesPerRadian = 57.2957795130824;
inline constexpr double RadiansPerDegree = 0.0174532925199433;
inline constexpr double RadiansPerNauticalMile = 0.000290888208665721;
inline constexpr double RadiansPerTwoNauticalMiles = 0.000581776417331442;
}  // namespace angle

// Floating-point modulo: from 0 up to but excluding x for y >= 0; above 0 and up to x for
// y < 0, so that an exact negative multiple of x gives x, not 0.
double FloorMod(const double& y, const double& x);

// A projected point in degrees: North positive, and West positive like the projection's input.
struct Destination {
    double latDegrees = 0;
    double lonDegrees = 0;
    // False when the start or the destination lies at or beyond a pole, where the stretched
    // latitude is undefined and the longitude would come out as nonsense or NaN.
    bool withinProjection = true;
};

// All inputs in radians: latitude North positive, longitude West positive, the distance as an
// angle of arc, the true course clockwise from true north.
Destination ProjectWaypoint(const double& startLat, const double& startLon, const double& distance,
                            const double& trueCourse);

// Whole degrees and minutes, as the editor's boxes show a position.
struct PositionTexts {
    std::string latDegrees;  // "47"
    std::string latMinutes;  // "45.337208", "." for none
    bool north = true;
    std::string lonDegrees;
    std::string lonMinutes;
    bool west = true;
};

PositionTexts ToPositionTexts(const Destination& point);

// The procedure record of an arc point of that name (cut to the name field's width).
WaypointRecord ToArcPointRecord(const Destination& point, std::string_view name);

}  // namespace velkaro::construction
