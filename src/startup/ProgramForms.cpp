#include "common/Program.h"
#include "construction/AddARC.h"
#include "construction/CreateWaypointForm.h"
#include "construction/LatLongForm.h"

namespace velkaro {

// Each form of the program, by the name the others use for it.
void registerProgramForms(Program& program) {
    program.app().registerForm("CreateWaypointForm", [&program](toolkit::Application&) { return std::make_unique<construction::CreateWaypointForm>(program); });
    program.app().registerForm("AddARC", [&program](toolkit::Application&) { return std::make_unique<construction::AddARC>(program); });
    program.app().registerForm("LatLongForm", [&program](toolkit::Application&) { return std::make_unique<construction::LatLongForm>(program); });
}

}  // namespace velkaro
