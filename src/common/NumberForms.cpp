#include "common/NumberForms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "common/TextForms.h"
#include "common/VbError.h"

namespace velkaro {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number as read from a text, before it becomes a double: its digits with the point taken
// out and the power of ten that puts the point back.
struct ScannedNumber {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

// Exponents beyond this are far outside a double either way; capping them keeps the sums below
// from overflowing however many digits a text holds.
constexpr long long kExponentCap = 1'000'000'000'000LL;

// Reads optional exponent digits at text[pos...], capping the value.
long long readExponentDigits(std::string_view text, std::size_t& pos) {
    long long value = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        value = std::min(kExponentCap, value * 10 + (text[pos] - '0'));
        ++pos;
    }
    return value;
}

// Reads "[sign]digits[.digits][E[sign]digits]" from the start of text. An exponent marker that is
// not followed by digits is not read. Returns the position after what was read and whether any
// mantissa digit was seen.
struct ScanResult {
    ScannedNumber number;
    std::size_t end = 0;
    bool anyDigit = false;
};

ScanResult scanNumber(std::string_view text) {
    ScanResult result;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        result.number.negative = text[pos] == '-';
        ++pos;
    }
    while (pos < text.size() && isDigit(text[pos])) {
        result.number.digits += text[pos++];
        result.anyDigit = true;
    }
    long long fractionDigits = 0;
    if (pos < text.size() && text[pos] == '.') {
        std::size_t after = pos + 1;
        while (after < text.size() && isDigit(text[after])) {
            result.number.digits += text[after++];
            ++fractionDigits;
        }
        if (fractionDigits > 0 || result.anyDigit) {
            result.anyDigit = result.anyDigit || fractionDigits > 0;
            pos = after;
        }
    }
    result.end = pos;
    if (result.anyDigit && pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        std::size_t after = pos + 1;
        bool negativeExponent = false;
        if (after < text.size() && (text[after] == '+' || text[after] == '-')) {
            negativeExponent = text[after] == '-';
            ++after;
        }
        if (after < text.size() && isDigit(text[after])) {
            const long long exponent = readExponentDigits(text, after);
            result.number.exponent = negativeExponent ? -exponent : exponent;
            result.end = after;
        }
    }
    result.number.exponent -= std::min(kExponentCap, fractionDigits);
    return result;
}

enum class Range { Fits, TooLarge, TooSmall };

struct Converted {
    double value = 0.0;
    Range range = Range::Fits;
};

Converted toDouble(const ScannedNumber& number) {
    Converted out;
    const std::size_t firstSignificant = number.digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) {
        return out;  // all zeros (or none): plain 0, whatever the exponent
    }
    const std::string text =
        number.digits.substr(firstSignificant) + 'e' + std::to_string(number.exponent);
    double magnitude = 0.0;
    const std::from_chars_result result =
        std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        // The value is about 10^(exponent + significant digits): positive means too large.
        const long long order =
            number.exponent + static_cast<long long>(number.digits.size() - firstSignificant);
        out.range = order > 0 ? Range::TooLarge : Range::TooSmall;
        magnitude = out.range == Range::TooLarge ? std::numeric_limits<double>::max() : 0.0;
    }
    out.value = number.negative ? -magnitude : magnitude;
    return out;
}

std::optional<Converted> strictConvert(std::string_view text) {
    const std::string_view body = TrimmedView(text);
    // The position masks write a value that rounds to 0 as a lone point (whole-degree minutes,
    // the equator), and the program hands such texts to its own boxes: they read as 0.
    if (body == ".") {
        return Converted{};
    }
    const ScanResult scan = scanNumber(body);
    if (!scan.anyDigit || scan.end != body.size()) {
        return std::nullopt;
    }
    return toDouble(scan.number);
}

// A finite double as decimal digits: digits[0] is the leading digit, the value is
// 0.d1d2d3... * 10^pointPosition (so "47" has pointPosition 2, "0.05" has "5" and -1).
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int pointPosition = 0;
};

// The value rounded to 15 significant digits, trailing zeros dropped; zero gives no digits.
DecimalDigits significantDigits(double value) {
    DecimalDigits out;
    if (value == 0.0) {
        return out;  // negative zero too
    }
    out.negative = value < 0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            out.digits += c;
        }
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    out.pointPosition = exponent + 1;
    out.digits.erase(out.digits.find_last_not_of('0') + 1);
    return out;
}

std::string nonFiniteText(double value) {
    if (std::isnan(value)) {
        return "-1.#IND";
    }
    return value < 0 ? "-1.#INF" : "1.#INF";
}

// The unsigned digits of a 15-significant-digit number. Plain decimal notation is used from
// 0.0001 up to just below 1E+15: past that, plain digits would either need more than fifteen
// significant places or a long run of leading zeros, so "1E+20" and "1.5E-07" forms are used.
std::string unsignedNumberText(const DecimalDigits& d, bool zeroBeforePoint) {
    if (d.digits.empty()) {
        return "0";
    }
    const int exponent = d.pointPosition - 1;
    std::string out;
    if (exponent < -4 || exponent >= 15) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const std::string power = std::to_string(std::abs(exponent));
        if (power.size() < 2) {
            out += '0';
        }
        out += power;
        return out;
    }
    if (d.pointPosition <= 0) {
        if (zeroBeforePoint) {
            out += '0';
        }
        out += '.';
        out.append(static_cast<std::size_t>(-d.pointPosition), '0');
        out += d.digits;
        return out;
    }
    const auto whole = static_cast<std::size_t>(d.pointPosition);
    if (d.digits.size() <= whole) {
        out = d.digits;
        out.append(whole - d.digits.size(), '0');
        return out;
    }
    out.append(d.digits, 0, whole);
    out += '.';
    out.append(d.digits, whole);
    return out;
}

// A finite double as the shortest fixed-point text that reads back as the same double, split
// at the point. Rounding works on these digits, so a value written 47.4352775 rounds as that
// text suggests rather than as its slightly smaller binary neighbour would.
struct FixedDigits {
    bool negative = false;
    std::string whole;     // no leading zeros; empty for a whole part of 0
    std::string fraction;  // as many digits as the shortest text needs
};

FixedDigits shortestFixed(double value) {
    FixedDigits out;
    out.negative = std::signbit(value);
    // Up to 309 whole digits plus up to ~330 digits after the point.
    char buffer[800];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    out.whole = whole;
    if (point != std::string_view::npos) {
        out.fraction = text.substr(point + 1);
    }
    return out;
}

enum class HalfRule { AwayFromZero, ToEven };

// Cuts the fraction to `decimals` digits, rounding the dropped part by the rule given.
void roundFixed(FixedDigits& d, std::size_t decimals, HalfRule rule) {
    if (d.fraction.size() <= decimals) {
        return;
    }
    const char first = d.fraction[decimals];
    bool up = first > '5';
    if (first == '5') {
        const bool moreAfterHalf =
            d.fraction.find_first_not_of('0', decimals + 1) != std::string::npos;
        if (rule == HalfRule::AwayFromZero || moreAfterHalf) {
            up = true;
        } else {
            const char kept =
                decimals > 0 ? d.fraction[decimals - 1] : (d.whole.empty() ? '0' : d.whole.back());
            up = (kept - '0') % 2 == 1;
        }
    }
    d.fraction.resize(decimals);
    if (!up) {
        return;
    }
    for (std::size_t i = d.fraction.size(); i-- > 0;) {
        if (d.fraction[i] != '9') {
            ++d.fraction[i];
            return;
        }
        d.fraction[i] = '0';
    }
    for (std::size_t i = d.whole.size(); i-- > 0;) {
        if (d.whole[i] != '9') {
            ++d.whole[i];
            return;
        }
        d.whole[i] = '0';
    }
    d.whole.insert(d.whole.begin(), '1');
}

bool isZero(const FixedDigits& d) {
    return d.whole.find_first_not_of('0') == std::string::npos &&
           d.fraction.find_first_not_of('0') == std::string::npos;
}

// The nearest whole number, a half going to the even one.
double roundHalfEven(double value) {
    const double below = std::floor(value);
    const double rest = value - below;  // exact for every double
    if (rest < 0.5) {
        return below;
    }
    if (rest > 0.5) {
        return below + 1.0;
    }
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

template <typename Int>
Int toWhole(double value) {
    const double rounded = roundHalfEven(value);
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Int>::max()))) {
        throw VbError(err::Overflow, NumberText(value));
    }
    return static_cast<Int>(rounded);
}

std::int16_t checkedInteger16(int result) {
    if (result < std::numeric_limits<std::int16_t>::min() ||
        result > std::numeric_limits<std::int16_t>::max()) {
        throw VbError(err::Overflow, std::to_string(result));
    }
    return static_cast<std::int16_t>(result);
}

}  // namespace

// A value too large for a double reads as the largest finite double of its sign, so a stray
// "1E999" in a data file gives a huge but usable number rather than an infinity that would
// poison every sum it enters; a value too small reads as 0.
double LenientNumber(std::string_view text) {
    std::string packed;
    packed.reserve(text.size());
    for (char c : text) {
        if (c != ' ') {
            packed += c;
        }
    }
    const ScanResult scan = scanNumber(packed);
    if (!scan.anyDigit) {
        return 0.0;
    }
    return toDouble(scan.number).value;
}

// A well-formed text whose value is too large for a double fails with Overflow; one too small
// reads as 0.
double StrictNumber(std::string_view text) {
    const std::optional<Converted> converted = strictConvert(text);
    if (!converted) {
        throw VbError(err::TypeMismatch, '"' + std::string(text) + '"');
    }
    if (converted->range == Range::TooLarge) {
        throw VbError(err::Overflow, '"' + std::string(text) + '"');
    }
    return converted->value;
}

bool IsNumberText(std::string_view text) {
    try {
        StrictNumber(text);
        return true;
    } catch (const VbError&) {
        return false;
    }
}

bool IsNumberTextWithDigit(std::string_view text) {
    return IsNumberText(text) && std::ranges::any_of(text, isDigit);
}

std::string SignedNumberText(double value) {
    if (!std::isfinite(value)) {
        const std::string text = nonFiniteText(value);
        return text[0] == '-' ? text : ' ' + text;
    }
    const DecimalDigits d = significantDigits(value);
    return (d.negative ? '-' : ' ') + unsignedNumberText(d, false);
}

std::string NumberText(double value) {
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    const DecimalDigits d = significantDigits(value);
    std::string digits = unsignedNumberText(d, true);
    return d.negative ? '-' + digits : digits;
}

std::string NumberText(long long value) {
    return std::to_string(value);
}

// The mask is read as literal characters around one number: a backslash takes the next
// character as it stands, "#" and "0" are digit places ("0" ones are always written), the first
// "." is the point. Literals anywhere in the mask keep their order around the number, and the
// minus sign of a negative value comes first of all, as in "--33.946667" for "\-###.######".
// A value that rounds to zero shows no sign.
std::string MaskFormat(double value, std::string_view mask) {
    std::string before;
    std::string after;
    std::size_t wholeZeros = 0;
    std::size_t decimals = 0;
    std::size_t decimalZeros = 0;
    bool seenPlace = false;
    bool seenPoint = false;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        if (c == '#' || c == '0') {
            seenPlace = true;
            if (seenPoint) {
                ++decimals;
                if (c == '0') {
                    decimalZeros = decimals;
                }
            } else if (c == '0') {
                ++wholeZeros;
            }
            continue;
        }
        if (c == '.' && !seenPoint) {
            seenPlace = true;
            seenPoint = true;
            continue;
        }
        char literal = c;
        if (c == '\\') {
            if (i + 1 >= mask.size()) {
                continue;
            }
            literal = mask[++i];
        }
        (seenPlace ? after : before) += literal;
    }
    if (!std::isfinite(value)) {
        return before + nonFiniteText(value) + after;
    }

    FixedDigits d = shortestFixed(value);
    roundFixed(d, decimals, HalfRule::AwayFromZero);
    const std::size_t lastDigit = d.fraction.find_last_not_of('0');
    d.fraction.resize(std::max(decimalZeros, lastDigit == std::string::npos ? 0 : lastDigit + 1),
                      '0');

    std::string out;
    if (d.negative && !isZero(d)) {
        out += '-';
    }
    out += before;
    if (d.whole.size() < wholeZeros) {
        out.append(wholeZeros - d.whole.size(), '0');
    }
    out += d.whole;
    if (seenPoint) {
        out += '.';
        out += d.fraction;
    }
    out += after;
    return out;
}

double TruncateNumber(double value) {
    return std::trunc(value);
}

double FloorNumber(double value) {
    return std::floor(value);
}

// Halves go to the even digit, and the rounding is done on the value's shortest decimal text,
// so RoundNumber(2.675, 2) gives 2.68 although the double nearest 2.675 lies just below it.
// Negative decimals fail as an invalid argument.
double RoundNumber(double value, int decimals) {
    if (decimals < 0) {
        throw VbError(err::InvalidProcedureCall, "decimals " + std::to_string(decimals));
    }
    if (!std::isfinite(value)) {
        return value;
    }
    FixedDigits d = shortestFixed(value);
    roundFixed(d, static_cast<std::size_t>(decimals), HalfRule::ToEven);
    std::string text = (d.whole.empty() ? "0" : d.whole) + '.' + d.fraction + '0';
    double magnitude = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return d.negative ? -magnitude : magnitude;
}

std::int16_t ToInteger16(double value) {
    return toWhole<std::int16_t>(value);
}

std::int16_t AddInteger16(std::int16_t a, std::int16_t b) {
    return checkedInteger16(a + b);
}

std::int16_t SubtractInteger16(std::int16_t a, std::int16_t b) {
    return checkedInteger16(a - b);
}

std::int32_t ToInteger32(double value) {
    return toWhole<std::int32_t>(value);
}

}  // namespace velkaro
