#pragma once

#include <string>

#include "common/SharedVariables.h"
#include "platform/Platform.h"
#include "toolkit/Application.h"

namespace velkaro {

// The running program as its forms see it: the machine it runs on, the forms toolkit and the
// variables the forms share. The program object implements it; the forms and the routines they
// call reach only this, so they never depend on the object that builds them all.
class ProgramContext {
  public:
    virtual platform::Platform& platform() = 0;
    virtual toolkit::Application& app() = 0;
    virtual SharedVariables& vars() = 0;

    // One line on the error stream for a failure the user is also told of in a box (or that
    // ends the program): the file and the reason, for a launcher's log or a bug report.
    virtual void reportProblem(const std::string& text) const = 0;

  protected:
    ProgramContext() = default;
    ~ProgramContext() = default;
    ProgramContext(const ProgramContext&) = delete;
    ProgramContext& operator=(const ProgramContext&) = delete;
};

}  // namespace velkaro
