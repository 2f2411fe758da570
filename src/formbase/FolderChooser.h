#pragma once

namespace velkaro {

class ProgramContext;

// What start-up, the modify buttons, the file picker and saving do when the simulator's folder
// cannot be found: hide the main menu and open the folder chooser beside whatever else is open.
void openFolderChooser(ProgramContext& program);

}  // namespace velkaro
