#pragma once

#include <functional>

#include "toolkit/MessageBox.h"

class QWidget;

namespace velkaro::toolkit::qt {

// Puts the program's message boxes to the person as modal windows, centred over the window
// the owner function names (by default the active one), or over the screen when it names none.
class QtMessagePresenter : public MessagePresenter {
  public:
    int present(const MessageBoxRecord& box) override;
    void setOwner(std::function<QWidget*()> owner) { owner_ = std::move(owner); }

  private:
    std::function<QWidget*()> owner_;
};

}  // namespace velkaro::toolkit::qt
