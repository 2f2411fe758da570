#include "toolkit/UserActions.h"

#include <algorithm>

namespace velkaro::toolkit {

void UserActions::requireUsable(const Control& control) const {
    if (app_.ended()) {
        throw ActionRefused("the program has ended");
    }
    const Form& form = control.form();
    if (app_.loadedForm(form.name()) != &form || !form.shown()) {
        throw ActionRefused(form.name() + " is not shown");
    }
    if (!control.effectivelyVisible()) {
        throw ActionRefused(form.name() + "." + control.name() + " is not visible");
    }
    if (!control.effectivelyEnabled()) {
        throw ActionRefused(form.name() + "." + control.name() + " is disabled");
    }
}

void UserActions::requireKind(const Control& control, ControlKind kind, const char* what) const {
    if (control.kind() != kind) {
        throw ActionRefused(control.form().name() + "." + control.name() + " is not " + what);
    }
}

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
            if (textBox.Locked() || !textBox.hasFocus()) {
                return;
            }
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
    if (!control.takesFocus()) {
        throw ActionRefused(control.form().name() + "." + control.name() +
                            " cannot take the focus");
    }
    app_.runEvent([&] { app_.setFocus(control); });
}

void UserActions::tab() {
    Control* current = app_.focus();
    if (current == nullptr) {
        throw ActionRefused("no control has the focus");
    }
    app_.runEvent([&] {
        const auto order = current->form().tabOrder();
        const auto here = std::find(order.begin(), order.end(), current);
        const std::size_t start =
            here == order.end() ? 0 : static_cast<std::size_t>(here - order.begin());
        for (std::size_t step = 1; step <= order.size(); ++step) {
            Control* next = order[(start + step) % order.size()];
            if (!next->canTakeFocus()) {
                continue;
            }
            if (next->kind() == ControlKind::OptionButton) {
                if (current->kind() == ControlKind::OptionButton &&
                    current->container() == next->container()) {
                    continue;  // Tab leaves an option group as a whole
                }
                if (!next->isGroupEntry()) {
                    continue;
                }
            }
            app_.setFocus(*next);
            return;
        }
    });
}

void UserActions::select(Control& list, int index) {
    requireUsable(list);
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
    if (app_.ended() || app_.loadedForm(form.name()) != &form || !form.shown()) {
        throw ActionRefused(form.name() + " is not shown");
    }
    const std::string name = form.name();
    app_.runEvent([&] { app_.unload(name); });
}

}  // namespace velkaro::toolkit
