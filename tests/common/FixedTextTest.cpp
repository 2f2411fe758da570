/*
 * Checks the fixed-width text type: what is assigned is cut or padded with blanks to exactly the
 * width given as template argument. The tests go from construction through reassignment to trimmed
 * reading and comparison, which all rest on that one rule.
 */
#include "common/FixedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkaro {
namespace {

TEST(FixedText, CutsLongerTextsAndPadsShorterOnes) {
    struct Case {
        std::string assigned, held;
    };
    const std::vector<Case> cases = {
        {"KSEA", "KSEA  "}, {"SEATTLE", "SEATTL"}, {"ABCDEF", "ABCDEF"},
        {"", "      "},     {" A ", " A    "},
    };
    for (const auto& c : cases) {
        // The width is 6, so "SEATTLE" loses its seventh character and "KSEA" gains two blanks.
        // Leading blanks count as text: " A " keeps its first one.
        const FixedText<6> field(c.assigned);
        EXPECT_EQ(field.view(), c.held) << '"' << c.assigned << '"';
        EXPECT_EQ(field.str().size(), 6u);
    }
}

TEST(FixedText, StartsBlankAndReassignsWhole) {
    FixedText<5> field;
    EXPECT_EQ(field, "     ");
    field = "ABCDEFG";
    EXPECT_EQ(field, "ABCDE");
    field = "XY";  // the old tail must not survive a shorter text
    EXPECT_EQ(field, "XY   ");
    EXPECT_EQ(FixedText<5>::width(), 5u);
}

TEST(FixedText, WithoutTrailingBlanksKeepsLeadingOnes) {
    EXPECT_EQ(FixedText<7>("  16L").withoutTrailingBlanks(), "  16L");
    EXPECT_EQ(FixedText<3>("A").withoutTrailingBlanks(), "A");
    EXPECT_EQ(FixedText<3>().withoutTrailingBlanks(), "");
}

TEST(FixedText, ComparesAllCharactersExactly) {
    EXPECT_EQ(FixedText<4>("AB"), FixedText<4>("AB  "));
    EXPECT_FALSE(FixedText<4>("AB") == FixedText<4>("ab"));
    // Against a plain string view the padding counts: the field holds "AB  ", which is not "AB".
    // Two fields compare equal because both are padded alike.
    EXPECT_FALSE(FixedText<4>("AB") == std::string_view("AB"));
    const std::string asText = FixedText<4>("AB");
    EXPECT_EQ(asText, "AB  ");
}

}  // namespace
}  // namespace velkaro
