#pragma once

#include "toolkit/MessageBox.h"

namespace velkaro::toolkit::qt {

// Puts the program's message boxes to the person as modal windows over the active one.
class QtMessagePresenter : public MessagePresenter {
  public:
    int present(const MessageBoxRecord& box) override;
};

}  // namespace velkaro::toolkit::qt
