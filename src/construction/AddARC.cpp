#include "construction/AddARC.h"

#include <string>
#include <vector>

#include "common/NumberForms.h"
#include "construction/ArcGenerator.h"
#include "construction/EditorAccess.h"
#include "construction/ProjectionOutputs.h"
#include "construction/RhumbLine.h"

namespace velkaro::construction {

namespace {

// The blanks indent the second line under the first in the message box. The count must not be
// negative, because it is cast to an unsigned size.
std::string WithSecondLine(std::string_view first, int blanks, std::string_view second) {
    return std::string(first) + "\r\n" + std::string(static_cast<std::size_t>(blanks), ' ') +
           std::string(second);
}

// Radius refused around a navaid: the inbound point lies 2 nm inside the arc, and would fall
// on the navaid or beyond it.
constexpr double InboundOffsetMiles = 2;

}  // namespace

// The names given here are the keys by which the handlers look the controls up, so a renamed
// control must be renamed there too. Each frame is created before the controls placed in it.
// Neither turn option is preselected, which is why the transfer has to check for one.
AddARC::AddARC(ProgramContext& program) : ProgramForm(program, "AddARC") {
    setCaption("ARC Designer");
    setSize(6900, 4800);

    picture("ChartPicture", "dme-arc-chart").at(0, 0, 6900, 4800);
    textBox("ArcStartText").at(240, 1860, 855, 285).max(3).tab(0);
    textBox("ArcEndText").at(240, 2640, 855, 285).max(3).tab(1);
    textBox("ArcRadiusText").at(240, 3420, 855, 285).max(2).tab(2);
    auto& frame2 = frame("Frame2", "Magnetic Variation").at(3720, 120, 2895, 1215).tab(15);
    textBox("MagVarText").in(frame2).at(180, 420, 855, 285).max(4).tab(3);
    auto& label = textBox("ArcLabelText").at(240, 1080, 1455, 285).font(8.25, true).tab(4);
    label.setLocked(true);
    label.setVisible(false);
    // The local reference named label hides the method of the same name, hence the this-> from
    // here on.
    this->label("Label1", "ARC Start").at(240, 1560, 1215, 255).font(8.25, true).tab(5);
    this->label("Label2", "ARC End").at(240, 2340, 1215, 255).font(8.25, true).tab(6);
    this->label("Label3", "ARC Radius").at(240, 3120, 1215, 255).font(8.25, true).tab(7);
    auto& frame1 = frame("Frame1", "Turn").at(3720, 1560, 2895, 1215).tab(8);
    option("RightOption", "Right").in(frame1).at(240, 300, 1215, 255).tab(9);
    option("LeftOption", "Left").in(frame1).at(240, 720, 1215, 255).tab(10);
    button("ExitCommand", "No ARC Just Exit").at(3720, 4080, 1335, 495).tab(11);
    button("TransferCommand", "Transfer Waypoint Data").at(5160, 4080, 1455, 495).tab(12);
    auto& label4 = this->label("Label4", "ARC Label Will Be").at(240, 780, 1935, 255);
    label4.font(8.25, true).tab(13);
    label4.setVisible(false);
    button("Command1", "Select Navaid").at(240, 240, 1335, 375).tab(14);
    option("EastVarOption", "East").in(frame2).at(1320, 300, 1215, 255).tab(16);
    option("WestVarOption", "West").in(frame2).at(1320, 720, 1215, 255).tab(17);
    button("LatLongCommand", "Use Lat/Lon").at(1680, 240, 1335, 375).tab(18);

    control("Command1").Click = [this] { Command1_Click(); };
    control("LatLongCommand").Click = [this] { LatLongCommand_Click(); };
    control("ArcStartText").LostFocus = [this] { ArcStartText_LostFocus(); };
    control("ArcEndText").LostFocus = [this] { ArcEndText_LostFocus(); };
    control("ArcRadiusText").LostFocus = [this] { ArcRadiusText_LostFocus(); };
    control("MagVarText").LostFocus = [this] { MagVarText_LostFocus(); };
    control("TransferCommand").Click = [this] { TransferCommand_Click(); };
    control("ExitCommand").Click = [this] { ExitCommand_Click(); };
    exposeVariable("NavaidCenter", [this] { return toolkit::flagText(NavaidCenter); });
}

// Any stored side other than "W", an empty one included, selects East.
void AddARC::Form_Load() {
    control(vars().DefaultMagVarSide == "W" ? "WestVarOption" : "EastVarOption").setValue(true);
    NavaidCenter = true;
}

// The fixed label "ARC" also counts as proof of a centre, since the transfer takes an empty label
// to mean that none was chosen.
void AddARC::TakeTypedCentre() {
    control("ArcLabelText").setText("ARC");
    control("Label4").setVisible(true);
    control("ArcLabelText").setVisible(true);
    control("Frame2").setVisible(false);
    // Normally "Use Lat/Lon" has already said so; a centre-point form left open from an earlier
    // arc designer must not leave this one expecting a navaid.
    NavaidCenter = false;
}

void AddARC::TakeNavaidCentre() {
    // The variation counts again, and its box must be there for the zero-variation question.
    control("Frame2").setVisible(true);
    NavaidCenter = true;
}

// SearchPurpose is set before the search form is shown, so that form can tell from the start that
// it was opened for an arc.
void AddARC::Command1_Click() {
    vars().SearchPurpose = 'A';
    app().show("FindWaypointForm");
}

// The centre stays what it was until the centre-point form's "Done": going back from that form
// leaves the arc around the navaid picked before, or around none.
void AddARC::LatLongCommand_Click() {
    app().show("LatLongForm");
}

void AddARC::Refuse(std::string_view message, std::string_view box) {
    MsgBox(message);
    control(box).SetFocus();
}

void AddARC::RefuseNonNumber(std::string_view box) {
    vars().Response = NumberText(MsgBox("Enter only numbers please."));
    control(box).SetFocus();
}

// An empty box passes, so the user can move on and fill it later; the transfer insists on it. 360
// is accepted and 361 refused.
void AddARC::ArcStartText_LostFocus() {
    const std::string text = control("ArcStartText").Text();
    if (IsNumberText(text) && StrictNumber(text) > 360) {
        Refuse(
            WithSecondLine("This value must be less than or equal to 360.", 23, "Please correct."),
            "ArcStartText");
    } else if (!text.empty() && !IsNumberText(text)) {
        RefuseNonNumber("ArcStartText");
    }
}

// Unlike the start box, the limit is tested first, on whatever LenientNumber makes of the text,
// and only then whether the text is a number.
void AddARC::ArcEndText_LostFocus() {
    const std::string text = control("ArcEndText").Text();
    if (LenientNumber(text) > 360) {
        Refuse(
            WithSecondLine("This value must be less than or equal to 360.", 23, "Please correct."),
            "ArcEndText");
    } else if (!text.empty() && !IsNumberText(text)) {
        RefuseNonNumber("ArcEndText");
    }
}

// Only the form of the number is checked here; a radius that is too small is refused by LayArc.
void AddARC::ArcRadiusText_LostFocus() {
    const std::string text = control("ArcRadiusText").Text();
    if (!text.empty() && !IsNumberText(text)) {
        RefuseNonNumber("ArcRadiusText");
    }
}

void AddARC::MagVarText_LostFocus() {
    const std::string text = control("MagVarText").Text();
    if (!text.empty() && !IsNumberText(text)) {
        RefuseNonNumber("MagVarText");
    }
}

// The checks run from missing input to missing turn to missing editor, and each one returns before
// anything is added. The form closes only after the arc is laid, so a refused request keeps its
// input for correction.
void AddARC::TransferCommand_Click() {
    const bool labelEmpty = control("ArcLabelText").Text().empty();
    if (labelEmpty || control("ArcStartText").Text().empty() ||
        control("ArcEndText").Text().empty() || control("ArcRadiusText").Text().empty()) {
        if (labelEmpty) {
            Refuse(WithSecondLine("You have not selected a centerpoint.", 19, "Please Correct."),
                   "ArcStartText");
        } else {
            Refuse(WithSecondLine("All input boxes are not filled out.", 11, "Please Complete."),
                   "ArcStartText");
        }
        return;
    }
    // An empty variation counts as zero, so around a navaid the user has to confirm it. A typed
    // centre skips the question, as its variation box is hidden.
    if (control("MagVarText").Text().empty() && NavaidCenter) {
        if (MsgBox("Is the magnetic variation really zero?", toolkit::mb::YesNo) ==
            toolkit::mb::No) {
            control("MagVarText").SetFocus();
            return;
        }
    }
    if (!control("RightOption").Value() && !control("LeftOption").Value()) {
        MsgBox(WithSecondLine("You have not selected a turn direction.", 18, "Please Correct."));
        // After a typed centre the variation box is hidden with its frame; the turn options are
        // what needs the user's attention anyway.
        toolkit::Control& magVar = control("MagVarText");
        if (magVar.canTakeFocus()) {
            magVar.SetFocus();
        } else {
            control("RightOption").SetFocus();
        }
        return;
    }
    toolkit::Form* editor = OpenEditor(app());
    if (editor == nullptr) {
        MsgBox("The Procedure Editor is no longer open; there is no procedure to add the ARC to.");
        return;
    }
    if (LayArc(*editor)) {
        Unload();
    }
}

// Returns true once the points are in the procedure. Every check comes before the first change to
// the waypoints, so a refused arc leaves the procedure as it was.
bool AddARC::LayArc(toolkit::Form& editor) {
    const double radiusMiles = LenientNumber(control("ArcRadiusText").Text());
    if (radiusMiles <= 0) {
        Refuse(WithSecondLine("The ARC radius must be more than 0.", 12, "Please Correct."),
               "ArcRadiusText");
        return false;
    }
    // The 2 nm are held twice, here in miles and below as RadiansPerTwoNauticalMiles; the two must
    // change together. A radius of 2 would put the inbound point on the navaid itself.
    if (NavaidCenter && radiusMiles <= InboundOffsetMiles) {
        Refuse(WithSecondLine("Around a navaid the ARC radius must be more than 2.", 20,
                              "Please Correct."),
               "ArcRadiusText");
        return false;
    }

    ArcRequest request;
    request.startRadial = LenientNumber(control("ArcStartText").Text());
    request.endRadial = LenientNumber(control("ArcEndText").Text());
    request.variation = LenientNumber(control("MagVarText").Text());
    request.westVariation = control("WestVarOption").Value();
    request.rightTurn = control("RightOption").Value();
    // Equal radials turning right do pass: 90 to 90 gives 360 - 90 + 90 = 360, a full circle.
    if (ArcSpan(request.startRadial, request.endRadial, request.rightTurn) <= 0) {
        // Equal radials turning left (or 0 and 360 the wrong way round) give no turn at all.
        Refuse(WithSecondLine("This ARC start, end and turn give no ARC.", 12, "Please Correct."),
               "ArcStartText");
        return false;
    }

    const double centreLat = LenientNumber(vars().ArcCenterLat) * angle::RadiansPerDegree;
    // The centre's text counts East as positive; the projection counts West.
    const double centreLong = -(LenientNumber(vars().ArcCenterLong) * angle::RadiansPerDegree);
    // Distances are handled as angles at the earth's centre, in radians like the latitude and
    // longitude.
    const double radius = radiusMiles * angle::RadiansPerNauticalMile;

    // From 90 to 180 turning right the span is 90 degrees: 90 / 16 rounds down to 5, plus 1 makes
    // 6 steps of 15 degrees and so 7 points. With 10 degrees West variation the first true radial
    // is 80.
    const ArcRadials arc = PlanArcRadials(request);
    std::vector<Destination> points;
    for (const double radial : arc.radials) {
        points.push_back(ProjectWaypoint(centreLat, centreLong, radius, radial));
    }
    // The inbound point goes last, on the radial of the arc's end, so the procedure leaves the arc
    // straight towards the navaid.
    if (NavaidCenter) {
        const double inbound = radius - angle::RadiansPerTwoNauticalMiles;
        points.push_back(ProjectWaypoint(centreLat, centreLong, inbound, arc.inboundRadial));
    }

    // With 195 waypoints present the room is 201 - 195 = 6, too little for 7 arc points and an
    // inbound one.
    const int room = WaypointCapacity - vars().WaypointCount;
    if (static_cast<int>(points.size()) > room) {
        MsgBox("This ARC needs " + NumberText(static_cast<int>(points.size())) +
               " waypoints; the procedure has room for " + NumberText(room) + " more.\r\n" +
               std::string(20, ' ') + "Please Correct.");
        return false;
    }
    // All points are tested before the first is appended; testing inside the append loop could
    // leave half an arc behind.
    for (const Destination& point : points) {
        if (!point.withinProjection) {
            Refuse(WithSecondLine("This ARC would reach beyond a pole.", 10, "Please Correct."),
                   "ArcRadiusText");
            return false;
        }
    }

    // The counter starts again at 1 for each arc, before AppendArcPoint is given the shared
    // variables.
    vars().ArcCounter = 1;
    if (control("MagVarText").Text().empty()) {
        control("MagVarText").setText("0");
    }
    const std::string label = control("ArcLabelText").Text();
    toolkit::Control& list = editor["WaypointList"];
    for (const Destination& point : points) {
        AppendArcPoint(vars(), list, label, point);
    }
    // Remembered so that the next arc designer opens with the same side selected in Form_Load.
    vars().DefaultMagVarSide = control("WestVarOption").Value() ? 'W' : 'E';
    return true;
}

void AddARC::ExitCommand_Click() {
    Unload();
}

}  // namespace velkaro::construction
