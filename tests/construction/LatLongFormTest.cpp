#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/NumberForms.h"
#include "construction/FormFixture.h"

namespace velkaro::construction::testing {
namespace {

const char* Centre = "LatLongForm";
const char* Designer = "AddARC";
// The whole message: here it has no second line asking for a correction, unlike the same refusal
// in the waypoint creator.
const std::string NumbersOnly = "Enter only numbers please.";

class LatLongFormTest : public ConstructionFormTest {
  protected:
    // The designer has to be open first, as its button is what brings up the centre form.
    LatLongFormTest() {
        app().show(Designer);
        click(Designer, "LatLongCommand");
    }

    // Loads the form afresh, so text and hemisphere choices from an earlier case do not carry
    // over.
    void Reopen() {
        app().unload(Centre);
        app().show(Centre);
    }

    void Fill(const char* latDeg, const char* latMin, const char* lonDeg, const char* lonMin) {
        const std::vector<std::pair<const char*, const char*>> boxes = {
            {"DLatCenterText", latDeg},
            {"MLatCenterText", latMin},
            {"DLongCenterText", lonDeg},
            {"MLongCenterText", lonMin}};
        for (const auto& [box, text] : boxes) {
            // An empty entry leaves its box unvisited, so its leave-check does not run. That
            // matters for the latitude minutes, which are refused when left empty; cases that
            // visit that box and expect no message give it a number.
            if (*text) {
                type(Centre, box, text);
            }
        }
    }
};

TEST_F(LatLongFormTest, OpensEmptyNorthEastWithFocusInLatitudeDegrees) {
    EXPECT_EQ(app().form(Centre).Caption(), "Lat/Long Centerpoint");
    EXPECT_TRUE(hasFocus(Centre, "DLatCenterText"));
    EXPECT_TRUE(at(Centre, "NorthOption").Value());
    EXPECT_TRUE(at(Centre, "EastOption").Value());
}

TEST_F(LatLongFormTest, DoneWritesTheCentreAsDecimalDegreeText) {
    struct Case {
        const char *latDeg, *latMin, *lonDeg, *lonMin;
        bool south, west;
        const char *lat, *lon;
    };
    const std::vector<Case> cases = {
        {"47", "30", "122", "15", false, true, "47.5", "-122.25"},
        {"10", "45", "5", "6", true, false, "-10.75", "5.1"},
        {"47", "0", "122", "", false, true, "47", "-122"},  // empty longitude minutes: 0
        {"", "0", "", "", false, false, "0", "0"},
        // A typed "-" and the South (West) option say the same: the sign is never doubled,
        // and the minutes lie on the same side as the degrees.
        {"-5", "30", "-8", "15", true, true, "-5.5", "-8.25"},
        {"-5", "30", "-8", "15", false, false, "-5.5", "-8.25"},
        {"-0", "30", "0", "15", false, true, "-0.5", "-0.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lat) + " " + c.lon);
        app().unload(Designer);
        app().show(Designer);
        click(Designer, "LatLongCommand");
        Reopen();
        Fill(c.latDeg, c.latMin, c.lonDeg, c.lonMin);
        if (c.south) {
            click(Centre, "SouthOption");
        }
        if (c.west) {
            click(Centre, "WestOption");
        }
        click(Centre, "DoneCommand");
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(vars().ArcCenterLat, c.lat);
        EXPECT_EQ(vars().ArcCenterLong, c.lon);
        EXPECT_FALSE(app().isLoaded(Centre));
        EXPECT_EQ(at(Designer, "ArcLabelText").Text(), "ARC");
        EXPECT_TRUE(at(Designer, "ArcLabelText").Visible());
        EXPECT_TRUE(at(Designer, "Label4").Visible());
        EXPECT_FALSE(at(Designer, "Frame2").Visible());
    }
    EXPECT_EQ(LenientNumber("-122.25"), -122.25);
}

TEST_F(LatLongFormTest, LeaveChecks) {
    const auto pc = [](const std::string& first, int blanks) {
        return first + "\r\n" + std::string(static_cast<std::size_t>(blanks), ' ') +
               "Please correct.";
    };
    struct Case {
        const char *latDeg, *latMin, *lonDeg, *lonMin;
        const char* box;  // the box left last
        std::vector<std::string> messages;
    };
    const std::string lat90 = pc("Latitude degrees is 90. Minutes must be zero.", 25);
    const std::string lon180 = pc("Longitude degrees is 180. Minutes must be zero.", 25);
    const std::string below60 = pc("Minutes must be less than 60.", 12);
    // The limits themselves are allowed: 90 and 180 degrees pass, but only with zero minutes, so
    // 90 with 0.5 is refused. Minutes must stay under 60, so 59.99 passes and 60 does not. Empty
    // minutes are refused for latitude and accepted for longitude.
    const std::vector<Case> cases = {
        {"", "", "", "", "DLatCenterText", {}},
        {"90", "", "", "", "DLatCenterText", {}},
        {"91",
         "",
         "",
         "",
         "DLatCenterText",
         {pc("There are no Latitude values greater than 90.", 23)}},
        {"x", "", "", "", "DLatCenterText", {NumbersOnly}},
        {"-5", "", "", "", "DLatCenterText", {}},
        {"",
         "",
         "181",
         "",
         "DLongCenterText",
         {pc("There are no Longitude values greater than 180.", 23)}},
        {"", "", "180", "", "DLongCenterText", {}},
        {"", "", "", "", "MLatCenterText", {NumbersOnly}},  // empty latitude minutes refused
        {"", "", "", "", "MLongCenterText", {}},
        {"90", "0", "", "", "MLatCenterText", {}},
        {"90", "0.5", "", "", "MLatCenterText", {lat90}},
        {"", "", "180", "1", "MLongCenterText", {lon180}},
        {"", "59.99", "", "", "MLatCenterText", {}},
        {"", "60", "", "", "MLatCenterText", {below60}},
        {"", "", "", "60", "MLongCenterText", {below60}},
        {"", "", "", "1x", "MLongCenterText", {NumbersOnly}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.latDeg + "|" + c.latMin + "|" + c.lonDeg + "|" +
                     c.lonMin);
        Reopen();
        Fill(c.latDeg, c.latMin, c.lonDeg, c.lonMin);
        // After filling, the focus is in the last box typed into, or in the latitude degrees if
        // nothing was typed. It is moved only when the box under test is a different one.
        if (!at(Centre, c.box).hasFocus()) {
            user().focus(at(Centre, c.box));
        }
        // This click takes the focus out of the box, which triggers the check. If the check
        // passes, the click goes through and closes the form.
        click(Centre, "OopsCommand");
        EXPECT_EQ(messages(), c.messages);
        // A refusal keeps the focus in the box, so the click on Oops does not run.
        EXPECT_EQ(app().isLoaded(Centre), !c.messages.empty());
        if (!c.messages.empty()) {
            EXPECT_TRUE(hasFocus(Centre, c.box));
        }
    }
}

// Done looks at the text again before it stores anything, so a bad entry in the last box leaves
// both the shared centre and the designer unchanged.
TEST_F(LatLongFormTest, DoneRefusesTextThatIsNotANumber) {
    at(Centre, "MLongCenterText").setText("1x");  // a box whose check never ran
    click(Centre, "DoneCommand");
    EXPECT_EQ(messages(), std::vector<std::string>{NumbersOnly});
    EXPECT_TRUE(hasFocus(Centre, "MLongCenterText"));
    EXPECT_EQ(vars().ArcCenterLat, "");
    EXPECT_EQ(at(Designer, "ArcLabelText").Text(), "");
}

TEST_F(LatLongFormTest, OopsLeavesTheDesignerAsItWas) {
    Fill("47", "30", "", "");
    click(Centre, "OopsCommand");
    EXPECT_FALSE(app().isLoaded(Centre));
    EXPECT_EQ(vars().ArcCenterLat, "");
    EXPECT_EQ(at(Designer, "ArcLabelText").Text(), "");
    EXPECT_TRUE(at(Designer, "Frame2").Visible());
    EXPECT_EQ(app().form(Designer).variable("NavaidCenter"), "True");
}

// The centre is still stored in the shared variables when there is no designer to update: 47 and
// 30 / 60 give 47.5. The form then closes as usual.
TEST_F(LatLongFormTest, DoneAfterTheDesignerClosedDoesNotOpenItAgain) {
    app().unload(Designer);
    Fill("47", "30", "122", "");
    click(Centre, "DoneCommand");
    EXPECT_EQ(vars().ArcCenterLat, "47.5");
    EXPECT_FALSE(app().isLoaded(Designer));
    EXPECT_FALSE(app().isLoaded(Centre));
}

TEST_F(LatLongFormTest, DoneIntoALaterDesignerMakesItATypedCentre) {
    // The centre form stays open through this, so Done meets a designer other than the one that
    // opened it. It has to switch that designer to a typed centre itself, since the Lat/Long
    // button was never clicked there.
    app().unload(Designer);
    app().show(Designer);  // a fresh designer, expecting a navaid
    Fill("47", "0", "122", "");
    click(Centre, "DoneCommand");
    EXPECT_EQ(app().form(Designer).variable("NavaidCenter"), "False");
}

}  // namespace
}  // namespace velkaro::construction::testing
