#include "common/Program.h"

namespace velkaro {

// Each form of the program, by the name the others use for it.
void registerProgramForms(Program& program) {
    (void)program;
}

}  // namespace velkaro
