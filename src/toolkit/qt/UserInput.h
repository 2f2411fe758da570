#pragma once

#include <string>

#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/Keyboard.h"

namespace velkaro::toolkit::qt {

// Where the widgets send what the person does. The view turns each call into one of the
// toolkit's user actions; the widgets never change the model themselves.
class UserInput {
  public:
    virtual ~UserInput() = default;
    virtual void clicked(Control& control) = 0;
    virtual void edited(Control& textBox, const std::string& text) = 0;
    virtual void focused(Control& control) = 0;
    // Tab (or Shift+Tab) pressed in the form's window.
    virtual void tabbed(Form& from, bool backwards) = 0;
    // A key, or a letter or digit, pressed in the form's window on a control other than a text
    // box (a text box edits its own text).
    virtual void keyPressed(Form& from, Key key) = 0;
    virtual void characterPressed(Form& from, char character) = 0;
    virtual void selected(Control& list, int index) = 0;
    virtual void opened(Control& folderList, int index) = 0;
    virtual void driveChosen(Control& driveList, const std::string& drive) = 0;
    virtual void closeRequested(Form& form) = 0;
};

}  // namespace velkaro::toolkit::qt
