// Working on the waypoint behind a selected list line: select, Modify, Delete, Move Up/Down.
// Line k of the list always stands for record k, so every change to one is made to the other.
#include <cmath>
#include <utility>

#include "common/NumberForms.h"
#include "common/TextForms.h"
#include "common/TypedPosition.h"
#include "procedure/ModifyProcedure.h"

namespace velkaro {

namespace {

// The whole degrees as a degree box shows them: a positive text as it stands, anything else
// as its unsigned value after a blank. A southern latitude of 10 degrees or more is one
// character wider than its box, so it goes in without the blank rather than cut short.
std::string degreeBoxText(const std::string& degrees, int boxLength) {
    // With a box length of 2, "47" is returned unchanged, "-5" becomes " 5", and "-47" first
    // becomes " 47", which is too long, and then "47". The sign is dropped because the hemisphere
    // option shows it.
    const double value = LenientNumber(degrees);
    if (value > 0) {
        return degrees;
    }
    std::string text = SignedNumberText(std::fabs(value));
    if (text.size() > static_cast<std::size_t>(boxLength)) {
        text = LTrim(text);
    }
    return text;
}

// The table stores "0" for an empty box; WaypointList_Click does the reverse and shows a zero
// altitude or airspeed as an empty box.
std::string orZero(const std::string& text) {
    return text.empty() ? "0" : text;
}

// A stored decimal position given the sign the hemisphere option asks for.
void signPosition(std::string& decimal, bool positiveChosen, bool negativeChosen) {
    // With the negative side chosen "47.5" becomes "-47.5", while a value already negative is left
    // alone, so a repeated call adds no second sign. With neither side chosen the text stays as it
    // is.
    const double value = LenientNumber(decimal);
    if (positiveChosen && value < 0) {
        decimal = SignedNumberText(std::fabs(value));
    } else if (negativeChosen && value >= 0) {
        decimal = "-" + decimal;
    }
}

}  // namespace

// Copies the selected record into the input boxes and switches the buttons from adding to editing.
// ModifyWaypointCommand_Click is the way back from the boxes to the record.
void ModifyProcedure::WaypointList_Click() {
    auto& list = control("WaypointList");
    if (list.Text().empty()) {
        return;
    }
    for (const char* button :
         {"MoveUp", "MoveDown", "DeleteWaypointCommand", "ModifyWaypointCommand"}) {
        control(button).setEnabled(true);
    }
    control("AddWaypointCommand").setEnabled(false);
    // A copy rather than a reference: the focus and option handlers that run while the boxes are
    // filled cannot change the values still to be shown.
    const WaypointRecord r = vars().Waypoints[static_cast<std::size_t>(list.ListIndex())];

    // The hemisphere comes from the sign of the decimal position, because the degrees derived when
    // a file is read are unsigned.
    control(LenientNumber(r.Lat) < 0 ? "SLatOption" : "NLatOption").setValue(true);
    auto& latDegrees = control("DDMLatText");
    latDegrees.setText(degreeBoxText(r.LatDeg, latDegrees.MaxLength()));
    control("DMMLatText").setText(r.LatMin);
    // Passing through the degree box runs its check on the record's value.
    latDegrees.SetFocus();
    list.SetFocus();

    control(LenientNumber(r.Lon) < 0 ? "WLongOption" : "ELongOption").setValue(true);
    auto& longDegrees = control("DDMLongText");
    longDegrees.setText(degreeBoxText(r.LonDeg, longDegrees.MaxLength()));
    control("DMMLongText").setText(r.LonMin);
    longDegrees.SetFocus();
    list.SetFocus();

    auto& alt1 = control("Alt1Text");
    alt1.setText(LenientNumber(r.Alt1.view()) == 0 ? std::string() : r.Alt1.str());
    if (LenientNumber(r.Alt2.view()) == 0) {
        control("Alt2Text").setText("");
    } else if (alt1.Text().empty()) {
        alt1.setText(r.Alt2.str());  // a lone upper altitude shows in the first box
    } else {
        control("Alt2Text").setText(r.Alt2.str());
    }
    control("AirspeedText")
        .setText(LenientNumber(r.Airspeed.view()) == 0 ? std::string() : r.Airspeed.str());

    auto& fix = control("FixNameText");
    auto& navaid = control("NAVIDText");
    auto& freq = control("FreqText");
    // A frequency other than zero marks the record as a navaid. Its name then goes to the navaid
    // box and the fix box is made unusable; otherwise it is the other way round, so that only one
    // of the two IDs is filled in.
    if (LenientNumber(r.Freq.view()) == 0) {
        fix.setText(r.Name.str());
        fix.setEnabled(true);
        navaid.setText("");
        freq.setText("");
        setUsable("NAVIDText", false);
        setUsable("FreqText", false);
        fix.setBackColor(toolkit::White);
    } else {
        fix.setText("");
        setUsable("FixNameText", false);
        setUsable("NAVIDText", true);
        setUsable("FreqText", true);
        navaid.setText(r.Name.str());
        freq.setText(Left(r.Freq.view(), 6));
    }

    const std::string code(r.Restriction.view());
    // Stays null for a code other than "0" to "3", and the restriction option is then left as it
    // was.
    const char* option = nullptr;
    if (code == "0") {
        option = LenientNumber(r.Alt1.view()) > 0 ? "AtOption" : "NoRestrictionOption";
    } else if (code == "1") {
        option = "AtAboveOption";
    } else if (code == "2") {
        option = "AtBelowOption";
    } else if (code == "3") {
        option = "AtAboveAtBelowOption";
    }
    if (option != nullptr) {
        // Runs the layout again even when the option was already selected, so an upper
        // altitude shows only for a band.
        control(option).setValue(true);
    }
}

void ModifyProcedure::ModifyWaypointCommand_Click() {
    const std::string alt1 = control("Alt1Text").Text();
    const std::string alt2 = control("Alt2Text").Text();
    if (control("AtAboveAtBelowOption").Value() && (alt1.empty() || alt2.empty())) {
        vars().Response =
            NumberText(MsgBox("You have selected restriction, At or Above and At or Below.\r\n"
                              "There must be a value in both altitude boxes.",
                              toolkit::mb::OKOnly, "Correct to continue."));
        return;
    }
    const int index = control("WaypointList").ListIndex();
    if (index < 0 || index >= vars().WaypointCount) {
        LatChanged = false;
        LongChanged = false;
        return;
    }
    const std::string fix = control("FixNameText").Text();
    const std::string navaid = control("NAVIDText").Text();
    if (!fix.empty() && !navaid.empty()) {
        MsgBox("There is both a Fix and Navaid ID.", toolkit::mb::OKOnly,
               "Delete one to continue.");
        return;
    }
    if (fix.empty() && navaid.empty()) {
        MsgBox("There is no Fix or Navaid ID.", toolkit::mb::OKOnly, "Correct to continue.");
        return;
    }
    WaypointRecord& r = vars().Waypoints[static_cast<std::size_t>(index)];
    const std::string freq = control("FreqText").Text();
    if (!fix.empty()) {
        r.Name = fix;
    } else {
        r.Name = navaid;
        r.Freq = freq;
    }

    // Typed degrees taken over with their own "-" are South (West) whatever the option says.
    const std::string latDegrees = control("DDMLatText").Text();
    const bool south = control("SLatOption").Value() || (LatChanged && TypedNegative(latDegrees));
    signPosition(r.Lat, !south && control("NLatOption").Value(), south);
    if (LatChanged) {
        r.CoordsEdited = true;
        r.LatDeg = SignedDegreesText(latDegrees, south);
        r.LatMin = control("DMMLatText").Text();
    }
    const std::string lonDegrees = control("DDMLongText").Text();
    const bool west = control("WLongOption").Value() || (LongChanged && TypedNegative(lonDegrees));
    signPosition(r.Lon, !west && control("ELongOption").Value(), west);
    if (LongChanged) {
        r.CoordsEdited = true;
        r.LonDeg = SignedDegreesText(lonDegrees, west);
        r.LonMin = control("DMMLongText").Text();
    }

    r.Freq = orZero(freq);
    r.Airspeed = orZero(control("AirspeedText").Text());
    r.Alt2 = orZero(alt2);
    r.Alt1 = orZero(alt1);
    r.Restriction = chosenRestrictionCode(r.Restriction.str());
    LatChanged = false;
    LongChanged = false;
}

// Removes the selected line and its record together. The index is read first and kept, since
// removing the line and clearing the boxes may change the selection.
void ModifyProcedure::DeleteWaypointCommand_Click() {
    auto& list = control("WaypointList");
    const int index = list.ListIndex();
    if (index < 0) {
        vars().Response = NumberText(
            MsgBox("There is no waypoint selected.", toolkit::mb::OKOnly, "Select a waypoint"));
        return;
    }
    list.RemoveItem(index);
    ClearDataCommand_Click();
    auto& table = vars().Waypoints;
    // Closes the gap by moving later records down one place. Deleting record 1 of 4 copies 2 to 1
    // and 3 to 2; the count then drops to 3 and the old record 3 lies beyond it, unread.
    for (int i = index; i + 1 < vars().WaypointCount; ++i) {
        table[static_cast<std::size_t>(i)] = table[static_cast<std::size_t>(i) + 1];
    }
    if (vars().WaypointCount > 0) {
        --vars().WaypointCount;
    }
    LatChanged = false;
    LongChanged = false;
}

void ModifyProcedure::MoveUp_Click() {
    moveSelected(-1);
}
void ModifyProcedure::MoveDown_Click() {
    moveSelected(1);
}

// Moves the selected line and its record one place. At either end nothing happens: with index 0
// and step -1 the target is -1, which is refused.
void ModifyProcedure::moveSelected(int step) {
    auto& list = control("WaypointList");
    const int index = list.ListIndex();
    const int target = index + step;
    if (index < 0 || target < 0 || target >= list.ListCount() || target >= vars().WaypointCount) {
        return;
    }
    const std::string text = list.List(index);
    list.RemoveItem(index);
    // The target counts in the list as it is after the removal. Moving B down in A, B, C leaves A,
    // C and inserts B at 2, giving A, C, B. That equals the swap of records below only because
    // step is 1 or -1; a longer step would put lines and records out of line.
    list.AddItem(text, target);
    std::swap(vars().Waypoints[static_cast<std::size_t>(index)],
              vars().Waypoints[static_cast<std::size_t>(target)]);
    // Keeps the moved waypoint selected, so that repeated clicks carry it further.
    list.setListIndex(target);
}

}  // namespace velkaro
