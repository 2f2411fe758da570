#pragma once

#include <filesystem>

#include "program/Program.h"
#include "scenario/ScenarioMachine.h"

namespace velkaro::scenario {

// Puts the sample folder's simulator (demoPrefix/drive_c) on drive C:, with the registry value
// and the settings file that name it, as a first run of the program would have left them.
void installSampleSimulator(ScenarioMachine& machine, const std::filesystem::path& demoPrefix);

// Lets the forms that depend on the procedure chosen in the menu load as for a new departure,
// when no procedure has been chosen yet.
void chooseNewDepartureUnlessChosen(Program& program);

}  // namespace velkaro::scenario
