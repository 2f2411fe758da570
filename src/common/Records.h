#pragma once

#include <cstdint>
#include <string>

#include "common/FixedText.h"

namespace velkaro {

// One waypoint of the procedure being edited, field for field as the procedure file holds it.
struct WaypointRecord {
    FixedText<10> Name;
    FixedText<2> TypeCode;
    std::string Lat;
    std::string LatDeg;
    std::string LatMin;
    bool CoordsEdited = false;
    std::string Lon;
    std::string LonDeg;
    std::string LonMin;
    FixedText<10> Freq;
    FixedText<11> Airspeed;
    FixedText<6> Alt2;
    FixedText<6> Alt1;
    FixedText<1> Restriction;
};

// One line of wpNavFIX.txt.
struct FixRecord {
    FixedText<5> ID;
    FixedText<10> Lat;
    FixedText<11> Lon;
};

// One line of wpNavAID.txt.
struct NavaidRecord {
    FixedText<5> ID;
    FixedText<6> Freq;
    FixedText<10> Lat;
    FixedText<11> Lon;
};

// One runway end of wpNavAPT.txt: the airport code and runway designator in ID.
struct AirportRecord {
    FixedText<7> ID;
    FixedText<10> Lat;
    FixedText<11> Lon;
    std::int16_t Elevation = 0;
};

}  // namespace velkaro
