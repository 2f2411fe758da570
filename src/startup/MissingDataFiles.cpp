/*
 * Shows a critical box whose first line depends on whether a folder is given, then ends the
 * program through one shared helper.
 */
#include "startup/MissingDataFiles.h"

#include <string>

#include "common/Program.h"

namespace velkaro {

namespace {

[[noreturn]] void endWithFirstLine(Program& program, std::string first) {
    program.app().MsgBox(
        first +
            "\r\nPlease insure PIC is loaded in it's default location within FS2000."
            "\r\nThis program can not run without the data files and must now terminate.",
        toolkit::mb::OKOnly | toolkit::mb::Critical, "Program termination.");
    // EndOnFailure throws ProgramEnded with exit status 1, which keeps the noreturn promise that
    // the callers' switch cases rely on.
    program.app().EndOnFailure();
}

}  // namespace

void endForMissingDataFiles(Program& program) {
    endWithFirstLine(program, "I could not find the 767 Pilot in Command (PIC) data files.");
}

void endForMissingDataFilesIn(Program& program, std::string_view folder) {
    endWithFirstLine(program, "I could not find the 767 Pilot in Command (PIC) data files in " +
                                  std::string(folder) + " .");
}

}  // namespace velkaro
