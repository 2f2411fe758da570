/*
 * Gives the forms derived from it short access to the running program: its context, shared
 * variables, platform and message boxes. It holds references only, so the program context must
 * outlive the form.
 */
#pragma once

#include <string>
#include <string_view>

#include "formbase/ProgramContext.h"
#include "toolkit/Form.h"

namespace velkaro {

// The base of the program's forms: the program's variables and machine at hand.
class ProgramForm : public toolkit::Form {
  public:
    // The toolkit base is built before program_ is set, so it has to take the application from the
    // parameter.
    ProgramForm(ProgramContext& program, std::string name)
        : toolkit::Form(program.app(), std::move(name)), program_(program), vars_(program.vars()) {}

  protected:
    ProgramContext& program() const { return program_; }
    // A const method can still change the shared variables through this, since the form's
    // constness does not reach what it refers to.
    SharedVariables& vars() const { return vars_; }
    platform::Platform& platform() const { return program_.platform(); }
    int MsgBox(std::string_view prompt, int style = toolkit::mb::OKOnly,
               std::string_view title = {}) const {
        return app().MsgBox(prompt, style, title);
    }

  private:
    ProgramContext& program_;
    SharedVariables& vars_;
};

}  // namespace velkaro
