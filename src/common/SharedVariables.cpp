/*
 * Turns the name of a shared variable into that variable's current value as text. Each call to
 * byName builds a table of names and text forms from the members, numbers going through NumberText
 * and truth values through flag, then searches it from the top. The result is therefore a snapshot
 * that later changes to the members do not touch.
 */
#include "common/SharedVariables.h"

#include "common/NumberForms.h"

namespace velkaro {

namespace {
std::string flag(bool value) {
    return value ? "True" : "False";
}
}  // namespace

std::optional<std::string> SharedVariables::byName(std::string_view name) const {
    // Every value is converted before the first name is compared, so a lookup costs the whole
    // table whichever name is asked for.
    const struct {
        std::string_view name;
        std::string value;
    } table[] = {
        {"FS2000Path", FS2000Path},
        {"DefaultLatHemisphere", DefaultLatHemisphere},
        {"DefaultLongHemisphere", DefaultLongHemisphere},
        {"DefaultMagVarSide", DefaultMagVarSide},
        {"IniFileName", IniFileName},
        {"VersionText", VersionText},
        {"ProcedureKind", ProcedureKind},
        {"ProcedureFolder", ProcedureFolder},
        {"ProcedureFileName", ProcedureFileName},
        {"WaypointCount", NumberText(WaypointCount)},
        {"LastFixIndex", NumberText(LastFixIndex)},
        {"LastNavaidIndex", NumberText(LastNavaidIndex)},
        {"LastAirportIndex", NumberText(LastAirportIndex)},
        {"SearchPurpose", SearchPurpose},
        {"SelectedLat", NumberText(SelectedLat)},
        {"SelectedLong", NumberText(SelectedLong)},
        {"SelectedAirportID", SelectedAirportID},
        {"SelectedAirportElevation", SelectedAirportElevation},
        {"RunwaySelected", flag(RunwaySelected)},
        {"StartLat", NumberText(StartLat)},
        {"StartLong", NumberText(StartLong)},
        {"StartPointSelected", flag(StartPointSelected)},
        {"ArcCenterLat", ArcCenterLat},
        {"ArcCenterLong", ArcCenterLong},
        {"Response", Response},
        {"ArcCounter", NumberText(ArcCounter)},
    };
    for (const auto& entry : table) {
        // The match is exact, case included: "StartLat" is found, "startlat" is not.
        if (entry.name == name) {
            return entry.value;
        }
    }
    // An unknown name gives no value at all, which keeps it distinct from a known variable whose
    // text is empty.
    return std::nullopt;
}

}  // namespace velkaro
