#include "startup/FindFS2000Form.h"

#include <algorithm>

#include "common/TextForms.h"
#include "common/VbError.h"
#include "formbase/FolderChooser.h"
#include "startup/InitialLoad.h"
#include "startup/RegistryManipulation.h"
#include "startup/SettingsFile.h"

namespace velkaro {

FindFS2000Form::FindFS2000Form(ProgramContext& program) : ProgramForm(program, "FindFS2000Form") {
    setCaption("");
    setSize(6000, 4080);
    auto& frame1 = frame("Frame1", "Find Flight Sim 2000").at(0, 0, 6000, 4080).tab(0);
    button("FindDoneCommand", "Done").in(frame1).at(360, 2160, 2160, 495).tab(1);
    add(toolkit::ControlKind::FolderList, "Dir1").in(frame1).at(2760, 1320, 2880, 2400).tab(2);
    add(toolkit::ControlKind::DriveList, "Drive1").in(frame1).at(360, 1320, 2160, 315).tab(3);
    label("Label3", "you've clicked on your Flight Sim 2000 folder.")
        .in(frame1)
        .at(360, 840, 5280, 255)
        .tab(4);
    label("Label2", "Please locate the program.   Click Done after")
        .in(frame1)
        .at(360, 585, 5280, 255)
        .tab(5);
    label("Label1", "I could not find your Flight Simulator 2000. ")
        .in(frame1)
        .at(360, 330, 5280, 255)
        .tab(6);

    // The folder list starts at the root of the drive the drive list starts on, so the two
    // agree before the user touches either.
    const std::string firstDrive = control("Drive1").Drive();
    if (!firstDrive.empty()) {
        control("Dir1").setPath(firstDrive + "\\");
    }

    control("Drive1").Change = [this] { Drive1_Change(); };
    control("Dir1").Change = [this] { Dir1_Change(); };
    control("Dir1").Click = [this] { Dir1_Click(); };
    control("FindDoneCommand").Click = [this] { FindDoneCommand_Click(); };
}

void FindFS2000Form::Form_Load() {
    vars().FS2000Path = SimulatorFolderFromRegistry(platform().registry());
    if (vars().FS2000Path.empty()) {
        return;
    }
    // A registry folder on a drive this machine does not have (or no drive at all) leaves the
    // drive list as it starts; the user picks the folder.
    const std::string drive = Left(vars().FS2000Path, 3);
    auto& drive1 = control("Drive1");
    if (drive.size() < 2 || drive[1] != ':') {
        return;
    }
    try {
        drive1.setDrive(drive);
    } catch (const VbError&) {
    }
}

void FindFS2000Form::Form_Unload() {
    if (done_) {
        return;
    }
    // Closed without "Done": nothing shows the menu again. When no other window of the
    // program is left open, the program ends rather than run on invisibly.
    const auto forms = app().loadedForms();
    const bool otherShown = std::any_of(forms.begin(), forms.end(), [this](const toolkit::Form* f) {
        return f != this && f->shown();
    });
    if (!otherShown) {
        app().End();
    }
}

void FindFS2000Form::Drive1_Change() {
    control("Dir1").setPath(control("Drive1").Drive() + "\\");
}

void FindFS2000Form::Dir1_Change() {
    vars().FS2000Path = control("Dir1").Path();
}

// The highlighted entry counts, the current folder's own one included: after the user opened a
// folder, highlighted a child and came back to the folder itself, "Done" must write what the
// list shows highlighted, not the child the user left.
void FindFS2000Form::Dir1_Click() {
    auto& dir1 = control("Dir1");
    if (dir1.ListIndex() >= 0) {
        vars().FS2000Path = dir1.List(dir1.ListIndex());
    }
}

void FindFS2000Form::FindDoneCommand_Click() {
    vars().IniFileName = SettingsFilePath(platform().programFolder());
    bool written = false;
    try {
        auto out = platform().files().openForOutput(vars().IniFileName);
        out.PrintLine(UCase(vars().FS2000Path));
        out.PrintLine("N");
        out.PrintLine("W");
        out.Close();
        written = true;
    } catch (const VbError& e) {
        // The choice still holds for this run; a procedure open in the editor is not lost.
        MsgBox("I could not write the settings file " + vars().IniFileName + " (" +
                   errorDescription(e.number()) + ").\r\n" +
                   "The folder you chose is used until the program ends.",
               toolkit::mb::OKOnly | toolkit::mb::Critical, "Settings not saved.");
    }
    done_ = true;
    Unload();
    // Opened by start-up, the chooser only found the folder: the start itself is not done yet.
    auto* menu = app().loaded<InitialLoad>("InitialLoad");
    if (menu != nullptr && menu->waitsForFolderChooser()) {
        menu->goOnAfterFolderChooser(written);
    } else {
        app().show("InitialLoad");
    }
}

}  // namespace velkaro
