#pragma once

#include <optional>
#include <string_view>

namespace velkaro {

class ProgramContext;
class VbError;

// The add-on's data files are not under the simulator's folder: the critical box that says so,
// then the end of the program on a failure. Start-up and the save do not name the folder
// ("... data files."); the modify buttons and the file picker name the simulator's folder
// ("... data files in FOLDER ."), which may be empty when the folder chooser was left at once.
[[noreturn]] void endForMissingDataFiles(ProgramContext& program);
[[noreturn]] void endForMissingDataFilesIn(ProgramContext& program, std::string_view folder);

// The two failures that say the simulator's folder is not where the settings put it, met alike
// by the save, the file picker and the modify buttons: a file not found opens the folder chooser
// (and returns true), a path not found tells the error stream and ends with the data-files box,
// naming `namedFolder` when one is given. Any other failure returns false for the caller's own
// handling.
bool handleMissingSimulatorFolder(ProgramContext& program, const VbError& failure,
                                  std::optional<std::string_view> namedFolder);

}  // namespace velkaro
