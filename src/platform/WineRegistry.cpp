/*
 * Turns the text of a Wine registry file into a key store and answers lookups from that store. The
 * text is cut into lines and each line is told apart by its first character; a key line sets the
 * key under which the value lines after it are stored. Names and quoted data share one escape
 * reader, while other data goes to the branch its prefix selects. Lookups work on the store alone
 * and first map the key path to the 32-bit view, which depends on the architecture line met while
 * parsing.
 */
#include "platform/WineRegistry.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/Windows1252.h"

namespace velkaro::platform {

namespace {

// The first line must equal this exactly, once its line end is off; otherwise nothing at all is
// stored.
constexpr std::string_view header = "WINE REGISTRY Version 2";

// UTF-16 code units to the program's 8-bit text, as the registry's ANSI calls give it: surrogates
// are paired, and a character the text cannot hold, a lone surrogate too, becomes "?".
class Utf16Writer {
  public:
    explicit Utf16Writer(std::string& out) : out_(out) {}
    void unit(char16_t u) {
        // A high surrogate is held until the next unit shows whether it is half of a pair. The
        // flush before it lets an earlier unpaired one give its own "?": D83D D83D ends as two of
        // them, the second written by the final flush.
        if (u >= 0xD800 && u <= 0xDBFF) {
            flush();
            high_ = u;
            return;
        }
        if (u >= 0xDC00 && u <= 0xDFFF) {
            // A pair stands for a character beyond what the code page holds, a lone low
            // surrogate for none: "?" either way.
            high_ = 0;
            // The held half was dropped above without a flush, so the pair D83D DE00 gives one "?"
            // and not two.
            out_ += '?';
            return;
        }
        flush();
        out_ += windows1252ByteOf(u);
    }
    // Takes a byte that is already 8-bit text and so needs no conversion. The flush keeps a
    // pending "?" ahead of it.
    void raw(char c) {
        flush();
        out_ += c;
    }
    // Must also be called once after the last unit, or a high surrogate at the very end would
    // vanish instead of giving "?".
    void flush() {
        if (high_ != 0) {
            out_ += '?';
            high_ = 0;
        }
    }

  private:
    // The caller's string, appended to in place; it must outlive the writer.
    std::string& out_;
    char16_t high_ = 0;
};

// Gives -1 for a character that is no hex digit; callers test for a negative result.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads a text written between delimiters with Wine's escapes, starting after the opening
// delimiter, as the program's 8-bit text; leaves pos after the closing one. Nothing when the
// text is not closed.
std::optional<std::string> readEscaped(std::string_view line, std::size_t& pos, char closing) {
    std::string out;
    Utf16Writer writer(out);
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == closing) {
            writer.flush();
            return out;
        }
        if (c != '\\') {
            writer.raw(c);
            continue;
        }
        // A backslash with nothing after it leaves no room for the closing delimiter, so the text
        // counts as not closed.
        if (pos >= line.size()) {
            return std::nullopt;
        }
        const char e = line[pos++];
        switch (e) {
            case 'a':
                writer.unit(u'\a');
                break;
            case 'b':
                writer.unit(u'\b');
                break;
            case 'e':
                writer.unit(0x1B);
                break;
            case 'f':
                writer.unit(u'\f');
                break;
            case 'n':
                writer.unit(u'\n');
                break;
            case 'r':
                writer.unit(u'\r');
                break;
            case 't':
                writer.unit(u'\t');
                break;
            case 'v':
                writer.unit(u'\v');
                break;
            case 'x': {
                unsigned value = 0;
                int digits = 0;
                // Stops after four digits, so the value fits one UTF-16 unit and a hex-looking
                // character after them stays ordinary text. Fewer digits are accepted: "\x41g"
                // gives 0x41, "A", followed by "g".
                while (digits < 4 && pos < line.size() && hexDigit(line[pos]) >= 0) {
                    value = value * 16 + static_cast<unsigned>(hexDigit(line[pos++]));
                    ++digits;
                }
                // "\x" without a hex digit after it stands for the letter "x".
                if (digits == 0) {
                    writer.raw('x');
                } else {
                    writer.unit(static_cast<char16_t>(value));
                }
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    unsigned value = static_cast<unsigned>(e - '0');
                    // The digit already read counts as the first of at most three: "\101" gives 1,
                    // then 8, then 65, the letter "A". The largest, "\777", is 511 and still fits
                    // one unit.
                    for (int digits = 1;
                         digits < 3 && pos < line.size() && line[pos] >= '0' && line[pos] <= '7';
                         ++digits) {
                        value = value * 8 + static_cast<unsigned>(line[pos++] - '0');
                    }
                    writer.unit(static_cast<char16_t>(value));
                } else {
                    // "\\", "\"", "\]" and any other character stand for themselves.
                    writer.raw(e);
                }
        }
    }
    return std::nullopt;
}

// "aa,bb,..." as bytes; nothing when a pair is not two hex digits.
std::optional<std::string> readHexBytes(std::string_view text) {
    std::string bytes;
    std::size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
            ++pos;
        }
    };
    skipBlanks();
    while (pos < text.size()) {
        const int hi = hexDigit(text[pos]);
        // A lone last digit gets -1 here, so it fails as an incomplete pair and nothing is read
        // past the end.
        const int lo = pos + 1 < text.size() ? hexDigit(text[pos + 1]) : -1;
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        bytes += static_cast<char>(hi * 16 + lo);
        pos += 2;
        skipBlanks();
        // A comma is required between pairs, but one after the last pair is accepted: "01,02,"
        // gives two bytes. Empty text gives empty data, not a failure.
        if (pos < text.size()) {
            if (text[pos] != ',') {
                return std::nullopt;
            }
            ++pos;
            skipBlanks();
        }
    }
    return bytes;
}

// UTF-16 text as the program's 8-bit text, as the registry's ANSI calls give it.
std::string utf16LeToWindows1252(std::string_view bytes) {
    std::string out;
    Utf16Writer writer(out);
    // Each unit is stored low byte first, so E9 00 is U+00E9. An odd byte at the end belongs to no
    // unit and is left out.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(bytes[i]);
        const auto hi = static_cast<unsigned char>(bytes[i + 1]);
        writer.unit(static_cast<char16_t>(lo | (hi << 8)));
    }
    writer.flush();
    return out;
}

// The data after "=": nothing when it cannot be read.
std::optional<RegistryValue> readData(std::string_view data) {
    RegistryValue value;
    std::size_t pos = 0;
    // Shared by plain strings and the "str(" form. pos must already stand on the opening quote;
    // whatever follows the closing quote is not looked at.
    auto quoted = [&](std::uint32_t type) -> std::optional<RegistryValue> {
        if (pos >= data.size() || data[pos] != '"') {
            return std::nullopt;
        }
        ++pos;
        auto text = readEscaped(data, pos, '"');
        if (!text) {
            return std::nullopt;
        }
        value.type = type;
        value.data = std::move(*text);
        // The terminating zero is part of the stored data, as the registry keeps strings: "ab"
        // becomes three bytes.
        value.data.push_back('\0');
        return value;
    };
    // Type 1 is REG_SZ, the plain string.
    if (data.starts_with('"')) {
        return quoted(1);
    }
    if (data.starts_with("str(")) {
        const std::size_t close = data.find("):");
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        std::uint32_t type = 0;
        for (std::size_t i = 4; i < close; ++i) {
            if (data[i] < '0' || data[i] > '9') {
                return std::nullopt;
            }
            type = type * 10 + static_cast<std::uint32_t>(data[i] - '0');
        }
        // Moves past "):" to the place where the opening quote must stand.
        pos = close + 2;
        return quoted(type);
    }
    if (data.starts_with("dword:")) {
        const std::string_view digits = data.substr(6);
        // Exactly eight digits are required, so the number below cannot overflow 32 bits.
        if (digits.size() != 8) {
            return std::nullopt;
        }
        std::uint32_t number = 0;
        for (const char c : digits) {
            if (hexDigit(c) < 0) {
                return std::nullopt;
            }
            number = number * 16 + static_cast<std::uint32_t>(hexDigit(c));
        }
        value.type = 4;
        value.data.clear();
        // Lowest byte first, as a DWORD lies in memory: dword:00000102 becomes 02 01 00 00.
        for (int i = 0; i < 4; ++i) {
            value.data += static_cast<char>((number >> (8 * i)) & 0xFF);
        }
        return value;
    }
    if (data.starts_with("hex")) {
        // Plain "hex:" is REG_BINARY, type 3, and its bytes begin after those four characters.
        std::uint32_t type = 3;
        std::size_t start = 4;
        if (data.starts_with("hex(")) {
            const std::size_t close = data.find("):");
            // A closing bracket at index 4 means empty brackets, which name no type.
            if (close == std::string_view::npos || close == 4) {
                return std::nullopt;
            }
            type = 0;
            for (std::size_t i = 4; i < close; ++i) {
                const int digit = hexDigit(data[i]);
                // Tested before the multiplication: a type above 0x0FFFFFFF would lose its top
                // digit when shifted by one more, while 0x0FFFFFFF itself can still grow to
                // 0xFFFFFFFF.
                if (digit < 0 || type > 0x0FFFFFFF) {
                    return std::nullopt;
                }
                type = type * 16 + static_cast<std::uint32_t>(digit);
            }
            // In "hex(7):" the bracket closes at index 5, so the bytes start at 7.
            start = close + 2;
        } else if (!data.starts_with("hex:")) {
            return std::nullopt;
        }
        auto bytes = readHexBytes(data.substr(start));
        if (!bytes) {
            return std::nullopt;
        }
        value.type = type;
        // Text types are kept in UTF-16; the program reads them as text.
        value.data = (type == 1 || type == 2 || type == 7) ? utf16LeToWindows1252(*bytes) : *bytes;
        return value;
    }
    return std::nullopt;
}

// The lines are views into the given text, which must outlive them. A line break at the very end
// adds no empty last line, and a "\r" before a break is taken off.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string_view trimmedLeft(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    return text;
}

}  // namespace

WineRegistry WineRegistry::fromFile(const std::filesystem::path& systemReg) {
    // Opened in binary so that the bytes arrive unchanged; the line splitter deals with "\r\n"
    // itself.
    std::ifstream in(systemReg, std::ios::binary);
    if (!in) {
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return {};
    }
    return fromText(text.str());
}

WineRegistry WineRegistry::fromText(std::string_view text) {
    WineRegistry registry;
    registry.parse(text);
    return registry;
}

void WineRegistry::parse(std::string_view text) {
    const std::vector<std::string_view> lines = splitLines(text);
    if (lines.empty() || lines.front() != header) {
        return;
    }
    // The key that value lines belong to. It is empty before the first key line and after one that
    // cannot be read.
    std::optional<std::string> key;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = trimmedLeft(lines[i]);
        if (line.empty() || line.starts_with(';')) {
            continue;
        }
        if (line.starts_with('#')) {
            // May come before or after the keys: the flag is used by lookups, not while storing.
            if (line == "#arch=win64") {
                win64_ = true;
            }
            continue;
        }
        if (line.starts_with('[')) {
            std::size_t pos = 1;
            const auto name = readEscaped(line, pos, ']');
            // Forgotten before the new name is checked, so that values under an unreadable key are
            // dropped instead of landing in the key before it. Text after the closing "]" is not
            // read.
            key.reset();
            if (name) {
                key = RegistryKeys::keyName(*name);
                // Added at once, so that a key without values is known too.
                keys_.addKey(*key);
            }
            continue;
        }
        std::string name;
        std::size_t pos = 0;
        // "@" marks the key's default value, which is stored under the empty name.
        if (line.starts_with('@')) {
            pos = 1;
        } else if (line.starts_with('"')) {
            pos = 1;
            auto quotedName = readEscaped(line, pos, '"');
            if (!quotedName) {
                continue;
            }
            name = std::move(*quotedName);
        } else {
            continue;
        }
        if (pos >= line.size() || line[pos] != '=') {
            continue;
        }
        std::string data(line.substr(pos + 1));
        // Hex data run on over the next lines after a trailing backslash.
        if (data.starts_with("hex")) {
            // Takes the following lines out of the outer loop by moving i: "hex:01,\" and "  02"
            // join to "hex:01,02". This comes before the key test so that the run-on lines of a
            // dropped value are not read as lines of their own.
            while (data.ends_with('\\') && i + 1 < lines.size()) {
                data.pop_back();
                data += trimmedLeft(lines[++i]);
            }
        }
        if (!key) {
            continue;
        }
        // Data that cannot be read leaves the value unset, and parsing goes on with the next line.
        if (auto value = readData(data)) {
            keys_.set(*key, name, std::move(*value));  // a later duplicate replaces it
        }
    }
}

std::string WineRegistry::viewedKey(std::string_view keyPath) const {
    // The prefixes below are compared byte for byte, so the match relies on keyName giving the
    // path in their upper-case form.
    const std::string key = RegistryKeys::keyName(keyPath);
    static const std::string software = "SOFTWARE\\";
    static const std::string wow = "SOFTWARE\\WOW6432NODE\\";
    // SOFTWARE itself and keys outside it stay as they are. The added backslash lets the
    // Wow6432Node key match the prefix as its subkeys do, so it is not redirected into itself,
    // while a longer name such as WOW6432NODEX does not match.
    if (!win64_ || key.size() <= software.size() ||
        key.compare(0, software.size(), software) != 0 ||
        (key + '\\').compare(0, wow.size(), wow) == 0) {
        return key;
    }
    // SOFTWARE\ACME becomes SOFTWARE\WOW6432NODE\ACME if that key is stored. The choice is made
    // for the whole key: a value lacking there is not then sought in the plain key.
    const std::string redirected = wow + key.substr(software.size());
    return keys_.holds(redirected) ? redirected : key;
}

bool WineRegistry::keyExists(std::string_view keyPath) const {
    return keys_.holds(viewedKey(keyPath));
}

std::optional<RegistryValue> WineRegistry::value(std::string_view keyPath,
                                                 std::string_view valueName) const {
    return keys_.value(viewedKey(keyPath), valueName);
}

}  // namespace velkaro::platform
