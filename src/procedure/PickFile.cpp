#include "procedure/PickFile.h"

#include "common/VbError.h"
#include "formbase/MissingDataFiles.h"

namespace velkaro {

PickFile::PickFile(ProgramContext& program) : ProgramForm(program, "PickFile") {
    setCaption("Procedure Select");
    setSize(6000, 4200);
    picture("Picture1", "runway").at(0, 0, 6000, 4200);
    add(toolkit::ControlKind::FileList, "FileList").at(2700, 120, 3180, 3960).tab(0);
    label("Label1", "Type in ICAO    to search").at(240, 600, 2200, 495).wrap().tab(2);
    textBox("PickICAO").at(240, 1200, 1000, 285).max(4).tab(1);
    button("DoneCommand", " Oops!  Start Over").at(240, 1800, 2200, 495).tab(3);

    control("PickICAO").Change = [this] { PickICAO_Change(); };
    control("FileList").Click = [this] { FileList_Click(); };
    control("DoneCommand").Click = [this] { DoneCommand_Click(); };
}

void PickFile::Form_Load() {
    try {
        const std::string& folder = vars().ProcedureFolder;
        // The file list shows a missing folder as an empty one, so it is looked for first.
        if (!platform().files().folderExists(folder)) {
            throw VbError(err::PathNotFound, folder);
        }
        control("FileList").setPath(folder);
        vars().ProcedureFileName.clear();
    } catch (const VbError& e) {
        // Other failures leave the picker as it is.
        handleMissingSimulatorFolder(program(), e, vars().FS2000Path);
    }
}

void PickFile::PickICAO_Change() {
    // "KA" gives the pattern "KA*", and an emptied box gives "*", which lists everything again.
    control("FileList").setPattern(control("PickICAO").Text() + "*");
}

void PickFile::FileList_Click() {
    const std::string name = control("FileList").FileName();
    if (name.empty()) {
        return;
    }
    // Must be set before the editor is shown, because its Form_Load reads the file of this name.
    vars().ProcedureFileName = name;
    Hide();
    app().show("ModifyProcedure");
}

void PickFile::DoneCommand_Click() {
    Unload();
}

}  // namespace velkaro
