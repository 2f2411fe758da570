/*
 * Checks the text functions that count characters from 1: trimming, change of case, substrings and
 * searching. Lengths or starts that reach past the end give less text or none, while starts below
 * 1 and negative lengths raise InvalidProcedureCall, with one exception for Mid().
 */
#include "common/TextForms.h"

#include <gtest/gtest.h>

#include "support/ErrorNumber.h"

#include <string>
#include <vector>

#include "common/VbError.h"

namespace velkaro {
namespace {

using testsupport::errorNumberOf;

// Only the blank character is taken off. A tab stays and also shields the blanks behind it, as in
// "\tX \t".
TEST(Trimming, RemovesBlanksOnly) {
    struct Case {
        std::string text, both, leading, trailing;
    };
    const std::vector<Case> cases = {
        {"  KSEA  ", "KSEA", "KSEA  ", "  KSEA"},
        {"A B", "A B", "A B", "A B"},
        {"\tX \t", "\tX \t", "\tX \t", "\tX \t"},
        {" \tX\t ", "\tX\t", "\tX\t ", " \tX\t"},
        {"    ", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trim(c.text), c.both) << '"' << c.text << '"';
        EXPECT_EQ(LTrim(c.text), c.leading) << '"' << c.text << '"';
        EXPECT_EQ(RTrim(c.text), c.trailing) << '"' << c.text << '"';
    }
}

TEST(Casing, ChangesTheLettersOfTheProgramsText) {
    // In the accented pairs below, the two cases lie at different distances (E9 and C9, 9C and 8C,
    // FF and 9F), so adding or taking away a fixed 32 would not do.
    EXPECT_EQ(UCase("ksea rwy16L-2"), "KSEA RWY16L-2");
    EXPECT_EQ(LCase("KSEA RWY16L-2"), "ksea rwy16l-2");
    // "café œ ÿ ß÷" and "CAFÉ Œ Ÿ ß÷": ß has no upper case in the code page, ÷ is no letter.
    EXPECT_EQ(UCase("caf\xE9 \x9C \xFF \xDF\xF7"), "CAF\xC9 \x8C \x9F \xDF\xF7");
    EXPECT_EQ(LCase("CAF\xC9 \x8C \x9F \xDF\xF7"), "caf\xE9 \x9C \xFF \xDF\xF7");
}

TEST(Substrings, GiveWhatThereIs) {
    struct Case {
        std::string text;
        long long start, length;
        std::string expected;
    };
    // A length of -1 asks for the rest of the text, as leaving the length out does: from 3,
    // "ABCDEF" gives "CDEF". A start past the end gives an empty text.
    const std::vector<Case> cases = {
        {"ABCDEF", 2, 3, "BCD"},   {"ABCDEF", 4, 10, "DEF"}, {"ABCDEF", 1, 0, ""},
        {"ABCDEF", 6, 1, "F"},     {"ABCDEF", 7, 1, ""},     {"ABCDEF", 100, 5, ""},
        {"ABCDEF", 3, -1, "CDEF"}, {"", 1, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mid(c.text, c.start, c.length), c.expected)
            << c.text << ' ' << c.start << ' ' << c.length;
    }
    EXPECT_EQ(Mid("ABCDEF", 5), "EF");
    EXPECT_EQ(Left("ABCDEF", 2), "AB");
    EXPECT_EQ(Left("ABC", 9), "ABC");
    EXPECT_EQ(Left("ABC", 0), "");
    EXPECT_EQ(Right("ABCDEF", 2), "EF");
    EXPECT_EQ(Right("ABC", 9), "ABC");
    EXPECT_EQ(Right("ABC", 0), "");
}

TEST(Substrings, BadStartOrLengthFails) {
    EXPECT_EQ(errorNumberOf([] { Mid("ABC", 0, 1); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { Mid("ABC", -3); }), err::InvalidProcedureCall);
    // -2 fails where -1 is accepted; Left() and Right() below refuse -1 as well.
    EXPECT_EQ(errorNumberOf([] { Mid("ABC", 1, -2); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { Left("ABC", -1); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { Right("ABC", -1); }), err::InvalidProcedureCall);
}

// The position counts from the beginning of the text, not from the start of the search: the comma
// found from 3 in "A,B,C" is at 4. Case matters. An empty text is found at the start itself, as
// far as one place past the end: at 4 in "abc", but no longer at 5.
TEST(InStr, GivesOneBasedPositionOrZero) {
    struct Case {
        std::string text, what;
        long long start, expected;
    };
    const std::vector<Case> cases = {
        {"KSEA,16L", ",", 1, 5}, {"A,B,C", ",", 3, 4},   {"A,B,C", ",", 5, 0}, {"abc", "B", 1, 0},
        {"abc", "abcd", 1, 0},   {"abcabc", "bc", 3, 5}, {"abc", "", 1, 1},    {"abc", "", 3, 3},
        {"abc", "", 4, 4},       {"abc", "", 5, 0},      {"", "", 1, 1},       {"", "a", 1, 0},
        {"abc", "c", 99, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InStr(c.text, c.what, c.start), c.expected)
            << '"' << c.text << "\" \"" << c.what << "\" " << c.start;
    }
    EXPECT_EQ(errorNumberOf([] { InStr("abc", "a", 0); }), err::InvalidProcedureCall);
}

}  // namespace
}  // namespace velkaro
