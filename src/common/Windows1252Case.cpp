#include "common/Windows1252Case.h"

#include <array>

namespace velkaro {

namespace {

// Each byte's upper-case byte; the lower-case table is its inverse.
constexpr std::array<unsigned char, 256> upperTable = [] {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const bool asciiLower = b >= 'a' && b <= 'z';
        const bool accentedLower = b >= 0xE0 && b <= 0xFE && b != 0xF7;  // ÷ is no letter
        table[b] = static_cast<unsigned char>(asciiLower || accentedLower ? b - 0x20 : b);
    }
    table[0x9A] = 0x8A;  // š Š
    table[0x9C] = 0x8C;  // œ Œ
    table[0x9E] = 0x8E;  // ž Ž
    table[0xFF] = 0x9F;  // ÿ Ÿ
    return table;
}();

constexpr std::array<unsigned char, 256> lowerTable = [] {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        table[b] = static_cast<unsigned char>(b);
    }
    for (int b = 0; b < 256; ++b) {
        if (upperTable[b] != b) {
            table[upperTable[b]] = static_cast<unsigned char>(b);
        }
    }
    return table;
}();

}  // namespace

char windows1252Upper(char c) {
    return static_cast<char>(upperTable[static_cast<unsigned char>(c)]);
}

char windows1252Lower(char c) {
    return static_cast<char>(lowerTable[static_cast<unsigned char>(c)]);
}

}  // namespace velkaro
