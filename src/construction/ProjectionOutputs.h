#pragma once

#include <string_view>

#include "common/SharedVariables.h"
#include "construction/RhumbLine.h"
#include "toolkit/Form.h"

// The two places a projected point goes: the editor's position boxes, or the end of the
// procedure as an arc point.
namespace velkaro::construction {

// Writes the point into the editor's degree and minute boxes and hemisphere options, latitude
// first; selecting an option runs its handler as the user's choice would.
void ShowInEditorBoxes(toolkit::Form& editor, const Destination& point);

// Appends the point as record WaypointCount and as the last line of the editor's waypoint list,
// named label followed by ArcCounter, then advances WaypointCount and ArcCounter. The caller
// makes sure the table has room.
void AppendArcPoint(SharedVariables& vars, toolkit::Control& waypointList, std::string_view label,
                    const Destination& point);

}  // namespace velkaro::construction
