#pragma once

#include <string_view>

#include "formbase/NavaidCentre.h"
#include "formbase/ProgramForm.h"

namespace velkaro::construction {

// The DME arc designer: centre, radials, radius, variation and turn; its Transfer lays the
// arc's points into the procedure.
class AddARC : public ProgramForm, public NavaidCentreTaker {
  public:
    explicit AddARC(ProgramContext& program);
    void Form_Load() override;

    // The centre-point form's "Done": the arc goes around a typed point, not a navaid.
    void TakeTypedCentre();
    // The search form's hand-back of a navaid: the arc goes around it, with its inbound point.
    void TakeNavaidCentre() override;

  private:
    void Command1_Click();
    void LatLongCommand_Click();
    void ArcStartText_LostFocus();
    void ArcEndText_LostFocus();
    void ArcRadiusText_LostFocus();
    void MagVarText_LostFocus();
    void TransferCommand_Click();
    void ExitCommand_Click();
    void RefuseNonNumber(std::string_view box);
    void Refuse(std::string_view message, std::string_view box);
    bool LayArc(toolkit::Form& editor);

    bool NavaidCenter = true;
};

}  // namespace velkaro::construction
