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

    // Start-up handed over to the folder chooser and is not done yet.
    bool waitsForFolderChooser() const;
    // The chooser that start-up opened has written its settings file (or could not): the start
    // goes on as it would with that file, the folder chosen and the defaults otherwise, and
    // ends by showing the menu.
    void goOnAfterFolderChooser(bool settingsWritten);

  private:
    void CreateDP_Click();
    void CreateIAP_Click();
    void CreateSTAR_Click();
    void ModifyDP_Click();
    void ModifyIAP_Click();
    void ModifySTAR_Click();

    // Reads (or repairs) the settings file and loads the navigation data, unless it hands over
    // to the folder chooser.
    void startFromSettingsFile();
    void readSettings();
    // The start-up failure dispatch; false when it handed over to the folder chooser.
    bool repairSettings(const VbError& failure);
    [[noreturn]] void endAfterRepairFailed(const VbError& failure);
    void createProcedure(std::string_view subfolder, std::string_view kind, bool runwaySpecific);
    void modifyProcedure(std::string_view subfolder, std::string_view kind);

    bool waitsForFolderChooser_ = false;
};

}  // namespace velkaro
