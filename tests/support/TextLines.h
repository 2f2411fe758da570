#pragma once

#include <initializer_list>
#include <string>

namespace velkaro::testsupport {

// A file's text from its lines, each ended by CR LF as the program writes them.
inline std::string crlf(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace velkaro::testsupport
