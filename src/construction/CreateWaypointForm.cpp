/*
 * Projects a new waypoint from a starting point by a typed true course and distance. The three
 * square buttons store a search purpose and open the search form, which leaves StartLat, StartLong
 * and StartPointSelected in the shared variables. The transfer button then tests the inputs,
 * projects the point and writes it into the open editor before the form unloads. The checks made
 * on leaving a box warn and send the focus back, so the transfer tests for numbers again before it
 * converts any text.
 */
#include "construction/CreateWaypointForm.h"

#include <string>

#include "common/NumberForms.h"
#include "common/TextForms.h"
#include "construction/EditorAccess.h"
#include "construction/ProjectionOutputs.h"
#include "construction/RhumbLine.h"

namespace velkaro::construction {

namespace {

// The blanks push the second line towards the middle of the first, so a reworded message needs its
// count looked at again. The count must not be negative: the cast would turn it into a huge
// length.
std::string PleaseCorrect(std::string_view first, int blanks) {
    return std::string(first) + "\r\n" + std::string(static_cast<std::size_t>(blanks), ' ') +
           "Please correct.";
}

const std::string NumbersOnly = PleaseCorrect("Enter only numbers please.", 23);

}  // namespace

CreateWaypointForm::CreateWaypointForm(ProgramContext& program)
    : ProgramForm(program, "CreateWaypointForm") {
    setCaption("Create a Waypoint");
    setSize(6600, 3000);

    button("Command1", "    Oops    Go Back").at(240, 2340, 1455, 435).wrap().tab(0);
    button("TransferCommand", "Transfer Waypoint Data").at(4800, 2340, 1575, 435).tab(1);
    auto& frame1 = frame("Frame1", "Starting Point").at(120, 120, 1695, 1935).tab(2);
    button("NavaidCommand", "").in(frame1).at(180, 360, 255, 255).style("square").tab(3);
    label("Label1", "Navaid").in(frame1).at(540, 390, 1000, 255).tab(4);
    button("FixCommand", "").in(frame1).at(180, 900, 255, 255).style("square").tab(5);
    label("Label2", "Fix").in(frame1).at(540, 930, 1000, 255).tab(6);
    button("RunwayCommand", "").in(frame1).at(180, 1440, 255, 255).style("square").tab(7);
    label("Label3", "Airport").in(frame1).at(540, 1470, 1000, 255).tab(8);
    label("Label4", "True       Course").at(2160, 240, 1335, 255).tab(9);
    textBox("TrueCourseText").at(2160, 540, 855, 285).max(3).tab(10);
    label("Label5", "Distance").at(2160, 1080, 1335, 255).tab(11);
    textBox("DistText").at(2160, 1380, 855, 285).max(4).tab(12);
    label("Label6", "Waypoint ID").at(4320, 240, 1335, 255).tab(13);
    textBox("WaypointIDText").at(4320, 540, 1095, 285).max(5).tab(14);
    label("SelectedText", "").at(1860, 2400, 2805, 315).font(8.25, true).tab(15);

    // These codes must match the ones the search form compares with; a code it does not know
    // leaves it without a table to search.
    control("NavaidCommand").Click = [this] { StartSearch("CN"); };
    control("FixCommand").Click = [this] { StartSearch("CF"); };
    control("RunwayCommand").Click = [this] { StartSearch("CAP"); };
    control("DistText").LostFocus = [this] { DistText_LostFocus(); };
    control("TrueCourseText").LostFocus = [this] { TrueCourseText_LostFocus(); };
    control("TransferCommand").Click = [this] { TransferCommand_Click(); };
    control("Command1").Click = [this] { Command1_Click(); };
}

void CreateWaypointForm::Form_Load() {
    // A starting point picked during an earlier use of the form must not count for this one. The
    // transfer refuses until a search sets the flag again.
    vars().StartPointSelected = false;
}

bool CreateWaypointForm::Refuse(std::string_view message, std::string_view box) {
    MsgBox(message);
    control(box).SetFocus();
    return false;
}

void CreateWaypointForm::StartSearch(std::string_view purpose) {
    // The purpose first, so that the search form lays itself out for it as it loads.
    vars().SearchPurpose = std::string(purpose);
    // Emptied before the search, so that what the editor shows afterwards comes from the new pick.
    // With the editor closed this does nothing.
    ClearEditorBoxes(app());
    app().show("FindWaypointForm");
}

void CreateWaypointForm::DistText_LostFocus() {
    const std::string text = control("DistText").Text();
    // Empty text passes, since the user may leave the box before filling it; the transfer is what
    // refuses an empty distance.
    if (!text.empty() && !IsNumberText(text)) {
        Refuse(NumbersOnly, "DistText");
    }
}

void CreateWaypointForm::TrueCourseText_LostFocus() {
    const std::string text = control("TrueCourseText").Text();
    if (text.empty()) {
        return;
    }
    // The number test comes first because StrictNumber is meant for text that passes it. A course
    // of 360 is accepted and 361 is refused.
    if (!IsNumberText(text)) {
        Refuse(NumbersOnly, "TrueCourseText");
    } else if (StrictNumber(text) > 360) {
        Refuse(PleaseCorrect("Magnetic course must be no more than 360.", 23), "TrueCourseText");
    }
}

// Tests one input after another and stops at the first that fails, so the user is sent to one box
// at a time. Nothing is written to the editor or the shared variables until the projection has
// succeeded, so a refusal keeps the typed text and the starting point.
void CreateWaypointForm::TransferCommand_Click() {
    const std::string course = control("TrueCourseText").Text();
    const std::string distance = control("DistText").Text();
    const std::string id = control("WaypointIDText").Text();
    if (course.empty()) {
        Refuse(PleaseCorrect("You must type in a Ture Course.", 16), "TrueCourseText");
        return;
    }
    if (distance.empty()) {
        Refuse(PleaseCorrect("You must type in a Distance.", 10), "DistText");
        return;
    }
    if (id.empty()) {
        Refuse(PleaseCorrect("You must type in a Waypoint ID.", 12), "WaypointIDText");
        return;
    }
    if (!vars().StartPointSelected) {
        // No box on this form can supply the starting point, so the focus stays where it is.
        MsgBox(PleaseCorrect("You must pick a starting point.", 12));
        return;
    }
    // The leave-checks normally keep such text out, but a box can keep it when the focus left
    // it from inside another box's check; converting it would fail.
    if (!IsNumberText(course)) {
        Refuse(NumbersOnly, "TrueCourseText");
        return;
    }
    if (!IsNumberText(distance)) {
        Refuse(NumbersOnly, "DistText");
        return;
    }
    // Looked up only now, because the user may have closed the editor while this form was open.
    toolkit::Form* editor = OpenEditor(app());
    if (editor == nullptr) {
        MsgBox(PleaseCorrect("The Procedure Editor is no longer open.", 12));
        return;
    }

    // The projection takes West as positive; the hand-back gave East as positive.
    const double westLong = -vars().StartLong;
    // The projection works in radians. A distance of 60 becomes 60 * 0.000290888208665721, about
    // 0.0174533, which is one degree: due north from latitude 47 it leads to 48.
    const double trueCourse = StrictNumber(course) * angle::RadiansPerDegree;
    const double arc = StrictNumber(distance) * angle::RadiansPerNauticalMile;
    const double startLon = westLong * angle::RadiansPerDegree;
    const double startLat = vars().StartLat * angle::RadiansPerDegree;
    // The four arguments are all doubles, so the compiler would not notice latitude and longitude,
    // or distance and course, changing places.
    const Destination point = ProjectWaypoint(startLat, startLon, arc, trueCourse);
    if (!point.withinProjection) {
        Refuse(PleaseCorrect("The new waypoint would lie beyond a pole.", 18), "DistText");
        return;
    }

    (*editor)["FixNameText"].setText(UCase(id));
    // From here on the shared longitude counts West as positive: a start stored as -122 is now
    // 122.
    vars().StartLong = westLong;
    ShowInEditorBoxes(*editor, point);
    Unload();
}

void CreateWaypointForm::Command1_Click() {
    // The search form has already written a picked starting point into the editor's waypoint
    // boxes, so going back has to empty them.
    ClearEditorBoxes(app());
    Unload();
}

}  // namespace velkaro::construction
