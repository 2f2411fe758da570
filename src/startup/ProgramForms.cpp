#include "common/Program.h"
#include "procedure/ModifyProcedure.h"
#include "procedure/PickFile.h"

namespace velkaro {

// Each form of the program, by the name the others use for it.
void registerProgramForms(Program& program) {
    program.app().registerForm("ModifyProcedure", [&program](toolkit::Application&) {
        return std::make_unique<ModifyProcedure>(program);
    });
    program.app().registerForm("PickFile", [&program](toolkit::Application&) {
        return std::make_unique<PickFile>(program);
    });
}

}  // namespace velkaro
