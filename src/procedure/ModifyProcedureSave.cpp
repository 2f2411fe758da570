// "Save Procedure": the procedure file in the layout the add-on reads, the hemisphere options
// as the new defaults in the settings file, and the editor closed.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/NumberForms.h"
#include "common/TextForms.h"
#include "common/VbError.h"
#include "formbase/MissingDataFiles.h"
#include "procedure/ModifyProcedure.h"
#include "procedure/ProcedureFormat.h"

namespace velkaro {

namespace {

// The first record whose type code the file cannot be given as a number (a file written by
// another program may hold any text there), or nothing.
const WaypointRecord* firstWithoutNumericTypeCode(std::span<const WaypointRecord> records) {
    const auto found = std::find_if(records.begin(), records.end(), [](const auto& record) {
        return !IsNumberText(record.TypeCode.view());
    });
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

void ModifyProcedure::SaveCommand_Click() {
    try {
        saveProcedure();
    } catch (const VbError& e) {
        if (handleMissingSimulatorFolder(program(), e, std::nullopt)) {
            return;
        }
        MsgBox("An unknown error has crept in.\r\n", toolkit::mb::OKOnly | toolkit::mb::Critical,
               "Program termination happens now.");
        program().reportProblem(e.what());
        app().EndOnFailure();
    }
}

void ModifyProcedure::saveProcedure() {
    if (control("AptNameText").Text().empty() || control("BasicNameText").Text().empty()) {
        vars().Response = NumberText(
            MsgBox("The filename is missing.", toolkit::mb::OKOnly, "Complete filename."));
        return;
    }
    BuildFilename();
    const std::string fileName = control("FilenameText").Caption();
    // A name the file system cannot hold must never reach a path outside the procedure folder.
    if (procedure::isUnfitFileName(fileName)) {
        tellProcedureNotSaved(fileName, VbError(err::BadFileName, fileName));
        return;
    }
    const auto count =
        static_cast<std::size_t>(std::clamp(vars().WaypointCount, 0, WaypointCapacity));
    const std::span<const WaypointRecord> records(vars().Waypoints.data(), count);
    // Every record is looked at before anything is asked or written, so that a procedure the
    // file cannot hold keeps the editor and every file as they are.
    if (const WaypointRecord* unwritable = firstWithoutNumericTypeCode(records)) {
        tellProcedureNotSaved(fileName, "The type code of waypoint " +
                                            RTrim(unwritable->Name.view()) + " is not a number.");
        return;
    }
    const std::string path = vars().ProcedureFolder + fileName;
    const auto& files = platform().files();
    // Only the file the name itself names counts: a "?" in a typed name is no wildcard, and a
    // name that finds no file (or stands for several) goes on to be refused without asking
    // about another one. A procedure opened for change replaces the file it came from without
    // a question, but not another one its name now stands for.
    const auto existing = files.findFile(path);
    const bool replacesAnotherFile =
        existing && (procedure::asksBeforeOverwrite(vars().ProcedureKind) ||
                     existing != files.findFile(vars().ProcedureFolder + vars().ProcedureFileName));
    if (replacesAnotherFile) {
        const int answer = MsgBox(
            "There is already a file by the same\r\n"
            "name as the one you want to save.\r\n"
            "Click Yes to overwrite that file.\r\n"
            "Click No to change your filename.",
            toolkit::mb::YesNo | toolkit::mb::Critical | toolkit::mb::DefaultButton2);
        vars().Response = NumberText(answer);
        if (answer == toolkit::mb::No) {
            control("AptNameText").SetFocus();
            return;
        }
    }
    // Any other record that cannot be written (a position out of every range) fails here,
    // before the file is touched, and ends the program.
    const std::vector<std::string> lines = procedure::procedureFileLines(
        procedure::savedHeader(platform::shortDateText(platform().clock().today()),
                               vars().VersionText),
        records, procedure::savedWaypointLine);
    try {
        procedure::writeLines(files, path, lines);
    } catch (const VbError& e) {
        if (e.number() == err::FileNotFound || e.number() == err::PathNotFound) {
            throw;
        }
        tellProcedureNotSaved(fileName, e);
        return;
    }

    vars().DefaultLatHemisphere = control("NLatOption").Value() ? 'N' : 'S';
    vars().DefaultLongHemisphere = control("ELongOption").Value() ? 'E' : 'W';
    auto settings = files.openForOutput(vars().IniFileName);
    settings.PrintLine(vars().FS2000Path);
    settings.PrintLine(vars().DefaultLatHemisphere);
    settings.PrintLine(vars().DefaultLongHemisphere);
    settings.PrintLine(vars().DefaultMagVarSide);
    settings.Close();
    Unload();
}

// The file system refused or failed the procedure file. The earlier file of that name is as it
// was and the procedure stays in the editor, so the user can change the name and save again.
void ModifyProcedure::tellProcedureNotSaved(const std::string& fileName, const VbError& failure) {
    program().reportProblem(failure.what());
    tellProcedureNotSaved(fileName, errorDescription(failure.number()));
}

void ModifyProcedure::tellProcedureNotSaved(const std::string& fileName,
                                            const std::string& reason) {
    MsgBox("I could not save the procedure as " + fileName + ".\r\n" + reason,
           toolkit::mb::OKOnly | toolkit::mb::Critical, "Procedure not saved.");
    control("AptNameText").SetFocus();
}

}  // namespace velkaro
