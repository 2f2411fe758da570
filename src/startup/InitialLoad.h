#pragma once

#include <string_view>

#include "formbase/ProgramForm.h"

namespace velkaro {

class VbError;

// The start-up form, which is also the main menu: it reads the settings, has the navigation
// data loaded, and its buttons choose the procedure to create or change.
class InitialLoad : public ProgramForm {
  public:
    explicit InitialLoad(ProgramContext& program);
    void Form_Load() override;
    void Form_Unload() override;
    void ExitCommand_Click();

  private:
    void CreateDP_Click();
    void CreateIAP_Click();
    void CreateSTAR_Click();
    void ModifyDP_Click();
    void ModifyIAP_Click();
    void ModifySTAR_Click();

    void readSettings();
    // The start-up failure dispatch; false when it handed over to the folder chooser.
    bool repairSettings(const VbError& failure);
    [[noreturn]] void endAfterRepairFailed(const VbError& failure);
    void createProcedure(std::string_view subfolder, std::string_view kind, bool runwaySpecific);
    void modifyProcedure(std::string_view subfolder, std::string_view kind);
};

}  // namespace velkaro
