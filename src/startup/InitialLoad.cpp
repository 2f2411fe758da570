#include "startup/InitialLoad.h"

#include "common/TextForms.h"
#include "common/VbError.h"
#include "formbase/FolderChooser.h"
#include "formbase/MissingDataFiles.h"
#include "navdata/NavDataLoader.h"
#include "startup/RegistryManipulation.h"
#include "startup/SettingsFile.h"

namespace velkaro {

namespace {

// These are appended straight to FS2000Path, hence the leading backslash: "C:\FS2000" gives
// "C:\FS2000\Fmcwp\navdata\Sids\".
constexpr std::string_view sidsFolder = "\\Fmcwp\\navdata\\Sids\\";
constexpr std::string_view approachesFolder = "\\Fmcwp\\navdata\\Approaches\\";
constexpr std::string_view starsFolder = "\\Fmcwp\\navdata\\Stars\\";

constexpr const char* terminationTitle = "Program termination.";

}  // namespace

InitialLoad::InitialLoad(ProgramContext& program) : ProgramForm(program, "InitialLoad") {
    setCaption("Velkaro");
    setSize(9000, 6300);
    picture("MenuPicture", "menu").at(0, 0, 9000, 6300);

    // Two columns of equal buttons over the picture's lower right part, one row per kind
    // (departure, arrival, approach); the narrower EXIT centred below them.
    constexpr int width = 2640;
    constexpr int height = 495;
    constexpr int leftColumn = 3240;
    constexpr int rightColumn = 6060;
    constexpr int firstRow = 3360;
    constexpr int rowStep = 615;
    constexpr int exitWidth = 1455;
    // The two columns span 3240 to 8700, so EXIT starts at (3240 + 6060 + 2640 - 1455) / 2 = 5242,
    // rounded down. Its top is 3360 + 3 * 615 + 120 = 5325 and its bottom 5820, still inside the
    // form's 6300.
    const int exitLeft = (leftColumn + rightColumn + width - exitWidth) / 2;
    // The tab numbers run round the menu, not along its rows: from here across to the right
    // column, down it to EXIT, then up the left column. Tab 0 also makes this the button that gets
    // the focus when the menu first opens.
    button("CreateDP", "Create a New DP (SID)").at(leftColumn, firstRow, width, height).tab(0);
    button("ModifyDP", "Modify a DP (SID)").at(rightColumn, firstRow, width, height).tab(1);
    button("ModifySTAR", "Modify a STAR").at(rightColumn, firstRow + rowStep, width, height).tab(2);
    button("ModifyIAP", "Modify an IAP")
        .at(rightColumn, firstRow + 2 * rowStep, width, height)
        .tab(3);
    button("ExitCommand", "EXIT")
        .at(exitLeft, firstRow + 3 * rowStep + 120, exitWidth, height)
        .tab(4);
    button("CreateIAP", "Create a New IAP")
        .at(leftColumn, firstRow + 2 * rowStep, width, height)
        .tab(5);
    button("CreateSTAR", "Create a New STAR")
        .at(leftColumn, firstRow + rowStep, width, height)
        .tab(6);

    control("CreateDP").Click = [this] { CreateDP_Click(); };
    control("CreateIAP").Click = [this] { CreateIAP_Click(); };
    control("CreateSTAR").Click = [this] { CreateSTAR_Click(); };
    control("ModifyDP").Click = [this] { ModifyDP_Click(); };
    control("ModifyIAP").Click = [this] { ModifyIAP_Click(); };
    control("ModifySTAR").Click = [this] { ModifySTAR_Click(); };
    control("ExitCommand").Click = [this] { ExitCommand_Click(); };
}

void InitialLoad::Form_Load() {
    vars().VersionText = "2.35";
    startFromSettingsFile();
}

void InitialLoad::startFromSettingsFile() {
    try {
        readSettings();
    } catch (const VbError& failure) {
        // Only one failure per start is dispatched; one during the repair ends the program.
        try {
            if (!repairSettings(failure)) {
                waitsForFolderChooser_ = true;
                return;
            }
            readSettings();
        } catch (const VbError& second) {
            endAfterRepairFailed(second);
        }
    }
    LoadNavData(program());
}

bool InitialLoad::waitsForFolderChooser() const {
    return waitsForFolderChooser_;
}

void InitialLoad::goOnAfterFolderChooser(bool settingsWritten) {
    waitsForFolderChooser_ = false;
    if (settingsWritten) {
        startFromSettingsFile();
        if (waitsForFolderChooser_) {
            return;
        }
    } else {
        // The defaults a new settings file would have held.
        vars().DefaultLatHemisphere = "N";
        vars().DefaultLongHemisphere = "W";
        vars().DefaultMagVarSide = "W";
        LoadNavData(program());
    }
    Show();
}

void InitialLoad::readSettings() {
    // The name is stored before the file is opened because repairSettings and endAfterRepairFailed
    // use it after a failure here.
    vars().IniFileName = SettingsFilePath(platform().programFolder());
    auto in = platform().files().openForInput(vars().IniFileName);
    // The values are known only by their line position, so this order must match what
    // repairSettings writes.
    vars().FS2000Path = in.LineInput();
    vars().DefaultLatHemisphere = in.LineInput();
    vars().DefaultLongHemisphere = in.LineInput();
    vars().DefaultMagVarSide = in.LineInput();
    in.Close();
}

bool InitialLoad::repairSettings(const VbError& failure) {
    switch (failure.number()) {
        case err::FileNotFound: {
            vars().FS2000Path = SimulatorFolderFromRegistry(platform().registry());
            // Nothing has been written at this point, so a cancelled search leaves no settings
            // file with an empty path behind.
            if (vars().FS2000Path.empty()) {
                openFolderChooser(program());
                return false;
            }
            auto out = platform().files().openForOutput(vars().IniFileName);
            // Folder, latitude hemisphere, longitude hemisphere and magnetic variation side, in
            // the order readSettings expects. The second read also replaces the path in memory
            // with this upper-case form.
            out.PrintLine(UCase(vars().FS2000Path));
            out.PrintLine("N");
            out.PrintLine("W");
            out.PrintLine("W");
            out.Close();
            return true;
        }
        // A file of three lines, such as the folder chooser writes, fails at the fourth read. The
        // three are kept and "W" is added as the fourth; a file with fewer lines fails again here,
        // and Form_Load then ends the program.
        case err::InputPastEndOfFile: {
            auto in = platform().files().openForInput(vars().IniFileName);
            vars().FS2000Path = in.LineInput();
            vars().DefaultLatHemisphere = in.LineInput();
            vars().DefaultLongHemisphere = in.LineInput();
            // Closed before the same file is opened for output, which replaces its contents; the
            // three values now exist only in the shared variables.
            in.Close();
            auto out = platform().files().openForOutput(vars().IniFileName);
            out.PrintLine(vars().FS2000Path);
            out.PrintLine(vars().DefaultLatHemisphere);
            out.PrintLine(vars().DefaultLongHemisphere);
            out.PrintLine("W");
            out.Close();
            return true;
        }
        case err::PathNotFound:
            // Does not return, so control cannot fall into the default case.
            endForMissingDataFiles(program());
        default:
            MsgBox(
                "There was an unexpected error.\r\n"
                "Please report to author that an unknown error occured.\r\n"
                "This program can not run with this fatal error and must now terminate.",
                toolkit::mb::OKOnly | toolkit::mb::Critical, terminationTitle);
            app().EndOnFailure();
    }
}

void InitialLoad::endAfterRepairFailed(const VbError& failure) {
    MsgBox("The settings file " + vars().IniFileName + " could not be read or written (" +
               errorDescription(failure.number()) + ").\r\n" +
               "This program can not run without its settings file and must now terminate.",
           toolkit::mb::OKOnly | toolkit::mb::Critical, terminationTitle);
    app().EndOnFailure();
}

void InitialLoad::Form_Unload() {
    // End throws ProgramEnded with exit status 0, so Application::unload does not go on to discard
    // this form; Application::end has already put it aside with the other loaded forms.
    app().End();
}

void InitialLoad::ExitCommand_Click() {
    Unload();
}

void InitialLoad::createProcedure(std::string_view subfolder, std::string_view kind,
                                  bool runwaySpecific) {
    // Folder and kind are set before the editor is shown, so they are in place if showing it runs
    // its load handler.
    vars().ProcedureFolder = vars().FS2000Path + std::string(subfolder);
    vars().ProcedureKind = kind;
    app().show("ModifyProcedure");
    // After the editor's load, so that these stand whatever the load left.
    auto& check = app().form("ModifyProcedure")["RwySpecificCheck"];
    if (runwaySpecific) {
        check.setEnabled(true);
        check.setValue(false);
    } else {
        check.setValue(false);
        check.setEnabled(false);
    }
}

// Create buttons pass "E", "J" and "T" where the modify buttons pass "D", "I" and "S" for the same
// folders, so the kind tells both the procedure type and whether it is new. Only a new DP leaves
// the runway check box enabled.
void InitialLoad::CreateDP_Click() {
    createProcedure(sidsFolder, "E", true);
}
void InitialLoad::CreateIAP_Click() {
    createProcedure(approachesFolder, "J", false);
}
void InitialLoad::CreateSTAR_Click() {
    createProcedure(starsFolder, "T", false);
}

void InitialLoad::modifyProcedure(std::string_view subfolder, std::string_view kind) {
    try {
        vars().ProcedureFolder = vars().FS2000Path + std::string(subfolder);
        app().unload("PickFile");
        vars().ProcedureKind = kind;
        app().show("PickFile");
    } catch (const VbError& failure) {
        // Other failures leave the menu as it is.
        handleMissingSimulatorFolder(program(), failure, vars().FS2000Path);
    }
}

void InitialLoad::ModifyDP_Click() {
    modifyProcedure(sidsFolder, "D");
}
void InitialLoad::ModifyIAP_Click() {
    modifyProcedure(approachesFolder, "I");
}
void InitialLoad::ModifySTAR_Click() {
    modifyProcedure(starsFolder, "S");
}

}  // namespace velkaro
