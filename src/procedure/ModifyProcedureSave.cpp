// "Save Procedure": the procedure file in the layout the add-on reads, the hemisphere options
// as the new defaults in the settings file, and the editor closed.
#include <algorithm>
#include <span>

#include "common/NumberForms.h"
#include "common/VbError.h"
#include "formbase/FolderChooser.h"
#include "formbase/MissingDataFiles.h"
#include "procedure/ModifyProcedure.h"
#include "procedure/ProcedureFormat.h"

namespace velkaro {

void ModifyProcedure::SaveCommand_Click() {
    try {
        saveProcedure();
    } catch (const VbError& e) {
        switch (e.number()) {
            case err::FileNotFound:
                openFolderChooser(program());
                return;
            case err::PathNotFound:
                program().reportProblem(e.what());
                endForMissingDataFiles(program());
            default:
                MsgBox("An unknown error has crept in.\r\n",
                       toolkit::mb::OKOnly | toolkit::mb::Critical,
                       "Program termination happens now.");
                program().reportProblem(e.what());
                app().EndOnFailure();
        }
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
        throw VbError(err::BadFileName, fileName);
    }
    const std::string path = vars().ProcedureFolder + fileName;
    const auto& files = platform().files();
    if (procedure::asksBeforeOverwrite(vars().ProcedureKind) && !files.Dir(path).empty()) {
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
    const auto count =
        static_cast<std::size_t>(std::clamp(vars().WaypointCount, 0, WaypointCapacity));
    procedure::writeProcedureFile(
        files, path,
        procedure::savedHeader(platform::shortDateText(platform().clock().today()),
                               vars().VersionText),
        std::span<const WaypointRecord>(vars().Waypoints.data(), count),
        procedure::savedWaypointLine);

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

}  // namespace velkaro
