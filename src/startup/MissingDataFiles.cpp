#include "startup/MissingDataFiles.h"

#include <string>

#include "common/Program.h"

namespace velkaro {

void endForMissingDataFiles(Program& program, std::string_view folder) {
    std::string first = "I could not find the 767 Pilot in Command (PIC) data files";
    first += folder.empty() ? std::string(".") : " in " + std::string(folder) + " .";
    program.app().MsgBox(
        first +
            "\r\nPlease insure PIC is loaded in it's default location within FS2000."
            "\r\nThis program can not run without the data files and must now terminate.",
        toolkit::mb::OKOnly | toolkit::mb::Critical, "Program termination.");
    program.app().End();
}

}  // namespace velkaro
