/*
 * Opens one form of the sample program in a window of its own and draws widgets at chosen scales.
 * The constructor starts a machine, lays a view over its program, loads the form by name and hides
 * the other top-level windows.
 */
#include "ProgramWindows.h"

#include <stdexcept>

#include <QApplication>
#include <QPainter>

#include "scenario/SampleMachine.h"

namespace velkaro::toolkit::qt::test {

ProgramWindow::ProgramWindow(const std::string& formName) {
    scenario::installSampleSimulator(machine_, VELKARO_DEMO_PREFIX);
    Program& program = machine_.start(presenter_);
    view_ = std::make_unique<QtView>(program.app(), program.user());
    scenario::chooseNewDepartureUnlessChosen(program);
    program.app().runEvent([&] { form_ = &program.app().form(formName); });
    window_ = view_->window(formName);
    if (program.app().ended() || window_ == nullptr) {
        throw std::runtime_error(formName + ": the program ended while the form loaded");
    }
    // The form alone on the screen, as if the person had come to it.
    for (QWidget* other : QApplication::topLevelWidgets()) {
        other->hide();
    }
    window_->show();
    window_->activateWindow();
    window_->setAttribute(Qt::WA_KeyboardFocusChange);
    QApplication::processEvents();
}

ProgramWindow::~ProgramWindow() {
    view_.reset();
}

const std::vector<std::string>& ProgramWindow::formNames() {
    // Built on the first call from a machine that is then thrown away; the names are a vector of
    // their own, so they outlive it.
    static const std::vector<std::string> names = [] {
        scenario::ScenarioMachine machine;
        scenario::installSampleSimulator(machine, VELKARO_DEMO_PREFIX);
        DefaultPresenter presenter;
        return machine.start(presenter).app().formNames();
    }();
    return names;
}

QImage renderedAt(QWidget& widget, double scale) {
    QImage image((QSizeF(widget.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set before rendering, the widget paints in logical units: 400 by 300 at 1.25
    // fills 500 by 375 pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

}  // namespace velkaro::toolkit::qt::test
