/*
 * Turns signed decimal degrees into a hemisphere letter, whole degrees and decimal minutes, and
 * joins such parts into a caption. Both number texts go through PlainDecimalText, so a tiny value
 * does not reach the narrow minutes field in exponent form.
 */
#include "navdata/PositionTexts.h"

#include <cmath>
#include <cstdlib>

#include "common/NumberForms.h"
#include "common/TextForms.h"

namespace velkaro {

namespace {

DegreesMinutes split(double degrees, const char* positive, const char* negative) {
    DegreesMinutes out;
    out.Hemisphere = degrees < 0 ? negative : positive;
    // The sign lives only in the hemisphere letter, so both numbers come from the magnitude: a
    // latitude of -33.25 gives S, 33 and 15.
    const double magnitude = std::fabs(degrees);
    const double whole = TruncateNumber(magnitude);
    out.Degrees = PlainDecimalText(whole);
    out.Minutes = PlainDecimalText((magnitude - whole) * 60);
    return out;
}

}  // namespace

DegreesMinutes SplitLatitude(double degrees) {
    return split(degrees, "N", "S");
}
DegreesMinutes SplitLongitude(double degrees) {
    return split(degrees, "E", "W");
}

std::string PlainDecimalText(double value) {
    std::string text = LTrim(SignedNumberText(value));
    const std::size_t e = text.find("E-");
    if (e == std::string::npos) {
        return text;
    }
    // Mantissa d.ddd and a negative power: the first digit moves power - 1 places past the point.
    const bool negative = text[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    const int power = std::atoi(text.c_str() + e + 2);
    // For 1.5E-05 the digits are 15 and the power 5, so four zeros go in front: .000015. The power
    // must be at least 1.
    return (negative ? "-." : ".") + std::string(static_cast<std::size_t>(power - 1), '0') + digits;
}

std::string PositionCaption(const DegreesMinutes& position, std::string_view word) {
    return position.Hemisphere + position.Degrees + " " + position.Minutes.str() +
           std::string(word);
}

}  // namespace velkaro
