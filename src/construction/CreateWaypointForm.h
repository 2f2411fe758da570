#pragma once

#include <string_view>

#include "formbase/ProgramForm.h"

namespace velkaro::construction {

// Makes a waypoint a true course and distance from a fix, navaid or runway picked with the
// search form, and hands it to the editor's waypoint boxes.
class CreateWaypointForm : public ProgramForm {
  public:
    explicit CreateWaypointForm(ProgramContext& program);
    void Form_Load() override;

  private:
    void StartSearch(std::string_view purpose);
    void DistText_LostFocus();
    void TrueCourseText_LostFocus();
    void TransferCommand_Click();
    void Command1_Click();
    // Shows a message and puts the focus into the box; returns false so checks can end with it.
    bool Refuse(std::string_view message, std::string_view box);
};

}  // namespace velkaro::construction
