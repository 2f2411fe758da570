#pragma once

#include "common/Records.h"

namespace velkaro::testsupport {

// A fix as the editor's Add leaves it: typed degrees and minutes, no frequency, speed or
// altitude.
inline WaypointRecord typedFix(const char* name, const char* latDeg, const char* latMin,
                               const char* lonDeg, const char* lonMin) {
    WaypointRecord r;
    r.Name = name;
    r.TypeCode = "0";
    r.LatDeg = latDeg;
    r.LatMin = latMin;
    r.LonDeg = lonDeg;
    r.LonMin = lonMin;
    r.CoordsEdited = true;
    r.Freq = "0";
    r.Airspeed = "0";
    r.Alt1 = "0";
    r.Alt2 = "0";
    r.Restriction = "0";
    return r;
}

}  // namespace velkaro::testsupport
