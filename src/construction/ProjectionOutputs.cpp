/*
 * Delivers a projected point either to the editor's position boxes or to the procedure's table and
 * waypoint list. Both ways split the position with the same text conversion, so boxes and records
 * show the same degrees and minutes.
 */
#include "construction/ProjectionOutputs.h"

#include <string>

#include "common/NumberForms.h"

namespace velkaro::construction {

void ShowInEditorBoxes(toolkit::Form& editor, const Destination& point) {
    const PositionTexts texts = ToPositionTexts(point);
    editor["DDMLatText"].setText(texts.latDegrees);
    editor[texts.north ? "NLatOption" : "SLatOption"].setValue(true);
    editor["DMMLatText"].setText(texts.latMinutes);
    editor["DDMLongText"].setText(texts.lonDegrees);
    editor[texts.west ? "WLongOption" : "ELongOption"].setValue(true);
    editor["DMMLongText"].setText(texts.lonMinutes);
}

void AppendArcPoint(SharedVariables& vars, toolkit::Control& waypointList, std::string_view label,
                    const Destination& point) {
    const std::string name = std::string(label) + NumberText(vars.ArcCounter);
    waypointList.AddItem(name);
    // WaypointCount is the index of the first free record, so the record is written before the
    // count rises: with a count of 5 it fills index 5 and leaves 6.
    vars.Waypoints[static_cast<std::size_t>(vars.WaypointCount)] = ToArcPointRecord(point, name);
    ++vars.WaypointCount;
    ++vars.ArcCounter;
}

}  // namespace velkaro::construction
