#include "formbase/MissingDataFiles.h"

#include <string>

#include "common/VbError.h"
#include "formbase/FolderChooser.h"
#include "formbase/ProgramContext.h"

namespace velkaro {

namespace {

// Control must not come back from EndOnFailure, because returning from a noreturn function is
// undefined behaviour.
[[noreturn]] void endWithFirstLine(ProgramContext& program, std::string first) {
    program.app().MsgBox(
        first +
            "\r\nPlease insure PIC is loaded in it's default location within FS2000."
            "\r\nThis program can not run without the data files and must now terminate.",
        toolkit::mb::OKOnly | toolkit::mb::Critical, "Program termination.");
    program.app().EndOnFailure();
}

}  // namespace

void endForMissingDataFiles(ProgramContext& program) {
    endWithFirstLine(program, "I could not find the 767 Pilot in Command (PIC) data files.");
}

void endForMissingDataFilesIn(ProgramContext& program, std::string_view folder) {
    endWithFirstLine(program, "I could not find the 767 Pilot in Command (PIC) data files in " +
                                  std::string(folder) + " .");
}

bool handleMissingSimulatorFolder(ProgramContext& program, const VbError& failure,
                                  std::optional<std::string_view> namedFolder) {
    switch (failure.number()) {
        case err::FileNotFound:
            openFolderChooser(program);
            return true;
        case err::PathNotFound:
            program.reportProblem(failure.what());
            if (namedFolder) {
                endForMissingDataFilesIn(program, *namedFolder);
            }
            endForMissingDataFiles(program);
        default:
            return false;
    }
}

}  // namespace velkaro
