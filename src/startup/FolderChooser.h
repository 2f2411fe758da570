#pragma once

namespace velkaro {

class Program;

// What start-up, the modify buttons, the file picker and saving do when the simulator's folder
// cannot be found: hide the main menu and open the folder chooser beside whatever else is open.
void openFolderChooser(Program& program);

}  // namespace velkaro
