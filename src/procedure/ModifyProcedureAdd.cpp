// "Add": the waypoint boxes become one new record at the end of the procedure and one new
// line at the end of the list.
#include "common/NumberForms.h"
#include "common/TypedPosition.h"
#include "procedure/ModifyProcedure.h"

namespace velkaro {

namespace {

// Stores a box left blank as "0".
std::string orZero(const std::string& text) {
    return text.empty() ? "0" : text;
}

}  // namespace

// Goes through the options in table order and gives the code of the first one set. With none set,
// the caller's own code comes back.
std::string ModifyProcedure::chosenRestrictionCode(const std::string& otherwise) const {
    const struct {
        const char* option;
        const char* code;
    } codes[] = {{"NoRestrictionOption", "0"},
                 {"AtBelowOption", "2"},
                 {"AtAboveOption", "1"},
                 {"AtAboveAtBelowOption", "3"},
                 {"AtOption", "0"}};
    for (const auto& entry : codes) {
        if (control(entry.option).Value()) {
            return entry.code;
        }
    }
    return otherwise;
}

void ModifyProcedure::AddWaypointCommand_Click() {
    control("ClearDataCommand").setEnabled(true);
    auto& list = control("WaypointList");
    if (!list.Text().empty()) {
        const int answer = MsgBox(
            "You have a current waypoint already selected.\r\n"
            "Do you really want to Add a new waypoint?\r\n"
            "If yes, the current values will be cleared.",
            toolkit::mb::YesNo | toolkit::mb::Critical | toolkit::mb::DefaultButton2);
        vars().Response = NumberText(answer);
        if (answer == toolkit::mb::Yes) {
            ClearDataCommand_Click();
            list.setListIndex(-1);
        }
        return;
    }

    const std::string fix = control("FixNameText").Text();
    const std::string navaid = control("NAVIDText").Text();
    const std::string freq = control("FreqText").Text();
    const std::string latDeg = control("DDMLatText").Text();
    const std::string latMin = control("DMMLatText").Text();
    const std::string lonDeg = control("DDMLongText").Text();
    const std::string lonMin = control("DMMLongText").Text();
    if (fix.empty() && navaid.empty()) {
        MsgBox("This added segment needs a fix or NAVAID name.", toolkit::mb::OKOnly,
               "Type Fix Name");
        control("FixNameText").SetFocus();
        control("FreqText").setText("");
        return;
    }
    if (!fix.empty() && !navaid.empty()) {
        MsgBox("There is both a Fix and Navaid ID.", toolkit::mb::OKOnly,
               "Delete one to continue.");
        return;
    }
    if (!navaid.empty() && freq.empty()) {
        MsgBox("The Navaid is missing it's frequency.", toolkit::mb::OKOnly, "Type frequency in");
        control("FreqText").SetFocus();
        return;
    }
    if (latDeg.empty() && latMin.empty()) {
        MsgBox("There is no Lat specified.", toolkit::mb::OKOnly, "Input Lat");
        control("DDMLatText").SetFocus();
        return;
    }
    if (lonDeg.empty() && lonMin.empty()) {
        MsgBox("There is no Long specified.", toolkit::mb::OKOnly, "Input Long");
        control("DDMLongText").SetFocus();
        return;
    }
    if (vars().WaypointCount >= WaypointCapacity) {
        MsgBox("This procedure already has " + std::to_string(WaypointCapacity) +
                   " waypoints, the most a procedure can hold.\r\nNo more waypoints can be added.",
               toolkit::mb::OKOnly | toolkit::mb::Critical, "Procedure full.");
        return;
    }
    BuildFilename();

    const bool north = control("NLatOption").Value();
    const bool east = control("ELongOption").Value();
    const std::string alt1 = control("Alt1Text").Text();
    const std::string alt2 = control("Alt2Text").Text();
    WaypointRecord& record = vars().Waypoints[static_cast<std::size_t>(vars().WaypointCount)];
    record.Name = navaid.empty() ? fix : navaid;
    record.TypeCode = vars().RunwaySelected ? "15" : "0";
    record.Lat = NumberText(TypedPosition(latDeg, latMin, !north));
    record.LatDeg = SignedDegreesText(latDeg, !north);
    record.LatMin = latMin;
    record.CoordsEdited = true;
    record.Lon = NumberText(TypedPosition(lonDeg, lonMin, !east));
    record.LonDeg = SignedDegreesText(lonDeg, !east);
    record.LonMin = lonMin;
    record.Freq = navaid.empty() ? std::string("0") : freq;
    record.Airspeed = orZero(control("AirspeedText").Text());
    record.Alt2 = orZero(alt2);
    record.Alt1 = alt2.empty() ? orZero(alt1) : alt1;
    record.Restriction = chosenRestrictionCode("0");
    ++vars().WaypointCount;
    // The runway's type code belongs to the runway waypoint alone, not to those typed after it.
    vars().RunwaySelected = false;

    list.AddItem(fix.empty() ? navaid : fix);
    ClearDataCommand_Click();
    LatChanged = false;
    LongChanged = false;
}

}  // namespace velkaro
