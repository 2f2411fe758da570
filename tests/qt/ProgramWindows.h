#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "scenario/ScenarioMachine.h"
#include "toolkit/qt/QtView.h"

namespace velkaro::toolkit::qt::test {

// One of the program's own forms, loaded as it is when it has just opened, in a fresh program
// on a machine with the sample simulator, with its window shown.
class ProgramWindow {
  public:
    explicit ProgramWindow(const std::string& formName);
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    // Every form of the program, by name.
    static const std::vector<std::string>& formNames();

    Form& form() { return *form_; }
    FormWindow& window() { return *window_; }
    QtView& view() { return *view_; }
    scenario::ScenarioMachine& machine() { return machine_; }
    QWidget* widget(const std::string& control) { return view_->widget(form()[control]); }

  private:
    scenario::ScenarioMachine machine_;
    DefaultPresenter presenter_;
    std::unique_ptr<QtView> view_;
    Form* form_ = nullptr;
    FormWindow* window_ = nullptr;
};

// The widget as drawn at a display scale: rendered into an image of that device pixel ratio,
// with its children.
QImage renderedAt(QWidget& widget, double scale);

}  // namespace velkaro::toolkit::qt::test
