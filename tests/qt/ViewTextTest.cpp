#include <gtest/gtest.h>

#include "toolkit/qt/ViewLook.h"

namespace velkaro::toolkit::qt::test {
namespace {

// The model's texts are Windows-1252 bytes: the window shows "KSEA-CAFÉ.wsd" and "€" for them,
// and what the user types goes back in those bytes, "?" for a character they cannot hold.
TEST(ViewText, TheWindowShowsAndReturnsTheProgramsEightBitText) {
    EXPECT_EQ(viewText("KSEA-CAF\xc9.wsd"), QString::fromUtf8("KSEA-CAF\u00c9.wsd"));
    EXPECT_EQ(viewText("\x80 \x8a \x99"), QString::fromUtf8("\u20ac \u0160 \u2122"));
    EXPECT_EQ(modelText(QString::fromUtf8("CAF\u00c9 \u20ac")), "CAF\xc9 \x80");
    EXPECT_EQ(modelText(QString::fromUtf8("\u0141\u00f3d\u017a")),
              "?\xf3"
              "d?");
    EXPECT_EQ(modelText(QString::fromUtf8("\U0001F6EB")), "?");
}

}  // namespace
}  // namespace velkaro::toolkit::qt::test
