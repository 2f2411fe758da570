#include "toolkit/qt/QtMessagePresenter.h"

#include <QApplication>
#include <QStringList>

#include "toolkit/qt/ViewLook.h"

namespace velkaro::toolkit::qt {

std::unique_ptr<QMessageBox> QtMessagePresenter::makeBox(const MessageBoxRecord& box) {
    auto dialog = std::make_unique<QMessageBox>(QApplication::activeWindow());
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(viewText(box.title));
    dialog->setTextFormat(Qt::PlainText);
    QStringList lines;
    for (const std::string& line : box.lines) {
        lines.push_back(viewText(line));
    }
    dialog->setText(lines.join('\n'));
    dialog->setIcon(box.icon == MessageIcon::Critical ? QMessageBox::Critical
                                                      : QMessageBox::NoIcon);
    if (box.buttons == MessageButtons::YesNo) {
        dialog->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        dialog->setDefaultButton(box.noIsDefault ? QMessageBox::No : QMessageBox::Yes);
    } else {
        dialog->setStandardButtons(QMessageBox::Ok);
        dialog->setDefaultButton(QMessageBox::Ok);
        dialog->setEscapeButton(QMessageBox::Ok);
    }
    return dialog;
}

int QtMessagePresenter::present(const MessageBoxRecord& box) {
    const auto dialog = makeBox(box);
    dialog->exec();
    const QAbstractButton* pressed = dialog->clickedButton();
    if (box.buttons == MessageButtons::YesNo) {
        // A question closed without an answer counts as No, the cautious one.
        return pressed == dialog->button(QMessageBox::Yes) ? mb::Yes : mb::No;
    }
    return mb::OK;
}

}  // namespace velkaro::toolkit::qt
