#pragma once

#include <string_view>

namespace velkaro {

class ProgramContext;

// The add-on's data files are not under the simulator's folder: the critical box that says so,
// then the end of the program on a failure. Start-up and the save do not name the folder
// ("... data files."); the modify buttons and the file picker name the simulator's folder
// ("... data files in FOLDER ."), which may be empty when the folder chooser was left at once.
[[noreturn]] void endForMissingDataFiles(ProgramContext& program);
[[noreturn]] void endForMissingDataFilesIn(ProgramContext& program, std::string_view folder);

}  // namespace velkaro
