/*
 * Runs a message box in a nested event loop and returns its answer.
 */
#include "toolkit/qt/QtMessagePresenter.h"

#include <QApplication>

#include "toolkit/qt/MessageDialog.h"

namespace velkaro::toolkit::qt {

int QtMessagePresenter::present(const MessageBoxRecord& box) {
    // A null from a set owner function is passed on, without trying the active window.
    MessageDialog dialog(box, owner_ ? owner_() : QApplication::activeWindow());
    dialog.exec();
    return dialog.answer();
}

}  // namespace velkaro::toolkit::qt
