/*
 * Splits Windows paths into a drive letter and components, and tests and compares single names.
 * Parsing works on the text alone: it settles dots, empty pieces and trailing blanks but lets
 * illegal characters and wildcards through, so those have checks of their own. Comparisons fold
 * letter case byte by byte in Windows-1252.
 */
#include "platform/WindowsPath.h"

#include <algorithm>
#include <cctype>

#include "common/Windows1252Case.h"

namespace velkaro::platform {

namespace {

// Windows ignores trailing blanks and dots of a name ("FS2000 " is "FS2000").
std::string_view withoutTrailingBlanksAndDots(std::string_view name) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) {
        name.remove_suffix(1);
    }
    return name;
}

}  // namespace

std::optional<WindowsPath> parseWindowsPath(std::string_view path) {
    if (path.size() < 2 || path[1] != ':' || !std::isalpha(static_cast<unsigned char>(path[0]))) {
        return std::nullopt;
    }
    WindowsPath parsed;
    parsed.drive = windows1252Upper(path[0]);
    std::string_view rest = path.substr(2);
    parsed.namesFolder = true;  // "C:" and "C:\" are the root
    while (!rest.empty()) {
        const std::size_t cut = rest.find('\\');
        const std::string_view piece = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        const bool last = cut == std::string_view::npos;
        // Tested before trailing dots are stripped, which would leave this piece empty and lose
        // the step up. At the root there is nothing to remove, so C:\..\A is C:\A.
        if (piece == "..") {
            if (!parsed.components.empty()) {
                parsed.components.pop_back();
            }
            parsed.namesFolder = true;
            continue;
        }
        const std::string_view name =
            piece == "." ? std::string_view{} : withoutTrailingBlanksAndDots(piece);
        // Doubled backslashes, a single dot and names of only blanks and dots add no component.
        if (name.empty()) {
            parsed.namesFolder = true;
            continue;
        }
        parsed.components.emplace_back(name);
        parsed.namesFolder = !last;
    }
    return parsed;
}

bool hasIllegalNameCharacter(std::string_view name, bool allowWildcards) {
    return std::any_of(name.begin(), name.end(), [allowWildcards](char c) {
        // Where char is signed, a byte such as 0xE9 would be negative and pass for a control
        // character.
        const auto u = static_cast<unsigned char>(c);
        if (u < 32) {
            return true;
        }
        switch (c) {
            case '*':
            case '?':
                return !allowWildcards;
            case '\\':
            case '/':
            case ':':
            case '"':
            case '<':
            case '>':
            case '|':
                return true;
            default:
                return false;
        }
    });
}

bool hasWildcard(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return windows1252Upper(x) == windows1252Upper(y);
           });
}

bool lessIgnoringCase(std::string_view a, std::string_view b) {
    const auto folded = [](std::string_view s) {
        std::string out(s);
        std::transform(out.begin(), out.end(), out.begin(), windows1252Upper);
        return out;
    };
    const std::string fa = folded(a);
    const std::string fb = folded(b);
    // Names that differ only in case are ordered by their bytes, so "ABC" sorts before "abc"
    // whichever came first.
    return fa != fb ? fa < fb : a < b;
}

}  // namespace velkaro::platform
