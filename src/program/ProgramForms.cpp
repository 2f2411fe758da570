/*
 * Fills the application with a factory for each form, keyed by the name that loads it.
 * Registration builds no form; a factory makes one when called and hands it the program.
 */
#include "construction/AddARC.h"
#include "construction/CreateWaypointForm.h"
#include "construction/LatLongForm.h"
#include "navdata/FindWaypointForm.h"
#include "procedure/ModifyProcedure.h"
#include "procedure/PickFile.h"
#include "program/Program.h"
#include "startup/FindFS2000Form.h"
#include "startup/InitialLoad.h"

namespace velkaro {

namespace {

template <class F>
void addForm(Program& program, const char* name) {
    // The lambda holds program by reference, so it must not be called after the program is gone.
    program.app().registerForm(
        name, [&program](toolkit::Application&) { return std::make_unique<F>(program); });
}

}  // namespace

// Each form of the program, by the name the others use for it.
void registerProgramForms(Program& program) {
    // Program::start asks for this exact name, so change both together.
    addForm<InitialLoad>(program, "InitialLoad");
    addForm<FindFS2000Form>(program, "FindFS2000Form");
    addForm<ModifyProcedure>(program, "ModifyProcedure");
    addForm<PickFile>(program, "PickFile");
    addForm<FindWaypointForm>(program, "FindWaypointForm");
    addForm<construction::CreateWaypointForm>(program, "CreateWaypointForm");
    addForm<construction::AddARC>(program, "AddARC");
    addForm<construction::LatLongForm>(program, "LatLongForm");
}

}  // namespace velkaro
