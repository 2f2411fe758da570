// Opening the editor for the kind chosen in the menu, reading a picked procedure file (and
// converting its older forms), and leaving the editor.
#include <span>

#include "common/VbError.h"
#include "procedure/ModifyProcedure.h"
#include "procedure/ProcedureFormat.h"

namespace velkaro {

namespace {

struct KindTexts {
    const char* kind;
    const char* caption;
    const char* action;
};

constexpr KindTexts kindTexts[] = {
    {"D", "Modify a Procedure", "Modify a Departure Procedure"},
    {"E", "Create a Procedure", "Create a Departure Procedure"},
    {"S", "Modify a Procedure", "Modify a Standard Terminal Arrival Procedure"},
    {"T", "Create a Procedure", "Create a Standard Terminal Arrival Procedure"},
    {"I", "Modify a Procedure", "Modify an Instrument Approach Procedure"},
    {"J", "Create a Procedure", "Create an Instrument Approach Procedure"},
};

constexpr const char* MenuForm = "InitialLoad";

}  // namespace

void ModifyProcedure::Form_Load() {
    if (app().isRegistered(MenuForm)) {
        app().hide(MenuForm);
    }
    LatChanged = false;
    LongChanged = false;
    // A runway handed back to an earlier procedure is no runway of this one.
    vars().RunwaySelected = false;

    const std::string& kind = vars().ProcedureKind;
    const bool change = procedure::isChangeKind(kind);
    for (const char* box : {"AptNameText", "BasicNameText", "TransitionText"}) {
        auto& c = control(box);
        if (change) {
            c.setEnabled(false);
            c.setBackColor(toolkit::LightGrey);
        } else {
            c.setEnabled(true);
            c.setLocked(false);
        }
    }
    if (!change) {
        control("WaypointList").Clear();
    }
    for (const auto& texts : kindTexts) {
        if (kind == texts.kind) {
            setCaption(texts.caption);
            control("ActionLabel").setCaption(texts.action);
        }
    }
    (vars().DefaultLatHemisphere == "N" ? control("NLatOption") : control("SLatOption"))
        .setValue(true);
    (vars().DefaultLongHemisphere == "E" ? control("ELongOption") : control("WLongOption"))
        .setValue(true);

    if (!change) {
        // Records above the count are left as they are; nothing reads them.
        vars().WaypointCount = 0;
        return;
    }
    openExistingProcedure();
}

void ModifyProcedure::openExistingProcedure() {
    const std::string& fileName = vars().ProcedureFileName;
    // Nothing to edit, so back to the menu with the file as it was.
    const auto refuseToOpen = [&](const std::string& reason) {
        vars().WaypointCount = 0;
        MsgBox("Procedure " + fileName + " could not be opened.\r\n" + reason,
               toolkit::mb::OKOnly | toolkit::mb::Critical, "Procedure not opened.");
        Unload();
    };
    const procedure::PickedName parts = procedure::takeNameApart(fileName);
    // The save needs both boxes, and they stay locked here: every edit would be lost.
    if (parts.icao.empty() || parts.basicName.empty()) {
        refuseToOpen(
            "Its name is not an airport code, a dash and a procedure name, as in "
            "KSEA-HAROB6.wsd.");
        return;
    }
    control("FilenameText").setCaption(fileName);
    control("AptNameText").setText(parts.icao);
    control("BasicNameText").setText(parts.basicName);
    switch (parts.ending) {
        case procedure::PickedName::Ending::Transition:
            control("TransitionLabel1").setCaption("Transition");
            control("TransitionText").setText(parts.transition);
            control("RwySpecificCheck").setValue(false);
            break;
        case procedure::PickedName::Ending::Runway:
            control("TransitionLabel1").setCaption("Runway");
            control("TransitionText").setText(parts.transition);
            control("RwySpecificCheck").setValue(true);
            break;
        case procedure::PickedName::Ending::Other:
            control("RwySpecificCheck").setValue(false);
            break;
    }

    const std::string path = vars().ProcedureFolder + fileName;
    const auto& files = platform().files();
    const std::span<WaypointRecord> table(vars().Waypoints);
    try {
        const auto outcome = procedure::readProcedureFile(
            files, path, procedure::isApproachKind(vars().ProcedureKind), table);
        vars().WaypointCount = outcome.count;
        if (outcome.coordinatesCut) {
            RewriteProcedureFile(files, vars());
        }
        if (outcome.olderRunwayMark) {
            procedure::convertOlderRunways(files, path, table, outcome.count, vars().Airports,
                                           vars().LastAirportIndex);
            RewriteProcedureFile(files, vars());
        }
    } catch (const procedure::ProcedureDataError& e) {
        if (e.problem() == procedure::ProcedureDataError::Problem::MissingData) {
            MsgBox("Procedure " + fileName + " is missing some of it's data.\r\n" +
                       "You will need to correct the procedure file in order to continue.\r\n" +
                       "This prodram will have to terminate now.",
                   toolkit::mb::OKOnly, "Fatal Data Error.");
            program().reportProblem(e.what());
            app().EndOnFailure();
        }
        // Nothing is written and the menu comes back: the table cannot hold this procedure.
        vars().WaypointCount = 0;
        MsgBox("Procedure " + fileName + " has more than " + std::to_string(WaypointCapacity) +
                   " waypoints.\r\n" +
                   "The editor can hold no more than that, so it can not open this file.",
               toolkit::mb::OKOnly | toolkit::mb::Critical, "Procedure too long.");
        Unload();
        return;
    } catch (const VbError& e) {
        // The picked file vanished or cannot be read.
        refuseToOpen(e.what());
        return;
    }
    fillListFromTable();
}

// Adds one line per record in table order, which makes a list index usable as a table index
// everywhere else.
void ModifyProcedure::fillListFromTable() {
    auto& list = control("WaypointList");
    list.Clear();
    for (int i = 0; i < vars().WaypointCount; ++i) {
        list.AddItem(vars().Waypoints[static_cast<std::size_t>(i)].Name.str());
    }
}

// Counterpart of the hiding in Form_Load: every way out of the editor that goes through Unload
// brings the menu back here.
void ModifyProcedure::Form_Unload() {
    if (app().isRegistered(MenuForm)) {
        app().show(MenuForm);
    }
}

// Writes nothing, so changes made in the table since the file was opened do not reach the file.
void ModifyProcedure::OopsCommand_Click() {
    Unload();
}

}  // namespace velkaro
