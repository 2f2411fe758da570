#pragma once

#include "formbase/ProgramForm.h"

namespace velkaro {

// The file picker: the procedure folder's files, narrowed by the typed beginning of an airport
// code; a click on a name opens it in the editor.
class PickFile : public ProgramForm {
  public:
    explicit PickFile(ProgramContext& program);

    void Form_Load() override;

  private:
    void PickICAO_Change();
    void FileList_Click();
    void DoneCommand_Click();
};

}  // namespace velkaro
