#include "common/Program.h"
#include "startup/FindFS2000Form.h"
#include "startup/InitialLoad.h"

namespace velkaro {

// Each form of the program, by the name the others use for it.
void registerProgramForms(Program& program) {
    program.app().registerForm("InitialLoad", [&program](toolkit::Application&) {
        return std::make_unique<InitialLoad>(program);
    });
    program.app().registerForm("FindFS2000Form", [&program](toolkit::Application&) {
        return std::make_unique<FindFS2000Form>(program);
    });
}

}  // namespace velkaro
