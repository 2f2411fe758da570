// The editor's window: every control with its caption, size limit, starting state and place in
// the tab order, and the handlers wired to them.
#include "procedure/ModifyProcedure.h"

namespace velkaro {

namespace {
// Captions of single fields use Small; Heading is for the titles over a group and for the file
// name.
constexpr double Small = 8.25;
constexpr double Heading = 9.75;
}  // namespace

// The names given here are the keys by which wireHandlers and the other methods fetch a control,
// so this must run before wireHandlers, and a renamed control must be renamed in every control()
// call too.
void ModifyProcedure::layOutControls() {
    setCaption("Procedure Editor");
    // Positions below are absolute within this size: the top label starts at 120 and is 9960 wide,
    // so it ends at 10080 and leaves the same 120 margin on the right.
    setSize(10200, 7500);

    // Stays blank until Form_Load finds the row of kindTexts that matches the chosen kind.
    label("ActionLabel", "")
        .at(120, 60, 9960, 375)
        .font(13.5, true, true)
        .align(toolkit::Alignment::Center);

    // Title and file name.
    label("FilenameLabel", "Filename")
        .at(120, 520, 3420, 255)
        .font(Heading, true)
        .align(toolkit::Alignment::Center);
    // More than a display: saveProcedure takes the name of the file it writes from this caption,
    // after BuildFilename has run. When a picked file is opened, openExistingProcedure puts that
    // file's name here.
    label("FilenameText", "")
        .at(120, 790, 3420, 285)
        .font(Heading, true)
        .align(toolkit::Alignment::Center);
    // Tab numbers are independent of the order of creation. They run from 0 to 36 with each number
    // used once; 0 to 10 are entry boxes, then come Add (11), Save (12) and Exit (13). A new
    // control needs a free number or a renumbering.
    button("SaveCommand", "Save Procedure").at(3780, 560, 1500, 495).tab(12);
    label("ICAOLabel", "ICAO").at(120, 1140, 600, 255).font(Small, true);
    textBox("AptNameText").at(120, 1400, 600, 285).max(4).tab(0);
    label("BasicNameLabel", "Basic Name").at(810, 1140, 1100, 255).font(Small, true);
    // Locked at first, like the transition box; Form_Load unlocks both when a new procedure is
    // created and disables them when an existing one is changed.
    textBox("BasicNameText").at(810, 1400, 1100, 285).max(7).tab(1).setLocked(true);
    // The caption is not fixed: openExistingProcedure changes it to "Runway" when the picked
    // file's name ends as a runway file.
    label("TransitionLabel1", "Transition").at(2000, 1140, 1200, 255).font(Small, true);
    textBox("TransitionText").at(2000, 1400, 1200, 285).max(7).tab(2).setLocked(true);
    // Being disabled only keeps the user out; openExistingProcedure still ticks or clears it to
    // match the picked file.
    checkBox("RwySpecificCheck", "Runway Specific")
        .at(2000, 1740, 1600, 255)
        .tab(31)
        .setEnabled(false);

    // The waypoint buttons, two columns under their heading.
    label("Label3", "Waypoint Options")
        .at(5520, 520, 4560, 255)
        .font(Heading, true)
        .align(toolkit::Alignment::Center);
    button("AddWaypointCommand", "Add").at(5520, 820, 2200, 375).tab(11);
    // Modify, Delete and the two Move buttons need a selected waypoint, so they start disabled and
    // WaypointList_Click enables them. It disables Add at the same time.
    button("ModifyWaypointCommand", "Modify").at(7880, 820, 2200, 375).tab(15).setEnabled(false);
    button("DeleteWaypointCommand", "Delete").at(5520, 1260, 2200, 375).tab(14).setEnabled(false);
    button("AddArcCommand", "Add ARC").at(7880, 1260, 2200, 375).tab(34);
    button("ClearDataCommand", "   Clear All    Input Boxes")
        .at(5520, 1700, 2200, 495)
        .tab(29)
        .wrap();
    button("OopsCommand", "No Changes Just Exit").at(7880, 1700, 2200, 495).tab(13);

    // The list of waypoints down the left edge.
    label("Label6", "List of Waypoints").at(120, 2400, 1800, 255).font(Heading, true);
    button("MoveUp", "Move Up").at(120, 2700, 1800, 330).tab(17).setEnabled(false);
    listBox("WaypointList").at(120, 3060, 1800, 3600).tab(16);
    button("MoveDown", "Move Down").at(120, 6700, 1800, 330).tab(18).setEnabled(false);

    // The launch buttons, small squares with their labels beside them. They stand clear of the
    // divider on their left, in line with the boxes below them.
    const struct {
        // Must equal a name that wireHandlers uses, since the click handler is attached by that
        // name.
        const char* button;
        const char* label;
        const char* caption;
        int tab;
    } launchers[] = {
        {"CreateWaypointCommand", "Label9", "Create Waypoint", 36},
        {"FindNavCommand", "Label7", "Find Navaid", 33},
        {"FindFixCommand", "Label5", "Find Fix", 32},
        {"FindAirportCommand", "Label8", "Find Airport", 35},
    };
    // Four rows, 340 apart, start at 2400, 2740, 3080 and 3420. The last ends at 3675, just above
    // the divider at 3700, so a fifth row would run across that line.
    int top = 2400;
    for (const auto& launcher : launchers) {
        button(launcher.button, "").at(2040, top, 255, 255).tab(launcher.tab).style("square");
        label(launcher.label, launcher.caption).at(2320, top, 1320, 255);
        top += 340;
    }

    // Identifier and frequency.
    label("FixLabel", "Fix ID").at(2040, 3800, 1200, 255).font(Small, true);
    // A waypoint shows either here or in the navaid and frequency boxes; WaypointList_Click
    // decides by whether the record's frequency is zero.
    textBox("FixNameText").at(2040, 4060, 1200, 285).max(7).tab(3);
    label("Label1", "Navaid ID").at(2040, 4440, 1200, 255).font(Small, true);
    textBox("NAVIDText").at(2040, 4700, 1200, 285).max(4).tab(19);
    // WaypointList_Click cuts the stored frequency to six characters to fit this limit.
    textBox("FreqText").at(2040, 5140, 1200, 285).max(6).tab(20);
    label("Label2", "Navaid Freq").at(2040, 5440, 1200, 255).font(Small, true);

    // Position: degrees and minutes, then the hemisphere options.
    label("DMLatLabel", "D     M   Latitude").at(3780, 2400, 1800, 255).font(Small, true);
    // degreeBoxText reads this limit through MaxLength() to decide whether a leading blank still
    // fits: " 5" does, " 47" does not and goes in as "47".
    textBox("DDMLatText").at(3780, 2660, 450, 285).max(2).tab(4);
    textBox("DMMLatText").at(4290, 2660, 1230, 285).max(9).tab(5);
    label("DMLongLabel", " D      M  Longitude").at(3780, 3060, 1800, 255).font(Small, true);
    // Four characters leave room for three digits and the leading blank that degreeBoxText puts
    // before a western value, as in " 122".
    textBox("DDMLongText").at(3780, 3320, 600, 285).max(4).tab(6);
    textBox("DMMLongText").at(4440, 3320, 1080, 285).max(9).tab(7);
    // Each hemisphere pair has a frame of its own. Form_Load and WaypointList_Click set the wanted
    // option to true without clearing its partner, so they rely on the options of one frame
    // excluding each other. Positions inside a frame count from the frame's corner.
    auto& latFrame = frame("Frame1").at(3780, 3760, 1740, 700);
    // A placeholder until Form_Load selects the stored default hemisphere; the same holds for West
    // Long below.
    option("NLatOption", "North Lat").in(latFrame).at(120, 90, 1560, 255).tab(23).setValue(true);
    option("SLatOption", "South Lat").in(latFrame).at(120, 380, 1560, 255).tab(24);
    auto& longFrame = frame("Frame2").at(3780, 4560, 1740, 700);
    option("ELongOption", "East Long").in(longFrame).at(120, 90, 1560, 255).tab(21);
    option("WLongOption", "West Long").in(longFrame).at(120, 380, 1560, 255).tab(22).setValue(true);

    // Altitudes, speed and the kind of restriction.
    label("Alt1Label", "      Altitude").at(5760, 2400, 1300, 450).font(Small, true).wrap();
    label("Alt2Label", " Upper      Altitude")
        .at(7160, 2400, 1300, 450)
        .font(Small, true)
        .wrap()
        .setEnabled(false);
    label("Label4", "   Airspeed").at(8560, 2400, 1300, 450).font(Small, true);
    textBox("Alt1Text").at(5760, 2900, 1300, 285).max(5).tab(8);
    // Starts disabled and grey to match the initial "No Restriction", because an upper altitude
    // belongs only to the "At or Above & At or Below" choice.
    auto& alt2 = textBox("Alt2Text").at(7160, 2900, 1300, 285).max(5).tab(10);
    alt2.setEnabled(false);
    alt2.setBackColor(toolkit::Grey);
    textBox("AirspeedText").at(8560, 2900, 1300, 285).max(3).tab(9);
    auto& restrictions =
        frame("Frame4", "Type of Restriction").at(5760, 3400, 4100, 2000).font(Small, true);
    // This option and "At" share the stored code "0"; on selection WaypointList_Click tells them
    // apart by whether the record's first altitude is above zero.
    option("NoRestrictionOption", "No Restriction")
        .in(restrictions)
        .at(240, 300, 3600, 255)
        .tab(25)
        .setValue(true);
    option("AtOption", "At").in(restrictions).at(240, 620, 3600, 255).tab(30);
    option("AtBelowOption", "At or Below").in(restrictions).at(240, 940, 3600, 255).tab(26);
    option("AtAboveOption", "At or Above").in(restrictions).at(240, 1260, 3600, 255).tab(27);
    option("AtAboveAtBelowOption", "At or Above & At or Below")
        .in(restrictions)
        .at(240, 1580, 3600, 255)
        .tab(28);

    // The lines that divide the window into its regions.
    const toolkit::Geometry dividers[] = {
        {0, 470, 10200, 0},    {0, 2250, 10200, 0},   {5400, 470, 0, 1780},  {1980, 2250, 0, 5190},
        {3660, 2250, 0, 5190}, {5640, 2250, 0, 5190}, {1980, 3700, 1680, 0}, {1980, 5900, 1680, 0},
        {3660, 3660, 1980, 0}, {3660, 5400, 1980, 0}, {5640, 3300, 4560, 0}, {5640, 5500, 4560, 0},
        {7100, 2250, 0, 1050}, {8500, 2250, 0, 1050}, {3660, 470, 0, 1780},  {0, 7440, 10200, 0},
        {120, 2650, 1800, 0},  {0, 1100, 3660, 0},    {2040, 3700, 0, 0},
    };
    // The lines are named Line1 to Line19 in table order, so an entry put in the middle renames
    // those after it. A zero height gives a horizontal line and a zero width a vertical one.
    int number = 1;
    for (const auto& d : dividers) {
        line("Line" + std::to_string(number++)).at(d.left, d.top, d.width, d.height);
    }
}

// The lambdas capture this and so are valid only as long as the editor object exists. Names must
// match those given in layOutControls.
void ModifyProcedure::wireHandlers() {
    control("SaveCommand").Click = [this] { SaveCommand_Click(); };
    control("OopsCommand").Click = [this] { OopsCommand_Click(); };
    control("ClearDataCommand").Click = [this] { ClearDataCommand_Click(); };
    control("AddWaypointCommand").Click = [this] { AddWaypointCommand_Click(); };
    control("ModifyWaypointCommand").Click = [this] { ModifyWaypointCommand_Click(); };
    control("DeleteWaypointCommand").Click = [this] { DeleteWaypointCommand_Click(); };
    control("MoveUp").Click = [this] { MoveUp_Click(); };
    control("MoveDown").Click = [this] { MoveDown_Click(); };
    control("WaypointList").Click = [this] { WaypointList_Click(); };
    control("RwySpecificCheck").Click = [this] { RwySpecificCheck_Click(); };

    control("CreateWaypointCommand").Click = [this] { launchSearch("CW", "CreateWaypointForm"); };
    // The three Find buttons open the same form; only the first argument tells it whether a fix, a
    // navaid or an airport is wanted.
    control("FindFixCommand").Click = [this] { launchSearch("F", "FindWaypointForm"); };
    control("FindNavCommand").Click = [this] { launchSearch("N", "FindWaypointForm"); };
    control("FindAirportCommand").Click = [this] { launchSearch("AP", "FindWaypointForm"); };
    control("AddArcCommand").Click = [this] { AddArcCommand_Click(); };

    // These handlers also matter without a mouse click: WaypointList_Click selects an option with
    // setValue(true) and counts on its handler running to lay out the altitude boxes again.
    control("NoRestrictionOption").Click = [this] { NorestrictionOption_Click(); };
    control("AtOption").Click = [this] { AtOption_Click(); };
    control("AtBelowOption").Click = [this] { AtBelowOption_Click(); };
    control("AtAboveOption").Click = [this] { AtAboveOption_Click(); };
    control("AtAboveAtBelowOption").Click = [this] { AtAboveAtBelowOption_Click(); };

    // Airspeed is handled at each change of the text, whereas the boxes below wait until the focus
    // leaves them and the entry is complete. WaypointList_Click uses that by moving the focus into
    // the degree boxes and out again.
    control("AirspeedText").Change = [this] { AirspeedText_Change(); };
    control("Alt1Text").LostFocus = [this] { Alt1Text_LostFocus(); };
    control("Alt2Text").LostFocus = [this] { Alt2Text_LostFocus(); };
    control("FreqText").LostFocus = [this] { FreqText_LostFocus(); };
    control("DDMLatText").LostFocus = [this] { DDMLatText_LostFocus(); };
    control("DDMLongText").LostFocus = [this] { DDMLongText_LostFocus(); };
    control("DMMLatText").LostFocus = [this] { DMMLatText_LostFocus(); };
    control("DMMLongText").LostFocus = [this] { DMMLongText_LostFocus(); };
    control("FixNameText").LostFocus = [this] { FixNameText_lostfocus(); };
    control("NAVIDText").LostFocus = [this] { NAVIDText_LostFocus(); };
    // The three parts of the name share one handler, so leaving any of these boxes rebuilds the
    // whole file name.
    control("AptNameText").LostFocus = [this] { BuildFilename(); };
    control("BasicNameText").LostFocus = [this] { BuildFilename(); };
    control("TransitionText").LostFocus = [this] { BuildFilename(); };

    // The lambdas read the flags when they are called, so a reader gets the value of that moment
    // and not the one at wiring time.
    exposeVariable("LatChanged", [this] { return toolkit::flagText(LatChanged); });
    exposeVariable("LongChanged", [this] { return toolkit::flagText(LongChanged); });
}

}  // namespace velkaro
