#include "procedure/ModifyProcedure.h"

#include "procedure/ProcedureFormat.h"

namespace velkaro {

namespace {
constexpr const char* OneAltitudeCaption = "      Altitude";
}  // namespace

ModifyProcedure::ModifyProcedure(ProgramContext& program)
    : ProgramForm(program, "ModifyProcedure") {
    layOutControls();
    wireHandlers();
}

// Works the name out afresh from the boxes and shows it as a caption; adding a waypoint calls it
// before the record is written.
void ModifyProcedure::BuildFilename() {
    control("FilenameText")
        .setCaption(procedure::buildFileName(control("AptNameText").Text(),
                                             control("BasicNameText").Text(),
                                             control("TransitionText").Text(), vars().ProcedureKind,
                                             control("RwySpecificCheck").Value()));
}

void ModifyProcedure::setUsable(std::string_view box, bool usable) {
    auto& c = control(box);
    c.setEnabled(usable);
    c.setBackColor(usable ? toolkit::White : toolkit::Grey);
}

void ModifyProcedure::ClearDataCommand_Click() {
    control("WaypointList").setListIndex(-1);
    auto& fix = control("FixNameText");
    fix.setEnabled(true);
    // Does nothing while the editor is not shown (another form may call this after it closed).
    fix.SetFocus();
    LatChanged = false;
    LongChanged = false;
    // The runway went with the boxes it was handed back into: what is typed next is no runway.
    vars().RunwaySelected = false;
    control("ModifyWaypointCommand").setEnabled(false);
    control("DeleteWaypointCommand").setEnabled(false);
    control("AddWaypointCommand").setEnabled(true);
    fix.setText("");
    fix.setEnabled(true);
    for (const char* box : {"DDMLatText", "DMMLatText", "DDMLongText", "DMMLongText", "Alt1Text",
                            "Alt2Text", "AirspeedText", "FreqText", "NAVIDText"}) {
        control(box).setText("");
    }
    control("FreqText").setEnabled(true);
    control("NAVIDText").setEnabled(true);
    for (const char* box : {"FixNameText", "NAVIDText", "FreqText", "AirspeedText", "Alt1Text"}) {
        control(box).setBackColor(toolkit::White);
    }
    control("NoRestrictionOption").setValue(true);
}

// The four one-altitude layouts are alike: the upper altitude does not apply.
void ModifyProcedure::NorestrictionOption_Click() {
    auto& alt2 = control("Alt2Text");
    alt2.setBackColor(toolkit::Grey);
    // The text must go, not just the use of the box: adding a waypoint reads it whichever option
    // is set, so a leftover would be stored as the upper altitude.
    alt2.setText("");
    alt2.setEnabled(false);
    control("Alt2Label").setEnabled(false);
    control("Alt1Label").setCaption(OneAltitudeCaption);
}

void ModifyProcedure::AtOption_Click() {
    NorestrictionOption_Click();
}
void ModifyProcedure::AtBelowOption_Click() {
    NorestrictionOption_Click();
}
void ModifyProcedure::AtAboveOption_Click() {
    NorestrictionOption_Click();
}

// Undoes the one-altitude layout: the first box now takes the lower altitude and the second the
// upper.
void ModifyProcedure::AtAboveAtBelowOption_Click() {
    auto& alt2 = control("Alt2Text");
    alt2.setBackColor(toolkit::White);
    alt2.setEnabled(true);
    auto& upper = control("Alt2Label");
    upper.setEnabled(true);
    upper.setForeColor(toolkit::Black);
    upper.setCaption(" Upper\r\n Altitude");
    control("Alt1Label").setCaption(" Lower\r\n Altitude");
}

void ModifyProcedure::RwySpecificCheck_Click() {
    // Changes the label alone; the file name, which depends on the tick too, is not rebuilt here.
    control("TransitionLabel1")
        .setCaption(control("RwySpecificCheck").Value() ? "Runway" : "Transition");
}

// The purpose is set before the boxes are cleared and the form is shown, so that the form
// lays itself out for it when it loads and its hand-back lands in empty boxes.
void ModifyProcedure::launchSearch(std::string_view purpose, std::string_view formName) {
    vars().SearchPurpose = purpose;
    ClearDataCommand_Click();
    // For a form that is not registered nothing opens, but the purpose stays set and the boxes
    // stay empty.
    if (app().isRegistered(formName)) {
        app().show(formName);
    }
}

void ModifyProcedure::AddArcCommand_Click() {
    // Unloaded first, so that the form opens anew and not as it was left.
    app().unload("AddARC");
    ClearDataCommand_Click();
    if (app().isRegistered("AddARC")) {
        app().show("AddARC");
    }
}

}  // namespace velkaro
