// Properties of the number forms on arbitrary texts and doubles.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/NumberForms.h"
#include "common/VbError.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkDouble(double value) {
    if (!std::isfinite(value)) {
        return;
    }
    using namespace velkaro;
    // NumberText writes 15 significant digits that read back as the same value.
    const std::string text = NumberText(value);
    const double back = LenientNumber(text);
    // Near the largest double the 15-digit text rounds past it: it reads back leniently as the
    // largest double, while the strict reading rightly reports an overflow.
    if (std::fabs(value) < 1e308) {
        check(IsNumberText(text));
        check(back == StrictNumber(text));
    }
    check(std::fabs(back - value) <= std::fabs(value) * 1e-14 || std::fabs(back - value) < 1e-300);
    // The signed form is the same digits behind a sign place.
    const std::string signedText = SignedNumberText(value);
    check(!signedText.empty() && (signedText[0] == ' ' || signedText[0] == '-'));
    check(LenientNumber(signedText) == back);
    // A mask rounds to six decimals and keeps the value; the save's two position masks
    // write a number text; a value that rounds to 0 gives a lone "." (which the save writes
    // as "0").
    if (std::fabs(value) < 1e9) {
        for (const char* mask : {"####.######", "###.######"}) {
            const std::string masked = MaskFormat(value, mask);
            check(masked.find('.') != std::string::npos);
            check(IsNumberText(masked));
            check(masked != "." || std::fabs(value) < 5.000001e-7);
            check(std::fabs(LenientNumber(masked) - value) <=
                  5.000001e-7 + std::fabs(value) * 1e-15);
        }
        // A literal before the number: the sign still comes first.
        const std::string literal = MaskFormat(value, "\\-###.######");
        const bool negative = LenientNumber(MaskFormat(value, "###.######")) < 0;
        check(literal.size() >= 2 && literal[0] == '-' && (literal[1] == '-') == negative);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velkaro;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double lenient = LenientNumber(text);
    check(!std::isnan(lenient));
    bool strictOk = true;
    double strict = 0;
    try {
        strict = StrictNumber(text);
    } catch (const VbError& error) {
        check(error.number() == err::TypeMismatch || error.number() == err::Overflow);
        strictOk = false;
    }
    check(strictOk == IsNumberText(text));
    if (strictOk) {
        // A strict number has no blanks inside, so the lenient reading agrees with it.
        check(strict == lenient || std::isinf(lenient));
    }
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        checkDouble(value);
    }
    checkDouble(lenient);
    return 0;
}
