#pragma once

#include <memory>

#include <QMessageBox>

#include "toolkit/MessageBox.h"

namespace velkaro::toolkit::qt {

// Puts the program's message boxes to the person as modal Qt message boxes.
class QtMessagePresenter : public MessagePresenter {
  public:
    int present(const MessageBoxRecord& box) override;

    // The Qt box for a message: the lines one under the other, the critical icon where asked,
    // OK or Yes and No, No as the default where asked, the box's title.
    static std::unique_ptr<QMessageBox> makeBox(const MessageBoxRecord& box);
};

}  // namespace velkaro::toolkit::qt
