#include "common/NumberForms.h"

#include <gtest/gtest.h>

#include "support/ErrorNumber.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/VbError.h"

namespace velkaro {
namespace {

using testsupport::errorNumberOf;

// Expected values are compared exactly, not within a tolerance.
struct ReadCase {
    std::string text;
    double expected;
};

// Blanks are skipped even between digits, so "1 2" is 12, but a tab ends the reading and "\t5" is
// 0. An exponent without digits is dropped ("1e+" is 1), D starts no exponent, and a text without
// any leading number gives 0, not an error.
TEST(LenientNumber, ReadsWhatItCanAndIgnoresTheRest) {
    const std::vector<ReadCase> cases = {
        {"- 118", -118.0}, {"1 2", 12.0},    {"  47.5  ", 47.5}, {"+3", 3.0},
        {"12abc", 12.0},   {"1.2.3", 1.2},   {".5", 0.5},        {"1.", 1.0},
        {"2.5E3", 2500.0}, {"2.5e-1", 0.25}, {"1 E 2", 100.0},   {"1e", 1.0},
        {"1e+", 1.0},      {"7x1e5", 7.0},   {"", 0.0},          {"abc", 0.0},
        {".", 0.0},        {"-", 0.0},       {"--1", 0.0},       {"1e-999", 0.0},
        {"0e99999", 0.0},  {"1D2", 1.0},     {"\t5", 0.0},       {"-0.0000001", -1e-7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LenientNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(LenientNumber, TooLargeGivesLargestFiniteOfItsSign) {
    EXPECT_EQ(LenientNumber("1e999"), std::numeric_limits<double>::max());
    // This exponent has more digits than a 64-bit integer can hold, so it must not wrap round
    // while it is read.
    EXPECT_EQ(LenientNumber("-1e99999999999999999999999"), -std::numeric_limits<double>::max());
}

// Blanks are allowed around the number only. An exponent too small for a double gives 0 without an
// error, unlike one that is too large.
TEST(StrictNumber, AcceptsWellFormedNumbers) {
    const std::vector<ReadCase> cases = {
        {"0", 0.0},
        {" 47.5 ", 47.5},
        {"-118", -118.0},
        {"+3", 3.0},
        {"1.", 1.0},
        {".5", 0.5},
        {"-.25", -0.25},
        {"1e3", 1000.0},
        {"1.5E-2", 0.015},
        {"2e+2", 200.0},
        {"1e-999", 0.0},
        {"007", 7.0},
        // A lone point is 0, as the position masks write 0 and hand it on.
        {".", 0.0},
        {" . ", 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrictNumber(c.text), c.expected) << '"' << c.text << '"';
        EXPECT_TRUE(IsNumberText(c.text)) << '"' << c.text << '"';
    }
}

// A lone point passes as 0, but a point after a sign does not, and neither do blanks or tabs
// inside the text. IsNumberText() has to agree with StrictNumber() on each of these.
TEST(StrictNumber, RejectsMalformedTextsWithTypeMismatch) {
    const std::vector<std::string> texts = {
        "",    "   ",   "1.2.3", "abc", "1e",  "1e+", "--1", "+",    "..", "-.",  "1 2",
        "- 1", "12abc", "e5",    ".e5", "1D2", "\t1", "1,5", "0x10", "+.", ". .",
    };
    for (const auto& text : texts) {
        EXPECT_EQ(errorNumberOf([&] { StrictNumber(text); }), err::TypeMismatch)
            << '"' << text << '"';
        EXPECT_FALSE(IsNumberText(text)) << '"' << text << '"';
    }
}

// Where a lone point is damage, a number needs a digit; every other number text still passes.
TEST(IsNumberTextWithDigit, WantsADigitBesideTheNumberForm) {
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"16", true},  {" 1", true},  {"1 ", true},  {"1.", true},   {".5", true},  {"-1", true},
        {"1e2", true}, {". ", false}, {" .", false}, {".", false},   {"..", false}, {"  ", false},
        {"", false},   {"-.", false}, {"1x", false}, {" . ", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNumberTextWithDigit(c.text), c.taken) << '"' << c.text << '"';
    }
}

TEST(StrictNumber, TooLargeFailsWithOverflow) {
    EXPECT_EQ(errorNumberOf([] { StrictNumber("1e999"); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { StrictNumber("-2e308"); }), err::Overflow);
    // The text is well formed, yet the answer is no: IsNumberText() tells whether StrictNumber()
    // would succeed.
    EXPECT_FALSE(IsNumberText("1e999"));
    EXPECT_EQ(StrictNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

// The signed text keeps a place for the sign, a blank for zero and above, and drops the zero
// before the point; the plain text has neither habit.
struct TextCase {
    double value;
    std::string signedText;
    std::string plainText;
};

// Digits beyond the fifteenth are rounded away, so 0.1 + 0.2, which is stored as slightly more
// than 0.3, gives "0.3". 999999999999999.9 rounds up to a whole number of sixteen digits, one too
// many to write out, and so turns into "1E+15". On the small side the exponent form begins between
// 0.0001 and 0.00001, and exponents have at least two digits.
TEST(NumberText, ShortestTextOfFifteenSignificantDigits) {
    const std::vector<TextCase> cases = {
        {0.5, " .5", "0.5"},
        {0.0, " 0", "0"},
        {-0.0, " 0", "0"},
        {-0.25, "-.25", "-0.25"},
        {47.0, " 47", "47"},
        {-118.0, "-118", "-118"},
        {47.00000000000007, " 47.0000000000001", "47.0000000000001"},
        {1.0 / 3.0, " .333333333333333", "0.333333333333333"},
        {0.1 + 0.2, " .3", "0.3"},
        {123456789012345.0, " 123456789012345", "123456789012345"},
        {999999999999999.9, " 1E+15", "1E+15"},
        {1e20, " 1E+20", "1E+20"},
        {-1.5e100, "-1.5E+100", "-1.5E+100"},
        {0.0001, " .0001", "0.0001"},
        {0.00001, " 1E-05", "1E-05"},
        {1.5e-7, " 1.5E-07", "1.5E-07"},
        {-33.9466667, "-33.9466667", "-33.9466667"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SignedNumberText(c.value), c.signedText) << c.plainText;
        EXPECT_EQ(NumberText(c.value), c.plainText) << c.plainText;
    }
}

// Holds for values of up to fifteen significant digits, such as these; 1.0 / 3.0 would not come
// back exactly. The lenient reader also has to pass over the blank that stands for the sign.
TEST(NumberText, WritesTextsThatReadBack) {
    for (double value : {0.5, -0.25, 1e20, 1.5e-7, 47.4352775, -33.9466667}) {
        EXPECT_EQ(StrictNumber(NumberText(value)), value);
        EXPECT_EQ(LenientNumber(SignedNumberText(value)), value);
    }
}

TEST(NumberText, WholeNumberTypesGiveTheirDigits) {
    EXPECT_EQ(NumberText(0), "0");
    EXPECT_EQ(NumberText(-42), "-42");
    EXPECT_EQ(NumberText(std::int16_t{32767}), "32767");
    // Beyond 2 to the power 53, where a double can no longer hold each whole number: a detour
    // through double would end in 2.
    EXPECT_EQ(NumberText(-9007199254740993LL), "-9007199254740993");
}

TEST(NumberText, NonFiniteValuesHaveFixedForms) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NumberText(inf), "1.#INF");
    EXPECT_EQ(SignedNumberText(inf), " 1.#INF");
    EXPECT_EQ(SignedNumberText(-inf), "-1.#INF");
    EXPECT_EQ(NumberText(std::nan("")), "-1.#IND");
}

struct MaskCase {
    double value;
    std::string mask;
    std::string expected;
};

// The mask's places after the point set the rounding; those before it limit nothing. A # place
// shows no needless zero, so 47 keeps only its point and 0.4 under "###" gives an empty text,
// while a 0 place always shows a digit. Halves go away from zero: 0.0000005 becomes .000001. A
// backslash makes the next character literal, and the number's own sign comes before it, hence
// "--5.5".
TEST(MaskFormat, RoundsToTheMaskDecimalsAndDropsTrailingZeros) {
    const std::vector<MaskCase> cases = {
        {47.0, "##.######", "47."},
        {0.25, "###.######", ".25"},
        {47.5, "##.######", "47.5"},
        {-33.9466667, "###.######", "-33.946667"},
        {1234.5, "##.######", "1234.5"},  // every whole digit, whatever the mask's width
        {0.0, "###.######", "."},
        {-0.0000001, "###.######", "."},  // rounds to zero: no sign
        {0.0000005, "####.######", ".000001"},
        {-0.0000005, "####.######", "-.000001"},
        {0.0000004, "####.######", "."},
        {47.4352775, "##.######", "47.435278"},  // halves on the written digits
        {2.0000004999, "##.######", "2."},
        {9.9999996, "##.######", "10."},
        {-999.9999999, "####.######", "-1000."},
        {122.123456, "\\-###.######", "-122.123456"},
        {-5.5, "\\-###.######", "--5.5"},
        {7.25, "###.##\\N", "7.25N"},
        {3.14159, "#.##", "3.14"},
        {3.7, "###", "4"},
        {0.4, "###", ""},
        {0.5, "0.00", "0.50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaskFormat(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
    }
}

TEST(WholeParts, TruncateAndFloor) {
    struct Case {
        double value, truncated, floored;
    };
    const std::vector<Case> cases = {
        {2.7, 2.0, 2.0}, {-2.7, -2.0, -3.0}, {-2.0, -2.0, -2.0},
        {0.3, 0.0, 0.0}, {-0.3, -0.0, -1.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TruncateNumber(c.value), c.truncated) << c.value;
        EXPECT_EQ(FloorNumber(c.value), c.floored) << c.value;
    }
}

// The tie is judged on the decimal digits, not on the binary value. 2.675 is stored slightly below
// that figure, yet counts as a half and goes to the even 2.68; 1.005 goes to 1.0 because the digit
// before the 5 is an even 0. 2.51 is past the half and goes up.
TEST(RoundNumber, HalvesGoToTheEvenDigitOfTheWrittenValue) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    const std::vector<Case> cases = {
        {2.5, 0, 2.0},
        {3.5, 0, 4.0},
        {-2.5, 0, -2.0},
        {2.51, 0, 3.0},
        {0.125, 2, 0.12},
        {0.135, 2, 0.14},
        {2.675, 2, 2.68},
        {1.005, 2, 1.0},
        {47.43527751, 6, 47.435278},
        {-33.9466667, 6, -33.946667},
        {1.5, 3, 1.5},
        {99.95, 1, 100.0},
        {0.4, 0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundNumber(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    }
    EXPECT_EQ(errorNumberOf([] { RoundNumber(1.0, -1); }), err::InvalidProcedureCall);
}

// At the edges the even rule keeps values in range: -32768.5 is a half and goes to -32768, and
// 32766.5 goes down to 32766.
TEST(ToInteger16, NearestWithHalvesToEven) {
    struct Case {
        double value;
        std::int16_t expected;
    };
    const std::vector<Case> cases = {
        {2.5, 2},  {3.5, 4},         {-2.5, -2},       {-3.5, -4},         {2.4999, 2},
        {-0.5, 0}, {32766.5, 32766}, {32767.4, 32767}, {-32768.0, -32768}, {-32768.5, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToInteger16(c.value), c.expected) << c.value;
    }
}

// The range applies to the rounded result. 32767.5 is a half whose even neighbour is 32768, just
// outside, and -32768.51 rounds to -32769. NaN counts as overflow too.
TEST(ToInteger16, OutsideTheRangeFailsWithOverflow) {
    for (double value : {32767.5, 32768.0, -32768.51, -40000.0, 1e300, std::nan("")}) {
        EXPECT_EQ(errorNumberOf([&] { ToInteger16(value); }), err::Overflow) << value;
    }
}

TEST(Integer16Arithmetic, LeavingTheRangeFailsWithOverflow) {
    EXPECT_EQ(AddInteger16(32766, 1), 32767);
    EXPECT_EQ(SubtractInteger16(-32767, 1), -32768);
    EXPECT_EQ(AddInteger16(-5, 3), -2);
    EXPECT_EQ(errorNumberOf([] { AddInteger16(32767, 1); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { SubtractInteger16(-32768, 1); }), err::Overflow);
    // Taking away the lowest value gives 32768, one more than the type can hold.
    EXPECT_EQ(errorNumberOf([] { SubtractInteger16(0, -32768); }), err::Overflow);
}

// The same rules with wider limits: 2147483647.5 goes to the even 2147483648 and overflows, while
// -2147483648.5 goes to the even lowest value and fits. That lowest value is written as a
// subtraction because 2147483648 alone does not fit an int.
TEST(ToInteger32, NearestWithHalvesToEvenAndOverflowOutside) {
    EXPECT_EQ(ToInteger32(40000.5), 40000);
    EXPECT_EQ(ToInteger32(40001.5), 40002);
    EXPECT_EQ(ToInteger32(2147483647.4), 2147483647);
    EXPECT_EQ(ToInteger32(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(errorNumberOf([] { ToInteger32(2147483647.5); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { ToInteger32(-2147483649.0); }), err::Overflow);
}

}  // namespace
}  // namespace velkaro
