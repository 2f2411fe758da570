#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro::platform {

// A Windows path taken apart the way Windows reads it: repeated "\" count as one, "." is
// dropped, ".." steps back but never above the drive's root, and trailing blanks and dots of
// a name are ignored. Only "\" separates; a "/" stays inside the name (and makes it illegal).
struct WindowsPath {
    char drive = 0;  // upper case
    std::vector<std::string> components;
    // The path names a folder rather than a file: it ends in "\" (or ".", ".."), or is a root.
    bool namesFolder = false;
};

// Nothing when the path does not start with a drive letter and ":".
std::optional<WindowsPath> parseWindowsPath(std::string_view path);

// Whether a name holds a character a Windows file name cannot hold (\ / : * ? " < > | and
// control characters); the wildcards "*" and "?" may be allowed for lookups.
bool hasIllegalNameCharacter(std::string_view name, bool allowWildcards = false);
bool hasWildcard(std::string_view name);

// Letter case is ignored for the letters of the program's 8-bit text (Windows-1252), accented
// ones included; other bytes compare as they are.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// Orders without regard to case; names equal but for case are ordered by their bytes.
bool lessIgnoringCase(std::string_view a, std::string_view b);

}  // namespace velkaro::platform
