#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construction/AddARC.h"
#include "construction/FormFixture.h"

namespace velkaro::construction::testing {
namespace {

const char* Designer = "AddARC";
const char* Editor = "ModifyProcedure";
// Ends several of the transfer messages. The message for a radial above 360 writes "correct" with
// a small c and therefore spells out its own text.
const std::string Correct = "Please Correct.";

class AddARCTest : public ConstructionFormTest {
  protected:
    AddARCTest() {
        // Set before the form is shown, because the designer presets its East or West option from
        // this value as it opens.
        vars().DefaultMagVarSide = "W";
        app().show(Designer);
    }

    // What the search form's "A" hand-back of a navaid does.
    void HandBackNavaid(const char* label, const char* lat, const char* lon) {
        vars().ArcCenterLat = lat;
        vars().ArcCenterLong = lon;
        at(Designer, "ArcLabelText").setText(label);
        at(Designer, "Label4").setVisible(true);
        at(Designer, "ArcLabelText").setVisible(true);
        app().loaded<AddARC>(Designer)->TakeNavaidCentre();
    }

    void Fill(const char* start, const char* end, const char* radius, const char* variation) {
        const std::vector<std::pair<const char*, const char*>> boxes = {{"ArcStartText", start},
                                                                        {"ArcEndText", end},
                                                                        {"ArcRadiusText", radius},
                                                                        {"MagVarText", variation}};
        for (const auto& [box, text] : boxes) {
            // An empty text means the box is left alone, not typed into and cleared. This also
            // keeps the helper away from the variation box when that is hidden.
            if (*text) {
                type(Designer, box, text);
            }
        }
    }

    // Reads the records up to WaypointCount only; entries beyond it are not part of the procedure.
    // Names are padded to a fixed width, so they are trimmed to compare with the list's lines.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int i = 0; i < vars().WaypointCount; ++i) {
            names.push_back(Trim(vars().Waypoints[static_cast<std::size_t>(i)].Name.str()));
        }
        return names;
    }

    std::vector<std::string> ListLines() {
        std::vector<std::string> lines;
        auto& list = at(Editor, "WaypointList");
        for (int i = 0; i < list.ListCount(); ++i) {
            lines.push_back(list.List(i));
        }
        return lines;
    }

    // Takes off trailing blanks only, the ones that padding adds; a leading blank would still show
    // up as a difference.
    static std::string Trim(std::string text) {
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        return text;
    }
};

TEST_F(AddARCTest, WorkedArcAroundANavaid) {
    HandBackNavaid("ABC", "47", "-122");
    Fill("090", "180", "10", "0");
    click(Designer, "RightOption");
    click(Designer, "TransferCommand");
    EXPECT_TRUE(messages().empty());

    // A radius of 10 nautical miles is 10 / 60 = 0.166667 degrees of latitude, so the point due
    // south lies at 47 - 0.166667 = 46.833333. Seven points stand 15 degrees apart from 090 to
    // 180. The eighth is the inbound point: on the last radial at 8 miles, 47 - 8 / 60 =
    // 46.866667, two miles inside the arc.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"47.", "-121.75562"},        {"46.956863", "-121.764042"}, {"46.916667", "-121.788526"},
        {"46.882149", "-121.827388"}, {"46.855662", "-121.877975"}, {"46.839012", "-121.936845"},
        {"46.833333", "-122."},       {"46.866667", "-122."}};
    // Stops the test here on a wrong count, since the loop below reads eight records.
    ASSERT_EQ(vars().WaypointCount, 8);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const WaypointRecord& r = vars().Waypoints[i];
        EXPECT_EQ(Trim(r.Name.str()), "ABC" + std::to_string(i + 1));
        EXPECT_EQ(r.Lat, expected[i].first) << i;
        EXPECT_EQ(r.Lon, expected[i].second) << i;
        EXPECT_EQ(r.TypeCode, "0 ");
    }
    EXPECT_EQ(ListLines(), Names());
    // The counter stands at the number the next point would get, one past ABC8.
    EXPECT_EQ(vars().ArcCounter, 9);
    EXPECT_EQ(vars().DefaultMagVarSide, "W");
    EXPECT_FALSE(app().isLoaded(Designer));
}

TEST_F(AddARCTest, ArcsAppendAfterTheProcedureAndKeepListAndRecordsInStep) {
    // The procedure already has one waypoint, entered in the records and in the list alike, since
    // the arc is added to both separately.
    vars().WaypointCount = 1;
    vars().Waypoints[0].Name = "FIRST";
    at(Editor, "WaypointList").AddItem("FIRST");
    HandBackNavaid("LONGLABEL", "47", "-122");
    Fill("350", "10", "10", "5");
    click(Designer, "EastVarOption");
    click(Designer, "RightOption");
    click(Designer, "TransferCommand");
    // Three points on 355, 005 and 015 true, then the inbound point; the long names stand in
    // full in the list and cut in the records.
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"FIRST", "LONGLABEL1", "LONGLABEL2",
                                                     "LONGLABEL3", "LONGLABEL4"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"FIRST", "LONGLABEL1", "LONGLABEL2", "LONGLABEL3",
                                                 "LONGLABEL4"}));
    // The constructor set "W"; laying the arc stores the side chosen in the form as the new
    // preset.
    EXPECT_EQ(vars().DefaultMagVarSide, "E");
}

// Only a capital "W" selects West; a small one, an empty text and anything else in the table give
// East. The turn has no preset, so the person must choose it each time.
TEST_F(AddARCTest, VariationSideIsPresetFromTheLastOneUsed) {
    for (const auto& [side, west] : std::vector<std::pair<std::string, bool>>{
             {"W", true}, {"E", false}, {"w", false}, {"", false}}) {
        SCOPED_TRACE(side);
        // The preset is read while the form opens, so it has to be closed and shown again for each
        // value.
        app().unload(Designer);
        vars().DefaultMagVarSide = side;
        app().show(Designer);
        EXPECT_EQ(at(Designer, "WestVarOption").Value(), west);
        EXPECT_EQ(at(Designer, "EastVarOption").Value(), !west);
        EXPECT_FALSE(at(Designer, "RightOption").Value());
        EXPECT_FALSE(at(Designer, "LeftOption").Value());
        EXPECT_FALSE(at(Designer, "ArcLabelText").Visible());
        EXPECT_TRUE(hasFocus(Designer, "ArcStartText"));
    }
}

// Leaving a box checks it. A bad text brings its message, stays in the box and takes the focus
// back, and the form remains open although Exit was clicked. The upper limit of 360 is itself
// allowed, and negative numbers pass.
TEST_F(AddARCTest, LeaveChecks) {
    const std::string above360 = "This value must be less than or equal to 360.\r\n" +
                                 std::string(23, ' ') + "Please correct.";
    const std::string numbersOnly = "Enter only numbers please.";
    struct Case {
        const char* box;
        const char* text;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"ArcStartText", "361", {above360}},
        {"ArcEndText", "361", {above360}},
        {"ArcStartText", "360", {}},
        {"ArcEndText", "0", {}},
        {"ArcStartText", "-5", {}},
        {"ArcEndText", "-5", {}},
        {"ArcStartText", "1x", {numbersOnly}},
        {"ArcEndText", "1x", {numbersOnly}},
        {"ArcRadiusText", "x", {numbersOnly}},
        {"MagVarText", "2.5x", {numbersOnly}},
        {"MagVarText", "-2.5", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        app().unload(Designer);
        app().show(Designer);
        // Cleared for each case, so that the "1" checked further down can only come from this
        // case's own check.
        vars().Response = "";
        type(Designer, c.box, c.text);
        // Clicking Exit moves the focus out of the box, which sets off the check; with nothing to
        // object to, the same click closes the form.
        click(Designer, "ExitCommand");
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(app().isLoaded(Designer), !c.messages.empty());
        if (!c.messages.empty()) {
            EXPECT_TRUE(hasFocus(Designer, c.box));
            EXPECT_EQ(at(Designer, c.box).Text(), c.text);
        }
        // Response is examined only for texts that are no number; for a radial above 360 nothing
        // is asserted about it.
        if (c.messages == std::vector<std::string>{numbersOnly}) {
            EXPECT_EQ(vars().Response, "1");
        }
    }
}

// Each case breaks one condition and expects exactly one message. Equal radials give no arc to the
// left, yet to the right they ask for a full circle, which is how the case that does not fit comes
// to need 25 waypoints. For the negative span, -20 - 350 = -370, and even a full turn added leaves
// -10.
TEST_F(AddARCTest, TransferRefusesWhatCannotBeLaid) {
    struct Case {
        const char* name;
        bool navaid;
        const char* start;
        const char* end;
        const char* radius;
        const char* variation;
        const char* turn;
        std::vector<std::string> messages;
        const char* focus;
        // Set for one case only: with 177 waypoints present and room for 201, 24 places are left,
        // one fewer than that arc needs.
        int waypointsBefore = 0;
    };
    const std::vector<Case> cases = {
        {"no centre",
         false,
         "",
         "",
         "",
         "",
         "",
         {"You have not selected a centerpoint.\r\n" + std::string(19, ' ') + Correct},
         "ArcStartText"},
        {"box empty",
         true,
         "90",
         "",
         "10",
         "0",
         "RightOption",
         {"All input boxes are not filled out.\r\n" + std::string(11, ' ') + "Please Complete."},
         "ArcStartText"},
        {"variation zero? No",
         true,
         "90",
         "180",
         "10",
         "",
         "RightOption",
         {"Is the magnetic variation really zero?"},
         "MagVarText"},
        {"no turn",
         true,
         "90",
         "180",
         "10",
         "0",
         "",
         {"You have not selected a turn direction.\r\n" + std::string(18, ' ') + Correct},
         "MagVarText"},
        {"radius 0",
         true,
         "90",
         "180",
         "0",
         "0",
         "RightOption",
         {"The ARC radius must be more than 0.\r\n" + std::string(12, ' ') + Correct},
         "ArcRadiusText"},
        {"radius -5",
         true,
         "90",
         "180",
         "-5",
         "0",
         "RightOption",
         {"The ARC radius must be more than 0.\r\n" + std::string(12, ' ') + Correct},
         "ArcRadiusText"},
        {"radius 2 around a navaid",
         true,
         "90",
         "180",
         "2",
         "0",
         "RightOption",
         {"Around a navaid the ARC radius must be more than 2.\r\n" + std::string(20, ' ') +
          Correct},
         "ArcRadiusText"},
        {"equal radials left",
         true,
         "90",
         "90",
         "10",
         "0",
         "LeftOption",
         {"This ARC start, end and turn give no ARC.\r\n" + std::string(12, ' ') + Correct},
         "ArcStartText"},
        {"360 to 0 right",
         true,
         "360",
         "0",
         "10",
         "0",
         "RightOption",
         {"This ARC start, end and turn give no ARC.\r\n" + std::string(12, ' ') + Correct},
         "ArcStartText"},
        {"negative span",
         true,
         "-20",
         "350",
         "10",
         "0",
         "LeftOption",
         {"This ARC start, end and turn give no ARC.\r\n" + std::string(12, ' ') + Correct},
         "ArcStartText"},
        {"does not fit",
         true,
         "90",
         "90",
         "10",
         "0",
         "RightOption",
         {"This ARC needs 25 waypoints; the procedure has room for 24 more.\r\n" +
          std::string(20, ' ') + Correct},
         "TransferCommand",
         177},
        {"beyond a pole",
         true,
         "0",
         "90",
         "60",
         "0",
         "RightOption",
         {"This ARC would reach beyond a pole.\r\n" + std::string(10, ' ') + Correct},
         "ArcRadiusText"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app().unload(Designer);
        app().show(Designer);
        // Set after the form is shown and only as a count; the editor's list stays empty, which is
        // why the list is expected to hold 0 lines even in the case with 177.
        vars().WaypointCount = c.waypointsBefore;
        if (c.navaid) {
            // 60 nautical miles are one degree of latitude, so from 89.5 the arc would reach 90.5.
            // The other cases keep the centre at 47, far from the pole, so that this message
            // cannot get in their way.
            HandBackNavaid("ABC", c.name == std::string("beyond a pole") ? "89.5" : "47", "-122");
        }
        Fill(c.start, c.end, c.radius, c.variation);
        // The case without a turn leaves both options unset, as the form opens.
        if (*c.turn) {
            click(Designer, c.turn);
        }
        click(Designer, "TransferCommand");
        EXPECT_EQ(messages(), c.messages);
        EXPECT_TRUE(hasFocus(Designer, c.focus));
        // A refusal must change nothing: the count, the list and the typed variation are as
        // before, and the form stays open for another try.
        EXPECT_EQ(vars().WaypointCount, c.waypointsBefore);
        EXPECT_EQ(at(Editor, "WaypointList").ListCount(), 0);
        EXPECT_EQ(at(Designer, "MagVarText").Text(), c.variation);
        EXPECT_TRUE(app().isLoaded(Designer));
    }
}

TEST_F(AddARCTest, YesToZeroVariationLaysTheArcWithZero) {
    HandBackNavaid("ABC", "47", "-122");
    Fill("90", "180", "10", "");
    click(Designer, "RightOption");
    // The answer must be waiting before the click, because the question is asked and answered
    // while the transfer runs.
    presenter_.answers = {toolkit::mb::Yes};
    click(Designer, "TransferCommand");
    EXPECT_EQ(messages(), std::vector<std::string>{"Is the magnetic variation really zero?"});
    EXPECT_EQ(vars().WaypointCount, 8);
    // The seventh point, on the 180 radial, lies exactly south of the centre as in the worked arc.
    // Any variation other than zero would have moved its longitude off -122.
    EXPECT_EQ(vars().Waypoints[6].Lat, "46.833333");
    EXPECT_EQ(vars().Waypoints[6].Lon, "-122.");
}

// The other side of the limit: 176 waypoints and 25 new ones make 201, which is just the capacity.
// With 177 the same arc is refused.
TEST_F(AddARCTest, ArcThatFillsTheTableExactlyIsLaid) {
    vars().WaypointCount = 176;
    // The list gets as many lines as the count claims, so that its length can be compared with the
    // capacity afterwards.
    for (int i = 0; i < 176; ++i) {
        at(Editor, "WaypointList").AddItem("W");
    }
    HandBackNavaid("ABC", "47", "-122");
    Fill("90", "90", "10", "0");
    click(Designer, "RightOption");
    click(Designer, "TransferCommand");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(vars().WaypointCount, WaypointCapacity);
    EXPECT_EQ(at(Editor, "WaypointList").ListCount(), WaypointCapacity);
    // The last slot of the table. ABC1 went into index 176, so ABC25 is at 176 + 24 = 200, its
    // name padded to ten characters.
    EXPECT_EQ(vars().Waypoints[200].Name, "ABC25     ");
}

TEST_F(AddARCTest, TypedCentreNeedsNoVariationAndHasNoInboundPoint) {
    click(Designer, "LatLongCommand");
    EXPECT_TRUE(app().isShown("LatLongForm"));
    EXPECT_EQ(app().form(Designer).variable("NavaidCenter"), "True");  // until "Done"
    type("LatLongForm", "DLatCenterText", "47");
    type("LatLongForm", "MLatCenterText", "0");
    type("LatLongForm", "DLongCenterText", "122");
    click("LatLongForm", "WestOption");
    click("LatLongForm", "DoneCommand");
    EXPECT_FALSE(app().isLoaded("LatLongForm"));
    EXPECT_EQ(at(Designer, "ArcLabelText").Text(), "ARC");
    EXPECT_FALSE(at(Designer, "Frame2").Visible());
    EXPECT_EQ(app().form(Designer).variable("NavaidCenter"), "False");

    Fill("090", "180", "2", "");
    click(Designer, "TransferCommand");
    // The turn message cannot send the focus into the hidden variation box.
    EXPECT_EQ(messages(), std::vector<std::string>{"You have not selected a turn direction.\r\n" +
                                                   std::string(18, ' ') + Correct});
    EXPECT_TRUE(hasFocus(Designer, "RightOption"));
    click(Designer, "RightOption");
    click(Designer, "TransferCommand");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"ARC1", "ARC2", "ARC3", "ARC4", "ARC5", "ARC6", "ARC7"}));
    EXPECT_EQ(vars().DefaultMagVarSide, "W");
}

// The purpose "A" tells the search that its result is meant as an arc centre. The designer has to
// stay open beside the search, as it is the form that receives the label.
TEST_F(AddARCTest, SelectNavaidOpensTheSearchForAnArcCentre) {
    click(Designer, "Command1");
    EXPECT_EQ(vars().SearchPurpose, "A");
    EXPECT_TRUE(app().isShown("FindWaypointForm"));
    EXPECT_TRUE(app().isShown(Designer));
}

// The input is complete and would be laid if the editor were open. The message has to come before
// anything is written, and the attempt must not load the editor again. The designer stays open
// with what was entered.
TEST_F(AddARCTest, WithTheEditorClosedTheArcIsNotLaid) {
    app().unload(Editor);
    HandBackNavaid("ABC", "47", "-122");
    Fill("90", "180", "10", "0");
    click(Designer, "RightOption");
    click(Designer, "TransferCommand");
    EXPECT_EQ(
        messages(),
        std::vector<std::string>{
            "The Procedure Editor is no longer open; there is no procedure to add the ARC to."});
    EXPECT_FALSE(app().isLoaded(Editor));
    EXPECT_EQ(vars().WaypointCount, 0);
    EXPECT_TRUE(app().isLoaded(Designer));
}

}  // namespace
}  // namespace velkaro::construction::testing
