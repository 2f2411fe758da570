#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How the program reads numbers from texts and writes them. Number texts use the point as
// decimal separator whatever the locale.
namespace velkaro {

// Skips blanks anywhere, reads a sign, digits, a point with digits and an exponent, and stops
// at the first other character; 0 when nothing is read. Never fails: "- 118" gives -118.
double LenientNumber(std::string_view text);

// The text, blanks around it aside, must be a sign, digits with at most one point and an
// exponent, or a lone point, which is 0; otherwise fails with VbError(err::TypeMismatch). An
// empty text fails.
double StrictNumber(std::string_view text);

// True exactly when StrictNumber succeeds.
bool IsNumberText(std::string_view text);

// IsNumberText with at least one digit among the characters: a lone point (blanks aside), which
// reads as 0, is not taken. For texts in which such a point is damage, not a 0.
bool IsNumberTextWithDigit(std::string_view text);

// " " when not negative, else "-", then the shortest decimal text of at most 15 significant
// digits, no zero before the point, no trailing zeros: 0.5 gives " .5", 0 gives " 0".
std::string SignedNumberText(double value);

// The same digits without the sign blank and with a zero before the point: 0.5 gives "0.5".
std::string NumberText(double value);
std::string NumberText(long long value);
inline std::string NumberText(int value) {
    return NumberText(static_cast<long long>(value));
}
inline std::string NumberText(std::int16_t value) {
    return NumberText(static_cast<long long>(value));
}

// Format with a "#" mask such as "###.######" or "\-###.######": rounded to the mask's
// decimals, every whole digit but none for a whole part of 0, the point always, trailing
// zeros dropped, "-" before a negative value, a backslash makes the next character literal.
std::string MaskFormat(double value, std::string_view mask);

double TruncateNumber(double value);             // toward zero
double FloorNumber(double value);                // largest whole number not above
double RoundNumber(double value, int decimals);  // to n decimals

// The nearest 16-bit whole number, a half to the even one; fails with
// VbError(err::Overflow) outside -32768..32767.
std::int16_t ToInteger16(double value);
// 16-bit arithmetic: fails with VbError(err::Overflow) when the result leaves the range.
std::int16_t AddInteger16(std::int16_t a, std::int16_t b);
std::int16_t SubtractInteger16(std::int16_t a, std::int16_t b);
// The nearest 32-bit whole number, a half to the even one; fails with Overflow outside.
std::int32_t ToInteger32(double value);

}  // namespace velkaro
