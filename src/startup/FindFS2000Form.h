#pragma once

#include "formbase/ProgramForm.h"

namespace velkaro {

// The folder chooser: the user shows where the simulator is installed; "Done" writes a
// three-line settings file and shows the main menu again, after start-up has gone on with the
// folder when start-up opened the chooser.
class FindFS2000Form : public ProgramForm {
  public:
    explicit FindFS2000Form(ProgramContext& program);
    void Form_Load() override;
    void Form_Unload() override;

  private:
    void Drive1_Change();
    void Dir1_Change();
    void Dir1_Click();
    void FindDoneCommand_Click();

    bool done_ = false;
};

}  // namespace velkaro
