#pragma once

#include <QWidget>

#include "toolkit/Control.h"
#include "toolkit/qt/UserInput.h"

namespace velkaro::toolkit::qt {

// The widget that shows one control of a form. It mirrors the control's properties when the
// model reports a change and sends the person's input to UserInput; it never writes the model.
class ControlView {
  public:
    ControlView(Control& control, UserInput& input) : control_(&control), input_(input) {}
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    virtual QWidget* widget() = 0;
    // The control, or null once its form has been unloaded.
    Control* control() const { return control_; }
    void detach() { control_ = nullptr; }

    void apply(Property property);
    // Everything at once: after creation, and after an action the model may have refused.
    void applyAll();

  protected:
    // The kind's own properties; the ones every kind shares are handled by apply().
    virtual void applyOwn(Property property) = 0;
    virtual void place(const Geometry& geometry);

    Control* control_;
    UserInput& input_;
};

// Starts a control's widget as every one starts: no focus of Qt's own (the model decides where
// the focus goes) and the control's designed font.
void prepareWidget(QWidget* widget, const Control& control);
// Gives one role of the widget's palette a design's colour; a text colour only while enabled.
void setColour(QWidget* widget, QPalette::ColorRole role, std::uint32_t rgb);

}  // namespace velkaro::toolkit::qt
