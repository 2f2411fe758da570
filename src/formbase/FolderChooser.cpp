/*
 * Swaps the main menu for the folder chooser, addressing both forms by name.
 */
#include "formbase/FolderChooser.h"

#include "formbase/ProgramContext.h"

namespace velkaro {

void openFolderChooser(ProgramContext& program) {
    program.app().hide("InitialLoad");
    program.app().show("FindFS2000Form");
}

}  // namespace velkaro
