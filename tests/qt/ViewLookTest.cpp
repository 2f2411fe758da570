/*
 * Checks with fixed inputs how design units become pixels and how captions are broken into lines
 * or escaped for display.
 */
#include <QFontMetrics>

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "toolkit/qt/ViewLook.h"

namespace velkaro::toolkit::qt::test {
namespace {

TEST(ViewLook, TwipsBecomePixelsAtFifteenToOne) {
    // Fifteen twips make a pixel, so 120, 1500 and 2400 give 8, 100 and 160, while a height of 7
    // is under half a pixel and becomes 0.
    EXPECT_EQ(pixelRect({120, 1500, 2400, 7}), QRect(8, 100, 160, 0));
    EXPECT_EQ(pixels(8), 1);  // rounded to the nearest pixel
}

TEST(ViewLook, CaptionsDesignedToWrapBreakAtTheirRunsOfBlanks) {
    const struct {
        const char* caption;
        const char* lines;
    } cases[] = {
        {"   Clear All    Input Boxes", "   Clear All\nInput Boxes"},
        {" Upper      Altitude", " Upper\nAltitude"},
        {"      Altitude", "      Altitude"},  // leading blanks stay on their line
        {"Type in ICAO    to search", "Type in ICAO\nto search"},
        {"Find Fix", "Find Fix"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(designedLines(c.caption), QString(c.lines)) << c.caption;
    }
}

TEST(ViewLook, ACaptionTooWideForItsButtonWrapsAtBlanks) {
    qtApplication();
    const QFontMetrics metrics(viewFont({}));
    const QString caption = "Create a New DP (SID)";
    // One pixel more than the first line needs: "Create a New" fits, but adding " DP" does not, so
    // the break falls at that blank. A width of 1000 holds the whole caption and leaves it
    // unbroken.
    const int room = metrics.horizontalAdvance("Create a New") + 1;
    EXPECT_EQ(wrappedCaption(caption, metrics, room), "Create a New\nDP (SID)");
    EXPECT_EQ(wrappedCaption(caption, metrics, 1000), caption);
    EXPECT_EQ(literalCaption("At or Above & At or Below"), "At or Above && At or Below");
}

}  // namespace
}  // namespace velkaro::toolkit::qt::test
