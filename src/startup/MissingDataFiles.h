#pragma once

#include <string_view>

namespace velkaro {

class Program;

// The add-on's data files are not under the simulator's folder: the critical box that says so
// ("... data files." or, when a folder is given, "... data files in FOLDER ."), then the end of
// the program.
[[noreturn]] void endForMissingDataFiles(Program& program, std::string_view folder = {});

}  // namespace velkaro
