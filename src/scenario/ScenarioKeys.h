#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/UserActions.h"

namespace velkaro::scenario {

// Whether the command is one of the keyboard's: "tab", "shift-tab" or "key KEY".
bool isKeyboardWord(std::string_view command);

// Presses the line's key on the control that has the focus: Tab, Shift+Tab, a named key (Up,
// PageDown, Space...) or one letter or digit. The user's actions are asked for only once the
// line has its command's form, so that a malformed line is told as such first.
void runKeyboardWord(const std::vector<std::string>& words,
                     const std::function<toolkit::UserActions&()>& user);

}  // namespace velkaro::scenario
