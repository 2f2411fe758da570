// Properties of the Wine registry reader on arbitrary text: reading and looking up any key
// and value name end, and a key and value written the way Wine writes them after the
// arbitrary lines are found again, whatever their characters.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/WineRegistry.h"

namespace {

using velkaro::platform::WineRegistry;

constexpr std::string_view Header = "WINE REGISTRY Version 2\n";

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A text between delimiters as Wine writes it: backslashes, quotes, brackets and line ends
// escaped, everything else as it stands.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\\':
            case '"':
            case ']':
                out += '\\';
                out += c;
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string lowerCased(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// A line ending in a backslash runs a hex value on over the lines after it, so a key written
// after it may be taken into that value.
bool continuesALine(std::string_view text) {
    for (std::size_t at = text.find('\\'); at != std::string_view::npos;
         at = text.find('\\', at + 1)) {
        if (at + 1 == text.size() || text[at + 1] == '\n' || text[at + 1] == '\r') {
            return true;
        }
    }
    return false;
}

std::string_view piece(std::string_view text, std::size_t from, std::size_t length) {
    return from < text.size() ? text.substr(from, length) : std::string_view();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // The input as a whole file, with the header in front or not.
    for (const std::string& text : {std::string(input), std::string(Header) + std::string(input)}) {
        const WineRegistry registry = WineRegistry::fromText(text);
        for (std::size_t from = 0; from < input.size() && from < 64; from += 16) {
            const std::string_view name = piece(input, from, 16);
            registry.keyExists(name);
            registry.value(name, piece(input, from + 1, 8));
            registry.value(name, "");
        }
    }

    // A key and a value made of the input's first bytes, written after the input's lines.
    const std::string key = "Fuzz\\" + std::string(piece(input, 0, 12));
    const std::string name(piece(input, 12, 8));
    const std::string value(piece(input, 20, 24));
    if (continuesALine(input)) {
        return 0;
    }
    const std::string file = std::string(Header) + std::string(input) + "\n\n[" + escaped(key) +
                             "] 1700000000\n\"" + escaped(name) + "\"=\"" + escaped(value) + "\"\n";
    const WineRegistry registry = WineRegistry::fromText(file);
    check(registry.keyExists(key));
    const auto found = registry.value(lowerCased(key), lowerCased(name));
    check(found.has_value() && found->type == 1 && found->data == value + '\0');
    return 0;
}
