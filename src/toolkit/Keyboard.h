#pragma once

#include <optional>
#include <string_view>

#include "toolkit/Control.h"
#include "toolkit/Form.h"

namespace velkaro::toolkit {

// The keys a person presses on a focused control, other than Tab and the typing into a box.
enum class Key {
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Space,
    Enter,
    Escape,
};

// The key of that name ("Up", "PageDown", "Space"...), or none.
std::optional<Key> keyNamed(std::string_view name);

// The next control of the form's tab order after from (before it, for direction -1) that can
// take the focus, as Tab and Shift+Tab move: an option group is entered at its selected option
// and left as a whole. With from null the walk starts at the order's first (last) control.
// Null when no control can take the focus.
Control* tabNeighbour(const Form& form, const Control* from, int direction);

// The next (direction 1) or previous (-1) option of the same frame in the form's tab order that
// can take the focus, wrapping round; null when the option is the only one.
Control* neighbourOption(const Control& option, int direction);

// The line a key moves a list's selection to, as in a Windows list box: Up and Left one line
// up, Down and Right one down, PageUp and PageDown by the visible lines less one, Home and End
// to the ends. With no line selected PageDown goes that far down from the first line, End to
// the last line and every other key to the first line. -1 when the key moves no selection.
int lineForKey(const Control& list, Key key);

// The next line after the selected one whose shown text begins with the character (a
// Windows-1252 byte, as the texts are), letter case ignored, wrapping round to the selected
// line itself; -1 for none.
int lineStartingWith(const Control& list, char character);

}  // namespace velkaro::toolkit
