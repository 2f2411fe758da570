#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "toolkit/Application.h"
#include "toolkit/Keyboard.h"

namespace velkaro::toolkit {

// What a person cannot do: act on a disabled or hidden control or on a form that is not shown.
class ActionRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The user's actions, as the window and the scenario runner both deliver them. Each runs as
// one event of the event loop (Application::runEvent).
class UserActions {
  public:
    explicit UserActions(Application& app) : app_(app) {}

    // A click first moves the focus to the clicked control, running the leave handler of the
    // control that had it; when that handler moves the focus elsewhere the click does not run.
    void click(Control& control);
    // Types each character as one change (a locked box takes none; the maximum length stops it).
    void type(Control& textBox, std::string_view text);
    // The whole text replaced by the user at once (the window's line edit after an edit).
    void edit(Control& textBox, std::string_view text);
    void erase(Control& textBox);
    void focus(Control& control);
    // The Tab key: the next control of the focused form's tab order that can take the focus;
    // an option group is entered at its selected option. With no control focused, the first
    // control of the active form.
    void tab();
    // Shift+Tab: the same walk backwards; with no control focused, the active form's last.
    void backTab();
    // A key on the focused control. Buttons: Space and Enter press them. Check box: Space ticks
    // or unticks it. Options: Space selects the focused one; Down and Right move to the next
    // option of its frame and select it, Up and Left to the previous one, as a click on it does.
    // Lists (list box, file list, folder list, drive list): the keys move the selection as in a
    // Windows list box (see lineForKey), each change running the list's click (a drive list's
    // change); Enter on a folder list opens the selected folder. Text box: Space types a blank.
    // Any other key does nothing.
    void key(Key key);
    // A letter or digit key on the focused control: a text box takes it as typed; a list
    // selects its next line that begins with it.
    void character(char character);
    // The person brings a shown form to the front (a key pressed in its window while the
    // focus is on another form): the focus moves to where it last was on that form, running
    // the leave handler of the control that loses it.
    void activate(Form& form);
    // Tab, Shift+Tab, a key or a letter or digit pressed in a form's window. With the focus on
    // another form the form is activated first, and the key acts only if the focus is then on
    // it: a leave handler may have taken it back. With no control focused, Tab and Shift+Tab
    // walk this form's tab order.
    void tabIn(Form& form, bool backwards);
    void keyIn(Form& form, Key key);
    void characterIn(Form& form, char character);
    // A click on a line of a list box, file list or folder list (0-based).
    void select(Control& list, int index);
    // A double click on a folder list's line: the folder becomes the current one. A double
    // click begins with a click on the line; a window whose first press already delivered that
    // click passes clickFirst = false.
    void open(Control& folderList, int index, bool clickFirst = true);
    void chooseDrive(Control& driveList, std::string_view drive);
    // The window's close box.
    void close(Form& form);

  private:
    void requireShown(const Form& form) const;
    void requireUsable(const Control& control) const;
    void requireKind(const Control& control, ControlKind kind, const char* what) const;
    bool moveFocusFor(Control& control);
    void walkTabOrder(int direction, const Form* withoutFocus);
    bool focusOnto(Form& form);
    Control& focusedControl() const;
    void moveInList(Control& list, int line);
    Application& app_;
};

}  // namespace velkaro::toolkit
