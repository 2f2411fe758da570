/*
 * Turns a scenario's keyboard lines into user actions. Each branch checks the line's form before
 * it calls user(), so a malformed line stops before the actions are asked for.
 */
#include "scenario/ScenarioKeys.h"

#include <cctype>

#include "scenario/ScenarioWords.h"
#include "toolkit/Keyboard.h"

namespace velkaro::scenario {

bool isKeyboardWord(std::string_view command) {
    return command == "tab" || command == "shift-tab" || command == "key";
}

// Expects at least one word, and treats any command other than the two tabs as "key";
// isKeyboardWord should be asked first.
void runKeyboardWord(const std::vector<std::string>& w,
                     const std::function<toolkit::UserActions&()>& user) {
    const std::string& command = w[0];
    if (command == "tab") {
        shape(w, 1, 0, "", "tab");
        user().tab();
        return;
    }
    if (command == "shift-tab") {
        shape(w, 1, 0, "", "shift-tab");
        user().backTab();
        return;
    }
    shape(w, 2, 0, "", "key KEY");
    const std::string& name = w[1];
    if (const auto key = toolkit::keyNamed(name)) {
        // Named keys win; failing a match, "7" is typed as a character and "ab" stops the
        // scenario.
        user().key(*key);
    } else if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])) != 0) {
        user().character(name[0]);
    } else {
        throw ScenarioStopped(
            "a key Up, Down, Left, Right, Home, End, PageUp, PageDown, "
            "Space, Enter, Escape or one letter or digit, got " +
            name);
    }
}

}  // namespace velkaro::scenario
