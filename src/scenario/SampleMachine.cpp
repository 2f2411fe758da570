/*
 * Prepares a scenario machine to look as if the simulator were installed and set up, and presets
 * the procedure variables for forms opened without the menu.
 */
#include "scenario/SampleMachine.h"

namespace velkaro::scenario {

void installSampleSimulator(ScenarioMachine& machine, const std::filesystem::path& demoPrefix) {
    namespace fs = std::filesystem;
    const auto drive = machine.drives().hostRoot('C');
    // The machine's constructor maps C:, so this root is there to dereference.
    fs::copy(demoPrefix / "drive_c", *drive,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    machine.registry().setString("Software\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0",
                                 "path", "C:\\FS2000");
    machine.writeFile("C:\\Velkaro\\Velkaro.INI", "C:\\FS2000\r\nN\r\nW\r\nW\r\n");
}

void chooseNewDepartureUnlessChosen(Program& program) {
    auto& vars = program.vars();
    // A kind already chosen keeps its folder too.
    if (vars.ProcedureKind.empty()) {
        vars.ProcedureKind = 'E';
        vars.ProcedureFolder = vars.FS2000Path + "\\Fmcwp\\navdata\\Sids\\";
    }
}

}  // namespace velkaro::scenario
