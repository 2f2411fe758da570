#pragma once

#include <cstdint>
#include <string>

#include "common/FixedText.h"
#include "formbase/ProgramForm.h"

namespace velkaro {

// Finds a fix, a navaid or an airport's runway ends by identifier and hands the picked entry
// to the form that asked for it, as SearchPurpose tells.
class FindWaypointForm : public ProgramForm {
  public:
    explicit FindWaypointForm(ProgramContext& program);
    void Form_Load() override;
    // The openers set SearchPurpose and show this form; when it is already open for another
    // purpose it starts afresh for the new one, so that what it says and what it searches agree.
    void Form_Activate() override;

  private:
    enum class Table { None, Fixes, Navaids, Airports };

    void SearchCommand_Click();
    void WaypointListBox_Click();
    void GoBackCommand_Click();
    void AddWaypoint_Click();

    void restoreDesignState();
    void layOutFor(const std::string& purpose);
    Table table() const;
    // Why the picked record cannot be used, or "" when its numbers read.
    std::string unreadableField(std::int32_t index) const;
    void showPick(std::int32_t index);
    void handToEditor();
    void handToCreator();

    // The purpose the form was laid out for; every handler acts for it.
    std::string Purpose;
    std::int32_t SelectedIndex = 0;
    std::string LatDegrees;
    FixedText<9> LatMinutes;
    std::string LongDegrees;
    FixedText<9> LongMinutes;
    std::string LatHemisphere;
    std::string LongHemisphere;
};

}  // namespace velkaro
