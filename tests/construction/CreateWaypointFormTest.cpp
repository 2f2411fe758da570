#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construction/FormFixture.h"

namespace velkaro::construction::testing {
namespace {

const char* Creator = "CreateWaypointForm";
const char* Editor = "ModifyProcedure";

class CreateWaypointFormTest : public ConstructionFormTest {
  protected:
    // The base constructor has already shown the editor, so a transfer has somewhere to write.
    CreateWaypointFormTest() { app().show(Creator); }

    // What the search form's hand-back of a fix does to the creator.
    void HandBackFix(double lat, double lon) {
        vars().StartLat = lat;
        vars().StartLong = lon;
        // Transfer refuses to run while this flag is false, whatever the two coordinates hold.
        vars().StartPointSelected = true;
        at(Creator, "SelectedText").setCaption("Fix        Start Point Selected");
        for (const char* c :
             {"Label1", "Label2", "Label3", "NavaidCommand", "FixCommand", "RunwayCommand"}) {
            at(Creator, c).setEnabled(false);
        }
        at(Creator, "TrueCourseText").SetFocus();
    }

    void Fill(std::string_view course, std::string_view distance, std::string_view id) {
        type(Creator, "TrueCourseText", course);
        type(Creator, "DistText", distance);
        type(Creator, "WaypointIDText", id);
    }

    // Reads the editor back in a fixed order: name, latitude degrees and minutes, longitude
    // degrees and minutes, then the two hemispheres. Only one option of each pair is read, so S
    // means that North is off and E that West is off.
    std::vector<std::string> EditorBoxes() {
        std::vector<std::string> boxes;
        for (const char* c :
             {"FixNameText", "DDMLatText", "DMMLatText", "DDMLongText", "DMMLongText"}) {
            boxes.push_back(at(Editor, c).Text());
        }
        boxes.push_back(at(Editor, "NLatOption").Value() ? "N" : "S");
        boxes.push_back(at(Editor, "WLongOption").Value() ? "W" : "E");
        return boxes;
    }
};

TEST_F(CreateWaypointFormTest, OpensWithoutStartPointAndFocusOnGoBack) {
    EXPECT_FALSE(vars().StartPointSelected);
    EXPECT_EQ(app().form(Creator).Caption(), "Create a Waypoint");
    EXPECT_TRUE(hasFocus(Creator, "Command1"));
    EXPECT_EQ(at(Creator, "SelectedText").Caption(), "");
}

TEST_F(CreateWaypointFormTest, TransferProjectsFromTheStartIntoTheEditorBoxes) {
    struct Case {
        double lat, lon;
        const char* course;
        const char* distance;
        std::vector<std::string> boxes;
    };
    // A unit of distance is one minute of latitude. At 47 North, 10 units east are 10 / cos 47 =
    // 14.662792 minutes of longitude, so 122 degrees West becomes 121 degrees 45.337208. A
    // negative distance runs the course backwards, which is why -10 on 90 matches 10 on 270. Zero
    // minutes are written as a bare point.
    const std::vector<Case> cases = {
        {47, -122, "90", "10", {"ABC", "47", ".", "121", "45.337208", "N", "W"}},
        {47, -122, "90", "-10", {"ABC", "47", ".", "122", "14.662792", "N", "W"}},
        {47, -122, "270", "10", {"ABC", "47", ".", "122", "14.662792", "N", "W"}},
        {-33, 151, "225", "25", {"ABC", "33", "17.67767", "150", "38.88643", "S", "E"}},
        {-33, 151, "225", "0", {"ABC", "33", ".", "151", ".", "S", "E"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.course) + " " + c.distance);
        // A successful transfer closes the creator, so each pass has to open it again.
        app().show(Creator);
        // The start is handed over anew for each case because the transfer before it has changed
        // the sign of StartLong.
        HandBackFix(c.lat, c.lon);
        // The ID is typed in lower case and expected in capitals.
        Fill(c.course, c.distance, "abc");
        click(Creator, "TransferCommand");
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(EditorBoxes(), c.boxes);
        EXPECT_EQ(vars().StartLong, -c.lon);  // turned West positive in place
        EXPECT_FALSE(app().isLoaded(Creator));
    }
}

TEST_F(CreateWaypointFormTest, TransferChecksItsBoxesInOrder) {
    const std::string pc = "Please correct.";
    struct Case {
        const char* course;
        const char* distance;
        const char* id;
        bool startPicked;
        std::string message;
        const char* focus;  // nullptr: where it was
    };
    // Each of the first four rows gets one box further than the row before, so the next check in
    // line is the first to fail. The last row starts at 89 North and goes 120 minutes, or 2
    // degrees, north, which would end at 91.
    const std::vector<Case> cases = {
        {"", "", "", false, "You must type in a Ture Course.\r\n" + Pad(16, pc), "TrueCourseText"},
        {"90", "", "", false, "You must type in a Distance.\r\n" + Pad(10, pc), "DistText"},
        {"90", "10", "", false, "You must type in a Waypoint ID.\r\n" + Pad(12, pc),
         "WaypointIDText"},
        {"90", "10", "ab", false, "You must pick a starting point.\r\n" + Pad(12, pc), nullptr},
        // Beyond the North Pole: nothing is written.
        {"0", "120", "ab", true, "The new waypoint would lie beyond a pole.\r\n" + Pad(18, pc),
         "DistText"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        app().unload(Creator);
        app().show(Creator);
        if (c.startPicked) {
            HandBackFix(89, -122);
        }
        Fill(c.course, c.distance, c.id);
        // Focus starts on a button, so an expected text box can only have it because the refusal
        // put it there.
        at(Creator, "Command1").SetFocus();
        click(Creator, "TransferCommand");
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(hasFocus(Creator, c.focus ? c.focus : "TransferCommand"));
        EXPECT_EQ(EditorBoxes(), (std::vector<std::string>{"", "", "", "", "", "N", "W"}));
        // A refused transfer must not turn the longitude West positive, or a second try would
        // start from the wrong side of the globe. Rows without a start still see the initial 0.
        EXPECT_EQ(vars().StartLong, c.startPicked ? -122 : 0);
        EXPECT_TRUE(app().isLoaded(Creator));
    }
}

TEST_F(CreateWaypointFormTest, LeaveChecksRefuseNonNumbersAndCoursesAbove360) {
    const std::string numbersOnly = "Enter only numbers please.\r\n" + Pad(23, "Please correct.");
    const std::string above360 =
        "Magnetic course must be no more than 360.\r\n" + Pad(23, "Please correct.");
    struct Case {
        const char* box;
        const char* text;
        std::vector<std::string> messages;
    };
    // Only the upper limit of the course is checked, so -5 passes. Empty text passes here as well;
    // it is Transfer that insists on a value.
    const std::vector<Case> cases = {
        {"TrueCourseText", "360", {}},
        {"TrueCourseText", "-5", {}},
        {"TrueCourseText", "361", {above360}},
        {"TrueCourseText", "abc", {numbersOnly}},
        {"DistText", "-10", {}},
        {"DistText", "0", {}},
        {"DistText", "1x", {numbersOnly}},
        {"TrueCourseText", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        app().unload(Creator);
        app().show(Creator);
        type(Creator, c.box, c.text);
        // Clicking another box makes the focus leave the one under test, which is what runs its
        // check. A refusal keeps the focus where it was.
        click(Creator, "WaypointIDText");
        EXPECT_EQ(messages(), c.messages);
        EXPECT_TRUE(hasFocus(Creator, c.messages.empty() ? "WaypointIDText" : c.box));
        EXPECT_EQ(at(Creator, c.box).Text(), c.text);  // left as typed
    }
}

// Transfer tests the numbers itself instead of relying on the leave-checks, and does so before it
// changes StartLong or writes to the editor.
TEST_F(CreateWaypointFormTest, NonNumberReachingTransferIsRefused) {
    HandBackFix(47, -122);
    Fill("90", "10", "abc");
    at(Creator, "DistText").setText("1-");  // as if the leave-check never ran
    click(Creator, "TransferCommand");
    EXPECT_EQ(messages(), std::vector<std::string>{"Enter only numbers please.\r\n" +
                                                   Pad(23, "Please correct.")});
    EXPECT_TRUE(hasFocus(Creator, "DistText"));
    EXPECT_EQ(vars().StartLong, -122);
    EXPECT_EQ(at(Editor, "FixNameText").Text(), "");
}

TEST_F(CreateWaypointFormTest, StartPointButtonsClearTheEditorAndOpenTheSearch) {
    struct Case {
        const char* button;
        const char* purpose;
    };
    for (const auto& c :
         {Case{"NavaidCommand", "CN"}, Case{"FixCommand", "CF"}, Case{"RunwayCommand", "CAP"}}) {
        SCOPED_TRACE(c.button);
        // Closed first, so that finding the form shown afterwards proves this click opened it.
        app().unload("FindWaypointForm");
        // The counter runs on across the three buttons, so each pass compares with its own
        // starting value.
        const int before = editor().clearings;
        click(Creator, c.button);
        EXPECT_EQ(vars().SearchPurpose, c.purpose);
        EXPECT_EQ(editor().clearings, before + 1);
        EXPECT_TRUE(app().isShown("FindWaypointForm"));
        EXPECT_TRUE(app().isShown(Creator));
    }
}

TEST_F(CreateWaypointFormTest, GoBackClearsTheEditorAndCloses) {
    HandBackFix(47, -122);
    // Gives the clearing something to remove; the box would otherwise be empty whether or not Go
    // Back cleared it.
    at(Editor, "DDMLatText").setText("47");
    app().show("FindWaypointForm");
    click(Creator, "Command1");
    EXPECT_EQ(at(Editor, "DDMLatText").Text(), "");
    EXPECT_FALSE(app().isLoaded(Creator));
    EXPECT_TRUE(app().isShown("FindWaypointForm"));
    // Going back keeps the shared start longitude with its sign unchanged.
    EXPECT_EQ(vars().StartLong, -122);
}

TEST_F(CreateWaypointFormTest, WithTheEditorClosedNothingLoadsItAgain) {
    app().unload(Editor);
    click(Creator, "FixCommand");  // no clearing to do
    EXPECT_FALSE(app().isLoaded(Editor));
    HandBackFix(47, -122);
    Fill("90", "10", "abc");
    click(Creator, "TransferCommand");
    EXPECT_EQ(messages(), std::vector<std::string>{"The Procedure Editor is no longer open.\r\n" +
                                                   Pad(12, "Please correct.")});
    EXPECT_FALSE(app().isLoaded(Editor));
    // The creator stays open with its start point intact after this refusal, unlike after a
    // successful transfer.
    EXPECT_TRUE(app().isLoaded(Creator));
    EXPECT_EQ(vars().StartLong, -122);
    click(Creator, "Command1");
    EXPECT_FALSE(app().isLoaded(Editor));
    EXPECT_FALSE(app().isLoaded(Creator));
}

}  // namespace
}  // namespace velkaro::construction::testing
