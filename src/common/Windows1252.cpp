#include "common/Windows1252.h"

#include <array>
#include <cstdio>

namespace velkaro {

namespace {

// Bytes 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr std::array<char16_t, 32> upperControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are the longest form needed, since no character of the code page lies above 0xFFFF.
// Byte 0x80 stands for 0x20AC and is written as E2 82 AC.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// One UTF-8 sequence starting at text[pos]: its character and length, or length 0 when the
// bytes there are no well-formed sequence (an overlong form, a surrogate, beyond U+10FFFF).
struct Decoded {
    char32_t code = 0;
    std::size_t length = 0;
};

// The lead byte fixes the length and gives the top bits. C0 and C1 are left out because they could
// only start overlong forms. The caller must pass a pos inside the text.
Decoded decodeAt(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return {};
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (pos + length > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Indexed by sequence length: the lowest code that needs that many bytes. E0 80 80 decodes to
    // 0, below 0x800, and is refused as overlong.
    constexpr std::array<char32_t, 5> smallest = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {};
    }
    return {code, length};
}

}  // namespace

char windows1252ByteOf(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return static_cast<char>(code);
    }
    // The unused bytes sit in the table under their own number, so 0x81 is found at index 1 and
    // comes back as 0x81.
    for (std::size_t i = 0; i < upperControls.size(); ++i) {
        if (upperControls[i] == code) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

char32_t unicodeOfWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return upperControls[byte - 0x80];
    }
    return byte;
}

namespace {

// UTF-8 to the program's text; standIn writes what goes in place of a character the code page
// cannot hold (its code) or of a byte that is no UTF-8 (no code).
template <typename StandIn>
std::string windows1252Of(std::string_view utf8, StandIn standIn) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            out += utf8[pos++];
            continue;
        }
        const Decoded decoded = decodeAt(utf8, pos);
        if (decoded.length == 0) {
            standIn(out, static_cast<unsigned char>(utf8[pos]), false);
            ++pos;
            continue;
        }
        const char byte = windows1252ByteOf(decoded.code);
        if (byte == '?') {
            standIn(out, decoded.code, true);
        } else {
            out += byte;
        }
        pos += decoded.length;
    }
    return out;
}

}  // namespace

std::string windows1252FromUtf8(std::string_view utf8) {
    return windows1252Of(utf8, [](std::string& out, char32_t, bool) { out += '?'; });
}

std::string windows1252SpelledOut(std::string_view utf8) {
    return windows1252Of(utf8, [](std::string& out, char32_t code, bool isCharacter) {
        char text[16];
        std::snprintf(text, sizeof text, isCharacter ? "<U+%04X>" : "<%02X>",
                      static_cast<unsigned>(code));
        out += text;
    });
}

std::string utf8FromWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        appendUtf8(out, unicodeOfWindows1252(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace velkaro
