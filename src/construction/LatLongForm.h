#pragma once

#include <string_view>

#include "formbase/ProgramForm.h"

namespace velkaro::construction {

// The centre of a DME arc typed as degrees and minutes, for an arc around a point that is not a
// navaid.
class LatLongForm : public ProgramForm {
  public:
    explicit LatLongForm(ProgramContext& program);

  private:
    void CheckDegrees(std::string_view box, double limit, std::string_view aboveLimit);
    void CheckMinutes(std::string_view box, std::string_view degreeBox, double degreeLimit,
                      bool emptyPasses, std::string_view minutesMustBeZero);
    void DoneCommand_Click();
    void OopsCommand_Click();
    void Refuse(std::string_view message, std::string_view box);
};

}  // namespace velkaro::construction
