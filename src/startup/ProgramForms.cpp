#include "common/Program.h"
#include "navdata/FindWaypointForm.h"

namespace velkaro {

// Each form of the program, by the name the others use for it.
void registerProgramForms(Program& program) {
    program.app().registerForm("FindWaypointForm", [&program](toolkit::Application&) {
        return std::make_unique<FindWaypointForm>(program);
    });
}

}  // namespace velkaro
