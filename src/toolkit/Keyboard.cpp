#include "toolkit/Keyboard.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/Windows1252Case.h"
#include "toolkit/ListLines.h"

namespace velkaro::toolkit {

namespace {

// A key missing here cannot be reached by name. The array size has to match the entries: a spare
// slot would have an empty name, which keyNamed would then find.
constexpr std::array<std::pair<std::string_view, Key>, 11> KeyNames{{
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Home", Key::Home},
    {"End", Key::End},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"Space", Key::Space},
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
}};

// An option also counts as being in its own group.
bool sameGroup(const Control& a, const Control& b) {
    return a.kind() == ControlKind::OptionButton && b.kind() == ControlKind::OptionButton &&
           a.container() == b.container();
}

Control* firstUsableOfGroup(Control& option) {
    for (Control* control : option.form().tabOrder()) {
        if (sameGroup(option, *control) && control->canTakeFocus()) {
            return control;
        }
    }
    return &option;
}

// The text a list shows on a line: a folder list shows the folder's name, not its path.
std::string shownLine(const Control& list, int index) {
    // The index is not checked here; the caller keeps it from 0 to ListCount() - 1.
    if (list.kind() == ControlKind::FolderList) {
        return list.folderEntries()[static_cast<std::size_t>(index)].name;
    }
    return list.List(index);
}

// The letter jump ignores letter case by folding both letters here, with the program's one
// case table, so "é" also reaches a line that begins with "É".
char foldedLetterCase(char c) {
    return windows1252Lower(c);
}

}  // namespace

// The spelling must match exactly, letter case included: "up" gives none.
std::optional<Key> keyNamed(std::string_view name) {
    for (const auto& [keyName, key] : KeyNames) {
        if (keyName == name) {
            return key;
        }
    }
    return std::nullopt;
}

Control* tabNeighbour(const Form& form, const Control* from, int direction) {
    const auto order = form.tabOrder();
    const int count = static_cast<int>(order.size());
    const auto here = std::find(order.begin(), order.end(), from);
    // Without a starting control the walk begins just outside the order.
    int start = direction > 0 ? -1 : count;
    if (here != order.end()) {
        start = static_cast<int>(here - order.begin());
    }
    for (int step = 1; step <= count; ++step) {
        Control* next =
            order[static_cast<std::size_t>(((start + direction * step) % count + count) % count)];
        if (!next->canTakeFocus()) {
            continue;
        }
        if (next->kind() == ControlKind::OptionButton) {
            if (from != nullptr && sameGroup(*from, *next)) {
                continue;  // Tab leaves an option group as a whole
            }
            if (!next->isGroupEntry()) {
                continue;
            }
            // A group with none of its options selected has one tab stop, its first option in
            // the tab order, whichever way the walk comes.
            if (!next->Value()) {
                return firstUsableOfGroup(*next);
            }
        }
        return next;
    }
    return nullptr;
}

Control* neighbourOption(const Control& option, int direction) {
    std::vector<Control*> group;
    for (Control* control : option.form().tabOrder()) {
        // The option itself is kept even if it cannot take the focus, because its place in the
        // group is looked up below.
        if (control == &option || (sameGroup(option, *control) && control->canTakeFocus())) {
            group.push_back(control);
        }
    }
    const int count = static_cast<int>(group.size());
    if (count < 2) {
        return nullptr;
    }
    const int here =
        static_cast<int>(std::find(group.begin(), group.end(), &option) - group.begin());
    // Of three options, going back from the first gives (-1 % 3 + 3) % 3 = 2, the last.
    return group[static_cast<std::size_t>(((here + direction) % count + count) % count)];
}

int lineForKey(const Control& list, Key key) {
    const int count = list.ListCount();
    if (count == 0) {
        return -1;
    }
    const int last = count - 1;
    const int page = std::max(1, visibleLines(list) - 1);
    const int current = list.ListIndex();
    int wanted = -1;
    switch (key) {
        case Key::Up:
        case Key::Left:
            wanted = current - 1;
            break;
        case Key::Down:
        case Key::Right:
            wanted = current + 1;
            break;
        case Key::PageUp:
            wanted = current - page;
            break;
        case Key::PageDown:
            wanted = current < 0 ? page : current + page;
            break;
        case Key::Home:
            wanted = 0;
            break;
        case Key::End:
            wanted = last;
            break;
        default:
            return -1;
    }
    // With no line selected (-1) every key but End and PageDown comes to the first line here.
    return std::clamp(wanted, 0, last);
}

int lineStartingWith(const Control& list, char character) {
    const int count = list.ListCount();
    const int current = list.ListIndex();
    for (int step = 1; step <= count; ++step) {
        const int line = (current + step) % count;  // from -1 when none is selected
        const std::string text = shownLine(list, line);
        if (!text.empty() && foldedLetterCase(text.front()) == foldedLetterCase(character)) {
            return line;
        }
    }
    return -1;
}

}  // namespace velkaro::toolkit
