/*
 * Carries out a person's actions on the application's forms and controls. An action first checks
 * that it is possible and throws ActionRefused if not, then makes its change inside
 * Application::runEvent. Within the event the focus moves before the change, since a leave handler
 * may send it elsewhere and so cancel the action. Keys and letters are translated into the same
 * clicks, typing and selections that the mouse causes, so they pass the same checks. The variants
 * for a form's window first bring the focus onto that form.
 */
#include "toolkit/UserActions.h"

#include <algorithm>

namespace velkaro::toolkit {

// The pointer comparison asks that the loaded form of this name is this very object, not just that
// some form of the name is loaded.
void UserActions::requireShown(const Form& form) const {
    if (app_.ended() || app_.loadedForm(form.name()) != &form || !form.shown()) {
        throw ActionRefused(form.name() + " is not shown");
    }
}

void UserActions::requireUsable(const Control& control) const {
    // Tested ahead of requireShown, which would also refuse but with the less exact message that
    // the form is not shown.
    if (app_.ended()) {
        throw ActionRefused("the program has ended");
    }
    const Form& form = control.form();
    requireShown(form);
    if (!control.effectivelyVisible()) {
        throw ActionRefused(form.name() + "." + control.name() + " is not visible");
    }
    if (!control.effectivelyEnabled()) {
        throw ActionRefused(form.name() + "." + control.name() + " is disabled");
    }
}

// The words in what follow "is not" in the message, so they bring their own article, as in "a text
// box".
void UserActions::requireKind(const Control& control, ControlKind kind, const char* what) const {
    if (control.kind() != kind) {
        throw ActionRefused(control.form().name() + "." + control.name() + " is not " + what);
    }
}

// Tells whether the action may go on, and has to run inside an event. A control that takes no
// focus leaves it where it is and may go on. For others the focus is read back after the move,
// because a leave handler can have put it on another control.
bool UserActions::moveFocusFor(Control& control) {
    if (!control.takesFocus()) {
        return true;
    }
    app_.setFocus(control);
    return app_.focus() == &control;
}

void UserActions::click(Control& control) {
    requireUsable(control);
    app_.runEvent([&] {
        if (!moveFocusFor(control)) {
            return;
        }
        // An option is only ever switched on here, so clicking a selected one leaves it selected,
        // while a check box flips. Other kinds have just their Click handler, and without one the
        // click does no more than move the focus.
        switch (control.kind()) {
            case ControlKind::OptionButton:
                control.setValue(true);
                break;
            case ControlKind::CheckBox:
                control.setValue(!control.Value());
                break;
            default:
                if (control.Click) {
                    control.Click();
                }
        }
    });
}

void UserActions::type(Control& textBox, std::string_view text) {
    requireKind(textBox, ControlKind::TextBox, "a text box");
    requireUsable(textBox);
    app_.runEvent([&] {
        if (!moveFocusFor(textBox)) {
            return;
        }
        for (const char ch : text) {
            // Tested again before each character, so that a lock or a loss of focus part-way ends
            // the typing. The characters already entered stay.
            if (textBox.Locked() || !textBox.hasFocus()) {
                return;
            }
            // A maximum of 0 means no limit. With a maximum of 5 and "abc" in the box, typing
            // "defg" leaves "abcde".
            if (textBox.MaxLength() > 0 &&
                textBox.Text().size() >= static_cast<std::size_t>(textBox.MaxLength())) {
                return;
            }
            textBox.setText(textBox.Text() + ch);
        }
    });
}

void UserActions::edit(Control& textBox, std::string_view text) {
    requireKind(textBox, ControlKind::TextBox, "a text box");
    requireUsable(textBox);
    app_.runEvent([&] {
        // The focus moves first, so a locked box still gets it although its text stays as it was.
        if (!moveFocusFor(textBox) || textBox.Locked()) {
            return;
        }
        textBox.setText(text);
    });
}

void UserActions::erase(Control& textBox) {
    edit(textBox, "");
}

void UserActions::focus(Control& control) {
    requireUsable(control);
    // Refused here, whereas click accepts such a control and merely leaves the focus alone.
    if (!control.takesFocus()) {
        throw ActionRefused(control.form().name() + "." + control.name() +
                            " cannot take the focus");
    }
    app_.runEvent([&] { app_.setFocus(control); });
}

void UserActions::tab() {
    walkTabOrder(1, nullptr);
}

void UserActions::backTab() {
    walkTabOrder(-1, nullptr);
}

// The walk starts at the focus; with none, in the given form or else the active one.
void UserActions::walkTabOrder(int direction, const Form* withoutFocus) {
    if (app_.ended()) {
        throw ActionRefused("the program has ended");
    }
    Control* current = app_.focus();
    const Form* form = current != nullptr        ? &current->form()
                       : withoutFocus != nullptr ? withoutFocus
                                                 : app_.activeForm();
    if (form == nullptr) {
        throw ActionRefused("no form is shown");
    }
    app_.runEvent([&] {
        // When no control can take the focus, the event runs without moving it.
        if (Control* next = tabNeighbour(*form, current, direction)) {
            app_.setFocus(*next);
        }
    });
}

// Gives key and character a control that is usable at this moment: one that kept the focus but has
// since been hidden or disabled is refused as well.
Control& UserActions::focusedControl() const {
    if (app_.ended()) {
        throw ActionRefused("the program has ended");
    }
    Control* focus = app_.focus();
    if (focus == nullptr) {
        throw ActionRefused("no control has the focus");
    }
    requireUsable(*focus);
    return *focus;
}

// Opens no event itself; the action chosen for the key does that and repeats its own checks.
void UserActions::key(Key key) {
    Control& focus = focusedControl();
    switch (focus.kind()) {
        case ControlKind::CommandButton:
            if (key == Key::Space || key == Key::Enter) {
                click(focus);
            }
            return;
        case ControlKind::CheckBox:
            if (key == Key::Space) {
                click(focus);
            }
            return;
        case ControlKind::OptionButton: {
            if (key == Key::Space) {
                click(focus);
                return;
            }
            const bool forward = key == Key::Down || key == Key::Right;
            const bool backward = key == Key::Up || key == Key::Left;
            if (forward || backward) {
                // An option alone in its frame has no neighbour, and the arrow key then does
                // nothing.
                if (Control* next = neighbourOption(focus, forward ? 1 : -1)) {
                    click(*next);
                }
            }
            return;
        }
        case ControlKind::TextBox:
            if (key == Key::Space) {
                type(focus, " ");
            }
            return;
        case ControlKind::ListBox:
        case ControlKind::FileList:
        case ControlKind::FolderList:
        case ControlKind::DriveList:
            // Enter is handled before lineForKey, which answers -1 for it. The line is already
            // selected, so the folder opens without a click first.
            if (key == Key::Enter && focus.kind() == ControlKind::FolderList) {
                if (focus.ListIndex() >= 0) {
                    open(focus, focus.ListIndex(), false);
                }
                return;
            }
            moveInList(focus, lineForKey(focus, key));
            return;
        default:
            return;
    }
}

void UserActions::character(char character) {
    Control& focus = focusedControl();
    switch (focus.kind()) {
        case ControlKind::TextBox:
            type(focus, std::string(1, character));
            return;
        case ControlKind::ListBox:
        case ControlKind::FileList:
        case ControlKind::FolderList:
        case ControlKind::DriveList:
            moveInList(focus, lineStartingWith(focus, character));
            return;
        default:
            return;
    }
}

// A key that moves a list's selection selects the line as a click on it does; a key that
// leaves the selection where it is runs nothing.
void UserActions::moveInList(Control& list, int line) {
    // Catches the -1 of lineForKey and lineStartingWith, and also Down on the last line, which is
    // clamped back to that same line.
    if (line < 0 || line == list.ListIndex()) {
        return;
    }
    // A drive is chosen by its text, not its line number, so the line is turned into text first.
    if (list.kind() == ControlKind::DriveList) {
        chooseDrive(list, list.List(line));
    } else {
        select(list, line);
    }
}

void UserActions::activate(Form& form) {
    requireShown(form);
    // With the focus already on the form there is nothing to restore, and no handler runs.
    Control* focus = app_.focus();
    if (focus != nullptr && &focus->form() == &form) {
        return;
    }
    if (Control* target = app_.focusTargetIn(form)) {
        app_.runEvent([&] { app_.setFocus(*target); });
    }
}

// Whether a key pressed in the form's window may act: the focus is on the form, after
// activating it when it was elsewhere, or on no form at all.
bool UserActions::focusOnto(Form& form) {
    requireShown(form);
    const Control* focus = app_.focus();
    // With no focus at all, Tab can still walk the form, while key and character go on to refuse
    // for want of a focused control.
    if (focus == nullptr || &focus->form() == &form) {
        return true;
    }
    activate(form);
    // Read again because activate may have found no target, or a leave handler may have taken the
    // focus back.
    focus = app_.focus();
    return focus != nullptr && &focus->form() == &form;
}

void UserActions::tabIn(Form& form, bool backwards) {
    if (focusOnto(form)) {
        // The form matters only when no control has the focus; otherwise the walk goes by the
        // focused control's form.
        walkTabOrder(backwards ? -1 : 1, &form);
    }
}

void UserActions::keyIn(Form& form, Key key) {
    if (focusOnto(form)) {
        // The parameter hides the method of the same name, hence this->.
        this->key(key);
    }
}

void UserActions::characterIn(Form& form, char character) {
    if (focusOnto(form)) {
        this->character(character);
    }
}

void UserActions::select(Control& list, int index) {
    requireUsable(list);
    // Lines count from 0: a list of 3 accepts 0, 1 and 2.
    if (index < 0 || index >= list.ListCount()) {
        throw ActionRefused(list.name() + " has no line " + std::to_string(index));
    }
    app_.runEvent([&] {
        if (moveFocusFor(list)) {
            list.setListIndex(index);
        }
    });
}

void UserActions::open(Control& folderList, int index, bool clickFirst) {
    requireKind(folderList, ControlKind::FolderList, "a folder list");
    // A double click is two events: select makes the checks and runs the first, and the path
    // changes in the second. Without the click the same checks are made here.
    if (clickFirst) {
        select(folderList, index);
    } else {
        requireUsable(folderList);
        if (index < 0 || index >= folderList.ListCount()) {
            throw ActionRefused(folderList.name() + " has no line " + std::to_string(index));
        }
    }
    app_.runEvent([&] { folderList.setPath(folderList.List(index)); });
}

void UserActions::chooseDrive(Control& driveList, std::string_view drive) {
    requireKind(driveList, ControlKind::DriveList, "a drive list");
    requireUsable(driveList);
    // A person picks one of the drives the list offers; no other can be chosen.
    if (!driveList.offersDrive(drive)) {
        throw ActionRefused(driveList.name() + " offers no drive " + std::string(drive));
    }
    app_.runEvent([&] {
        if (moveFocusFor(driveList)) {
            driveList.setDrive(drive);
        }
    });
}

void UserActions::close(Form& form) {
    requireShown(form);
    // Copied because name() refers into the form, and the name has to outlast whatever unloading
    // does to it.
    const std::string name = form.name();
    app_.runEvent([&] { app_.unload(name); });
}

}  // namespace velkaro::toolkit
