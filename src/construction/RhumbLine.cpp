#include "construction/RhumbLine.h"

#include <cmath>

#include "common/NumberForms.h"

namespace velkaro::construction {

namespace {

// A latitude counts as on the pole within this many degrees: the 15-digit constants bring a
// whole 90 back a few units of the last digit off, which must not turn the pole itself away.
constexpr double PoleSlackDegrees = 1e-9;

std::string WholeDegreesText(double absoluteDegrees) {
    return NumberText(TruncateNumber(absoluteDegrees));
}

// Minutes from the whole-degree text as shown, so that minutes and degrees always add up to the
// position even when the minutes round up to "60.".
std::string MinutesText(double absoluteDegrees, const std::string& wholeDegrees) {
    return MaskFormat((absoluteDegrees - LenientNumber(wholeDegrees)) * 60, "##.######");
}

bool LatitudeInside(double degrees) {
    return degrees <= 90 + PoleSlackDegrees && degrees > -90 + PoleSlackDegrees;
}

}  // namespace

double FloorMod(const double& y, const double& x) {
    if (y >= 0) {
        return y - FloorNumber(y / x) * x;
    }
    return y + (FloorNumber(-y / x) + 1) * x;
}

Destination ProjectWaypoint(const double& startLat, const double& startLon, const double& distance,
                            const double& trueCourse) {
    const double tolerance = std::sqrt(1e-15);
    const double destLat = startLat + distance * std::cos(trueCourse);

    Destination result;
    result.latDegrees = destLat * angle::DegreesPerRadian;

    const double stretched =
        std::log(std::tan(destLat / 2 + angle::Pi / 4) / std::tan(startLat / 2 + angle::Pi / 4));
    const double factor = tolerance > std::fabs(destLat - startLat)
                              ? std::cos(startLat)
                              : (destLat - startLat) / stretched;
    const double lonChange = -distance * std::sin(trueCourse) / factor;
    const double shifted = lonChange + startLon + angle::Pi;
    const double destLon = FloorMod(shifted, angle::TwoPi) - angle::Pi;
    result.lonDegrees = destLon * angle::DegreesPerRadian;

    result.withinProjection = LatitudeInside(startLat * angle::DegreesPerRadian) &&
                              LatitudeInside(result.latDegrees) &&
                              std::isfinite(result.latDegrees) && std::isfinite(result.lonDegrees);
    return result;
}

PositionTexts ToPositionTexts(const Destination& point) {
    PositionTexts texts;
    const double lat = std::fabs(point.latDegrees);
    texts.latDegrees = WholeDegreesText(lat);
    texts.latMinutes = MinutesText(lat, texts.latDegrees);
    texts.north = point.latDegrees >= 0;
    const double lon = std::fabs(point.lonDegrees);
    texts.lonDegrees = WholeDegreesText(lon);
    texts.lonMinutes = MinutesText(lon, texts.lonDegrees);
    texts.west = point.lonDegrees >= 0;
    return texts;
}

WaypointRecord ToArcPointRecord(const Destination& point, std::string_view name) {
    const PositionTexts texts = ToPositionTexts(point);
    WaypointRecord record;
    record.Name = name;
    record.TypeCode = "0";
    record.Lat = MaskFormat(point.latDegrees, "##.######");
    record.LatDeg = (point.latDegrees < 0 ? "-" : "") + texts.latDegrees;
    record.LatMin = texts.latMinutes;
    record.CoordsEdited = false;
    if (texts.west) {
        // The procedure file counts West as negative; the projection's West is positive.
        record.Lon = MaskFormat(point.lonDegrees, "\\-###.######");
        record.LonDeg = "-" + texts.lonDegrees;
    } else {
        record.Lon = MaskFormat(std::fabs(point.lonDegrees), "###.######");
        record.LonDeg = texts.lonDegrees;
    }
    record.LonMin = texts.lonMinutes;
    record.Freq = "0";
    record.Airspeed = "0";
    record.Alt2 = "0";
    record.Alt1 = "0";
    record.Restriction = "0";
    return record;
}

}  // namespace velkaro::construction
