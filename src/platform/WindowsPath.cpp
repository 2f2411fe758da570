#include "platform/WindowsPath.h"

#include <algorithm>
#include <cctype>

namespace velkaro::platform {

namespace {

// Upper case in the program's 8-bit text, as Windows folds names: the ASCII letters, the
// accented ones of the upper half and the few letters among 0x80 to 0x9F.
char upper(char c) {
    const auto u = static_cast<unsigned char>(c);
    if ((c >= 'a' && c <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) {
        return static_cast<char>(u - 0x20);
    }
    switch (u) {
        case 0x9A:  // š
        case 0x9C:  // œ
        case 0x9E:  // ž
            return static_cast<char>(u - 0x10);
        case 0xFF:  // ÿ
            return static_cast<char>(0x9F);
        default:
            return c;
    }
}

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
    parsed.drive = upper(path[0]);
    std::string_view rest = path.substr(2);
    parsed.namesFolder = true;  // "C:" and "C:\" are the root
    while (!rest.empty()) {
        const std::size_t cut = rest.find('\\');
        const std::string_view piece = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        const bool last = cut == std::string_view::npos;
        if (piece == "..") {
            if (!parsed.components.empty()) {
                parsed.components.pop_back();
            }
            parsed.namesFolder = true;
            continue;
        }
        const std::string_view name =
            piece == "." ? std::string_view{} : withoutTrailingBlanksAndDots(piece);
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
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return upper(x) == upper(y); });
}

bool lessIgnoringCase(std::string_view a, std::string_view b) {
    const auto folded = [](std::string_view s) {
        std::string out(s);
        std::transform(out.begin(), out.end(), out.begin(), upper);
        return out;
    };
    const std::string fa = folded(a);
    const std::string fb = folded(b);
    return fa != fb ? fa < fb : a < b;
}

}  // namespace velkaro::platform
