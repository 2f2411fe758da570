#include "navdata/FindWaypointForm.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/NumberForms.h"
#include "common/TextForms.h"
#include "formbase/NavaidCentre.h"
#include "navdata/PositionTexts.h"

namespace velkaro {

namespace {

// The frame's place and height as first built, to which restoreDesignState returns when the
// purpose changes.
constexpr int FrameDesignTop = 1320;
constexpr int FrameDesignHeight = 795;
// Tall enough to show the frequency line under the position lines.
constexpr int FrameNavaidTop = 1080;
constexpr int FrameNavaidHeight = 1395;

// The purposes that CreateWaypointForm sets when it needs a starting point.
bool isStartPoint(const std::string& purpose) {
    return purpose == "CF" || purpose == "CN" || purpose == "CAP";
}

// CN also searches the navaids but shows no frequency, so a navaid whose frequency cannot be read
// can still serve as a starting point.
bool showsFrequency(const std::string& purpose) {
    return purpose == "N" || purpose == "A";
}

// The last index to scan: the table's own, kept within the records actually held.
std::int32_t lastIndexOf(std::int32_t lastIndex, std::size_t size) {
    // The size is cast before 1 is taken off: an unsigned 0 would wrap round to a huge number,
    // whereas here an empty table gives -1 and the scan does not start. A last index of 10 with 5
    // records held gives 4.
    return std::min<std::int32_t>(lastIndex, static_cast<std::int32_t>(size) - 1);
}

// Calls found(index) for each record, in table order, whose identifier without its blanks is
// exactly key. The identifiers are compared in place: a search may pass 190001 records.
template <class Record, class Found>
void scanWholeIdentifiers(const std::vector<Record>& table, std::int32_t lastIndex,
                          std::string_view key, Found found) {
    const std::int32_t last = lastIndexOf(lastIndex, table.size());
    for (std::int32_t i = 0; i <= last; ++i) {
        // The key itself is not trimmed and case counts, so the caller has to bring it into upper
        // case. An empty key matches records whose identifier is all blanks.
        if (TrimmedView(table[static_cast<std::size_t>(i)].ID.view()) == key) {
            found(i);
        }
    }
}

}  // namespace

FindWaypointForm::FindWaypointForm(ProgramContext& program)
    : ProgramForm(program, "FindWaypointForm") {
    setCaption("Waypoint");
    setSize(4785, 2610);
    label("Label3", "").at(660, 120, 2535, 375).font(12, true);
    label("Label1", "Search       For :").at(360, 600, 615, 375);
    textBox("SearchText").at(960, 720, 735, 285).max(5).tab(0);
    button("SearchCommand", "Start Search").at(1800, 720, 1095, 255).tab(4);
    button("GoBackCommand", "   Oops    Go Back").at(3840, 360, 855, 615).tab(1);
    listBox("WaypointListBox").at(240, 1320, 1095, 840).tab(2);
    // Hidden partner of the visible list: line n holds the table index of the entry shown on line
    // n, which is how a click finds its record.
    listBox("PointerListBox").at(0, 1920, 135, 450).setVisible(false);
    button("AddWaypoint", "Transfer Waypoint Data").at(3840, 1800, 855, 615).tab(3);
    // The frame and the buttons beside it sit a little wider apart than a narrow face would
    // need, so that a longitude such as "W122 21.100020 Longitude" stays on its one line.
    auto& frame1 = frame("Frame1").at(1380, FrameDesignTop, 2415, FrameDesignHeight);
    label("LatText", "").in(frame1).at(60, 180, 2340, 255);
    label("LongText", "").in(frame1).at(60, 420, 2340, 255);
    label("FreqLabel", "Frequency").in(frame1).at(60, 840, 1095, 255).setVisible(false);
    label("FreqText", "").in(frame1).at(60, 1080, 1575, 255);

    control("SearchCommand").Click = [this] { SearchCommand_Click(); };
    control("WaypointListBox").Click = [this] { WaypointListBox_Click(); };
    control("GoBackCommand").Click = [this] { GoBackCommand_Click(); };
    control("AddWaypoint").Click = [this] { AddWaypoint_Click(); };

    // The lambdas read the members when they are called, so they give the pick of that moment and
    // not the values held during construction.
    exposeVariable("SelectedIndex", [this] { return NumberText(SelectedIndex); });
    exposeVariable("LatDegrees", [this] { return LatDegrees; });
    exposeVariable("LatMinutes", [this] { return LatMinutes.str(); });
    exposeVariable("LongDegrees", [this] { return LongDegrees; });
    exposeVariable("LongMinutes", [this] { return LongMinutes.str(); });
    exposeVariable("LatHemisphere", [this] { return LatHemisphere; });
    exposeVariable("LongHemisphere", [this] { return LongHemisphere; });
}

void FindWaypointForm::Form_Load() {
    control("AddWaypoint").setEnabled(false);
    // The copy lets Form_Activate notice that a different search has been asked for while this
    // form stayed loaded.
    Purpose = vars().SearchPurpose;
    layOutFor(Purpose);
}

// Handles a new purpose that arrives while the form is still loaded. The old results belong to the
// earlier search, so the form goes back to its design state before the new layout is applied. With
// the purpose unchanged, the typed text and the results stay.
void FindWaypointForm::Form_Activate() {
    if (vars().SearchPurpose == Purpose) {
        return;
    }
    restoreDesignState();
    Purpose = vars().SearchPurpose;
    layOutFor(Purpose);
    control("SearchText").SetFocus();
}

// Has to undo what layOutFor, the search and showPick change, because layOutFor sets only what
// differs from the design. Without it, a fix search after a navaid search would keep the taller
// frame.
void FindWaypointForm::restoreDesignState() {
    setCaption("Waypoint");
    control("Label3").setCaption("");
    control("SearchText").setText("");
    control("SearchCommand").setCaption("Start Search");
    control("WaypointListBox").Clear();
    control("PointerListBox").Clear();
    control("AddWaypoint").setEnabled(false);
    auto& frame1 = control("Frame1");
    frame1.setTop(FrameDesignTop);
    frame1.setHeight(FrameDesignHeight);
    for (const char* line : {"LatText", "LongText", "FreqText"}) {
        control(line).setCaption("");
        control(line).setVisible(true);
    }
    control("FreqLabel").setVisible(false);
    // 0 is also a valid table index, so it is the disabled transfer button, not this value, that
    // marks the lack of a pick.
    SelectedIndex = 0;
    LatDegrees.clear();
    LatMinutes = "";
    LongDegrees.clear();
    LongMinutes = "";
    LatHemisphere.clear();
    LongHemisphere.clear();
}

void FindWaypointForm::layOutFor(const std::string& purpose) {
    const char* heading = nullptr;
    if (purpose == "N" || purpose == "CN" || purpose == "A") {
        heading = "Search for Navaid";
    } else if (purpose == "F" || purpose == "CF") {
        heading = "Search for Fix";
    } else if (purpose == "AP" || purpose == "CAP") {
        heading = "Search for Airport";
    } else {
        // An unknown purpose leaves the design layout as it is, and table() then gives None, so a
        // search lists nothing.
        return;
    }
    control("Label3").setCaption(heading);
    if (isStartPoint(purpose)) {
        setCaption("Starting Point");
    } else if (purpose == "A") {
        setCaption("ARC Center");
    }
    if (purpose == "N" || purpose == "CN") {
        control("Frame1").setTop(FrameNavaidTop);
        control("Frame1").setHeight(FrameNavaidHeight);
    }
    control("WaypointListBox").Clear();
}

// Goes by the form's own Purpose rather than the shared one, so that search, check and display
// agree on the table even if the shared purpose has changed before the next activation.
FindWaypointForm::Table FindWaypointForm::table() const {
    if (Purpose == "N" || Purpose == "A" || Purpose == "CN") {
        return Table::Navaids;
    }
    if (Purpose == "F" || Purpose == "CF") {
        return Table::Fixes;
    }
    if (Purpose == "AP" || Purpose == "CAP") {
        return Table::Airports;
    }
    return Table::None;
}

// Takes the earlier pick off the form before scanning, so that a search without a match leaves
// nothing to transfer.
void FindWaypointForm::SearchCommand_Click() {
    auto& searchText = control("SearchText");
    auto& results = control("WaypointListBox");
    auto& pointers = control("PointerListBox");
    searchText.SetFocus();
    control("AddWaypoint").setEnabled(false);
    control("LatText").setVisible(false);
    control("LongText").setVisible(false);
    control("FreqText").setCaption("");
    control("FreqLabel").setVisible(false);
    control("SearchCommand").setCaption("Searching");
    results.Clear();
    pointers.Clear();
    // The box is changed as well as the key, so the user sees what was searched for, and the
    // transfer later reads the identifier from the box in upper case.
    searchText.setText(UCase(searchText.Text()));
    const std::string key = searchText.Text();

    // Both lists grow here and nowhere else. An entry added to just one of them would make later
    // clicks open the wrong record.
    const auto list = [&](std::int32_t index, std::string_view id) {
        results.AddItem(id);
        pointers.AddItem(NumberText(index));
    };
    switch (table()) {
        case Table::Navaids:
            // The whole identifier has to match: AB does not find ABC.
            scanWholeIdentifiers(vars().Navaids, vars().LastNavaidIndex, key, [&](std::int32_t i) {
                list(i, vars().Navaids[static_cast<std::size_t>(i)].ID.view());
            });
            break;
        case Table::Fixes:
            scanWholeIdentifiers(vars().Fixes, vars().LastFixIndex, key, [&](std::int32_t i) {
                list(i, vars().Fixes[static_cast<std::size_t>(i)].ID.view());
            });
            break;
        case Table::Airports: {
            // Only a whole four-character airport code can equal the first four characters.
            if (key.size() != 4) {
                break;
            }
            const auto& airports = vars().Airports;
            const std::int32_t last = lastIndexOf(vars().LastAirportIndex, airports.size());
            for (std::int32_t i = 0; i <= last; ++i) {
                const std::string_view id = airports[static_cast<std::size_t>(i)].ID.view();
                // Only the first four characters are compared, so one airport code can list
                // several entries that differ in what follows. The transfer later builds a runway
                // name from that rest.
                if (id.substr(0, 4) == key) {
                    list(i, id);
                }
            }
            break;
        }
        case Table::None:
            break;
    }

    control("SearchCommand").setCaption("Start Search");
    // A single match is selected for the user; several are left to choose from.
    if (results.ListCount() == 1) {
        results.setListIndex(0);
    }
}

std::string FindWaypointForm::unreadableField(std::int32_t index) const {
    const auto at = static_cast<std::size_t>(index);
    std::string_view lat;
    std::string_view lon;
    std::string_view freq;
    switch (table()) {
        case Table::Navaids:
            lat = vars().Navaids[at].Lat.view();
            lon = vars().Navaids[at].Lon.view();
            freq = vars().Navaids[at].Freq.view();
            break;
        case Table::Fixes:
            lat = vars().Fixes[at].Lat.view();
            lon = vars().Fixes[at].Lon.view();
            break;
        case Table::Airports:
            lat = vars().Airports[at].Lat.view();
            lon = vars().Airports[at].Lon.view();
            break;
        case Table::None:
            return "position";
    }
    // The navigation files come from other programs: a lone point there is damage, not 0.
    if (!IsNumberTextWithDigit(lat)) {
        return "latitude";
    }
    if (!IsNumberTextWithDigit(lon)) {
        return "longitude";
    }
    if (showsFrequency(Purpose) && !IsNumberTextWithDigit(freq)) {
        return "frequency";
    }
    return {};
}

void FindWaypointForm::WaypointListBox_Click() {
    const int line = control("WaypointListBox").ListIndex();
    // A negative index means that no line is selected, so there is no record to look up.
    if (line < 0) {
        return;
    }
    auto& pointers = control("PointerListBox");
    pointers.setListIndex(line);
    SelectedIndex = ToInteger32(StrictNumber(pointers.Text()));

    // A damaged line of the navigation files must not end the program: say so and offer
    // nothing to transfer.
    const std::string field = unreadableField(SelectedIndex);
    if (!field.empty()) {
        // SelectedIndex already points at the damaged entry, so the transfer must be off. The
        // earlier pick's position and frequency go too, so that the form does not show one entry
        // while the message speaks of another.
        control("AddWaypoint").setEnabled(false);
        control("LatText").setVisible(false);
        control("LongText").setVisible(false);
        control("FreqText").setCaption("");
        control("FreqLabel").setVisible(false);
        MsgBox("The " + field + " of this entry in the navigation data is not a number.\r\n" +
                   "It cannot be transferred; please choose another entry.",
               toolkit::mb::OKOnly, "Unreadable Entry");
        return;
    }
    showPick(SelectedIndex);
    // Enabled after showPick, which fills the members and shared variables that the transfer
    // reads.
    control("AddWaypoint").setEnabled(true);
}

// Puts the pick into the captions, into the members that handToEditor reads, and into the shared
// variables. The entry must have passed unreadableField. The two views point into the shared
// tables, so those must not change while this runs.
void FindWaypointForm::showPick(std::int32_t index) {
    const auto at = static_cast<std::size_t>(index);
    std::string_view lat;
    std::string_view lon;
    switch (table()) {
        case Table::Navaids: {
            const NavaidRecord& navaid = vars().Navaids[at];
            lat = navaid.Lat.view();
            lon = navaid.Lon.view();
            if (showsFrequency(Purpose)) {
                // The record's frequency is shown without a unit of its own, so the size decides:
                // 113.4 is shown as MHz and 350 as KHz. VOR frequencies stay below 118 MHz and
                // beacon frequencies start well above 120 kHz, so 120 separates them.
                const char* unit = StrictNumber(navaid.Freq.view()) > 120 ? " KHz" : " MHz";
                control("FreqText").setVisible(true);
                control("FreqLabel").setVisible(true);
                control("FreqText").setCaption(navaid.Freq.str() + unit);
            }
            break;
        }
        case Table::Fixes:
            lat = vars().Fixes[at].Lat.view();
            lon = vars().Fixes[at].Lon.view();
            break;
        case Table::Airports: {
            const AirportRecord& airport = vars().Airports[at];
            lat = airport.Lat.view();
            lon = airport.Lon.view();
            // Kept at the click because the transfer needs the identifier and the elevation for
            // the editor's boxes.
            vars().SelectedAirportID = airport.ID.str();
            vars().SelectedAirportElevation = NumberText(airport.Elevation);
            break;
        }
        case Table::None:
            return;
    }

    // The position is kept in two forms: signed numbers here for the arc centre and the starting
    // point, and split texts in the members for the editor's boxes.
    vars().SelectedLat = StrictNumber(lat);
    const DegreesMinutes latitude = SplitLatitude(LenientNumber(lat));
    LatHemisphere = latitude.Hemisphere;
    LatDegrees = latitude.Degrees;
    LatMinutes = latitude.Minutes;

    vars().SelectedLong = StrictNumber(lon);
    const DegreesMinutes longitude = SplitLongitude(LenientNumber(lon));
    LongHemisphere = longitude.Hemisphere;
    LongDegrees = longitude.Degrees;
    LongMinutes = longitude.Minutes;

    control("LatText").setVisible(true);
    control("LongText").setVisible(true);
    control("LatText").setCaption(PositionCaption(latitude, " Latitude"));
    control("LongText").setCaption(PositionCaption(longitude, " Longitude"));
}

void FindWaypointForm::GoBackCommand_Click() {
    // The starting point and the arc centre stay as they were, since this form sets them only in
    // the transfer.
    app().unload(name());
}

void FindWaypointForm::AddWaypoint_Click() {
    vars().RunwaySelected = false;
    const std::string searched = control("SearchText").Text();
    toolkit::Form* editor = app().loadedForm("ModifyProcedure");

    if (Purpose == "A") {
        vars().ArcCenterLat = NumberText(vars().SelectedLat);
        vars().ArcCenterLong = NumberText(vars().SelectedLong);
        if (toolkit::Form* arc = app().loadedForm("AddARC")) {
            (*arc)["ArcLabelText"].setText(searched);
            (*arc)["Label4"].setVisible(true);
            (*arc)["ArcLabelText"].setVisible(true);
            if (auto* taker = dynamic_cast<NavaidCentreTaker*>(arc)) {
                taker->TakeNavaidCentre();
            }
        }
    } else if (isStartPoint(Purpose)) {
        vars().StartLat = LenientNumber(NumberText(vars().SelectedLat));
        vars().StartLong = LenientNumber(NumberText(vars().SelectedLong));
        vars().StartPointSelected = true;
    } else if (editor != nullptr) {
        if (Purpose == "N") {
            (*editor)["NAVIDText"].setText(searched);
            (*editor)["FreqText"].setText(
                vars().Navaids[static_cast<std::size_t>(SelectedIndex)].Freq.view());
        } else if (Purpose == "F") {
            (*editor)["FixNameText"].setText(searched);
        } else if (Purpose == "AP") {
            (*editor)["FixNameText"].setText(vars().SelectedAirportID);
            if (vars().ProcedureKind == "I" || vars().ProcedureKind == "J") {
                (*editor)["FixNameText"].setText("RW" + Mid(vars().SelectedAirportID, 5, 3));
                (*editor)["Alt1Text"].setText(vars().SelectedAirportElevation);
                vars().RunwaySelected = true;
            }
        }
    }

    if (Purpose != "A") {
        handToEditor();
    }
    if (isStartPoint(Purpose)) {
        handToCreator();
    }
    app().unload(name());
}

// The position boxes and hemisphere options, then the focus through the minute boxes so that
// the editor's own checks test the handed-back minutes against the degrees.
void FindWaypointForm::handToEditor() {
    toolkit::Form* editor = app().loadedForm("ModifyProcedure");
    if (editor == nullptr) {
        return;
    }
    (*editor)["DDMLatText"].setText(LatDegrees);
    (*editor)["DMMLatText"].setText(LatMinutes.view());
    (*editor)["DDMLongText"].setText(LongDegrees);
    (*editor)["DMMLongText"].setText(LongMinutes.view());
    (*editor)[LongHemisphere == "W" ? "WLongOption" : "ELongOption"].setValue(true);
    (*editor)[LatHemisphere == "N" ? "NLatOption" : "SLatOption"].setValue(true);
    // A box is checked when it loses the focus, so each step sets off the check of the box before
    // it. Alt1Text comes last to make the focus leave the longitude minutes.
    for (const char* box : {"DMMLatText", "DMMLongText", "Alt1Text"}) {
        // A leave-check may have ended the program or closed the editor.
        if (app().loadedForm("ModifyProcedure") != editor) {
            // The saved pointer may no longer refer to a live form, so it is compared with a new
            // lookup and not used once they differ.
            return;
        }
        (*editor)[box].SetFocus();
    }
}

void FindWaypointForm::handToCreator() {
    toolkit::Form* creator = app().loadedForm("CreateWaypointForm");
    if (creator == nullptr) {
        return;
    }
    // The caller lets only CF, CN and CAP through, so the last case is the airport.
    const char* selected = Purpose == "CF"   ? "Fix        Start Point Selected"
                           : Purpose == "CN" ? "Navaid   Start Point Selected"
                                             : "Airport   Start Point Selected";
    (*creator)["SelectedText"].setCaption(selected);
    // With a starting point chosen, the three search buttons and their labels are switched off,
    // and the focus moves on to the course, the next thing to type.
    for (const char* name :
         {"Label1", "Label2", "Label3", "NavaidCommand", "FixCommand", "RunwayCommand"}) {
        (*creator)[name].setEnabled(false);
    }
    (*creator)["TrueCourseText"].SetFocus();
}

}  // namespace velkaro
