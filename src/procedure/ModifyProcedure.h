#pragma once

#include <string>
#include <string_view>

#include "common/VbError.h"
#include "formbase/ProgramForm.h"

namespace velkaro {

// The procedure editor: the name boxes that make the file name, the boxes of one waypoint,
// the procedure's list of waypoints, the restriction options and the buttons acting on them.
class ModifyProcedure : public ProgramForm {
  public:
    explicit ModifyProcedure(ProgramContext& program);

    void Form_Load() override;
    void Form_Unload() override;

    // Other forms clear the waypoint boxes through it (the waypoint creator).
    void ClearDataCommand_Click();
    void BuildFilename();

    // The restriction layouts and the runway tick; code that selects them runs them too.
    void NorestrictionOption_Click();
    void AtOption_Click();
    void AtBelowOption_Click();
    void AtAboveOption_Click();
    void AtAboveAtBelowOption_Click();
    void RwySpecificCheck_Click();

  private:
    // Laying out the controls (ModifyProcedureDesign.cpp).
    void layOutControls();
    void wireHandlers();

    // Opening and leaving (ModifyProcedureOpen.cpp).
    void openExistingProcedure();
    void fillListFromTable();
    void OopsCommand_Click();

    // Saving (ModifyProcedureSave.cpp).
    void SaveCommand_Click();
    void saveProcedure();
    void tellProcedureNotSaved(const std::string& fileName, const VbError& failure);
    void tellProcedureNotSaved(const std::string& fileName, const std::string& reason);

    // The launch buttons.
    void launchSearch(std::string_view purpose, std::string_view formName);
    void AddArcCommand_Click();

    // Entry checks (ModifyProcedureChecks.cpp).
    void AirspeedText_Change();
    void Alt1Text_LostFocus();
    void Alt2Text_LostFocus();
    void FreqText_LostFocus();
    void DDMLatText_LostFocus();
    void DDMLongText_LostFocus();
    void DMMLatText_LostFocus();
    void DMMLongText_LostFocus();
    void FixNameText_lostfocus();
    void NAVIDText_LostFocus();
    bool numbersOnlyTest(std::string_view box);
    void degreeTest(std::string_view box, double limit, std::string_view rangeMessage,
                    bool& changed);
    void minuteTest(std::string_view box, std::string_view degreeBox, double limit,
                    std::string_view zeroMessage, bool& changed);
    void refuse(std::string_view box, std::string_view message, bool keepAnswer);
    void upperCase(std::string_view box);

    // Adding (ModifyProcedureAdd.cpp).
    void AddWaypointCommand_Click();
    std::string chosenRestrictionCode(const std::string& otherwise) const;

    // Working on the selected waypoint (ModifyProcedureSelection.cpp).
    void WaypointList_Click();
    void ModifyWaypointCommand_Click();
    void DeleteWaypointCommand_Click();
    void MoveUp_Click();
    void MoveDown_Click();
    void moveSelected(int step);

    void setUsable(std::string_view box, bool usable);

    bool LatChanged = false;
    bool LongChanged = false;
};

}  // namespace velkaro
