/*
 * Exercises the moment a found waypoint is transferred, and checks what arrives in the procedure
 * editor, the waypoint creator and the arc designer. A test opens the receiving forms first, then
 * the search with a purpose code, types an identifier, picks a line if several match and
 * transfers. It then reads the boxes, the shared variables and the log of boxes the focus has
 * left. Receivers have to be open beforehand, because the transfer writes only to forms that are
 * already loaded.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navdata/FindWaypointTestSupport.h"

namespace velkaro::searchtest {
namespace {

using Lines = std::vector<std::string>;

// Loads one fix, one navaid and two runway ends of the same airport. The fix and navaid searches
// thus have a single hit that selects itself, while KSEA gives two lines and needs a pick.
class FindWaypointHandBackTest : public FindWaypointTest {
  protected:
    FindWaypointHandBackTest() {
        addFix("ALPHA", "-33.25", "151.5");
        addNavaid("SEA", "116.80", "47.435278", "-122.309722");
        addRunway("KSEA16L", "47.463869", "-122.307883", 429);
        addRunway("KSEA1", "47.5", "-122.3", -12);
    }
    void openEditor() {
        app().runEvent([&] { app().show("ModifyProcedure"); });
    }
    void openCreator() {
        app().runEvent([&] { app().show("CreateWaypointForm"); });
    }
    // The editor's position boxes and options after a hand-back.
    Lines position() {
        auto& e = editor();
        return {e["DDMLatText"].Text(),
                e["DMMLatText"].Text(),
                e["DDMLongText"].Text(),
                e["DMMLongText"].Text(),
                e["NLatOption"].Value() ? "N" : "S",
                e["ELongOption"].Value() ? "E" : "W"};
    }
};

TEST_F(FindWaypointHandBackTest, AFixGoesIntoTheEditorAndTheFocusWalksToTheAltitude) {
    openEditor();
    openSearch("F");
    searchFor("alpha");
    // Set beforehand so that the false below shows the transfer of a fix clearing it.
    vars().RunwaySelected = true;
    // Entries logged while the forms were opening would spoil the exact comparison below.
    leaveLog_.clear();
    transfer();
    EXPECT_EQ(editor()["FixNameText"].Text(), "ALPHA");
    // -33.25 splits into 33 degrees and 0.25 * 60 = 15 minutes, padded with blanks to nine
    // characters. The sign survives only in the South option.
    EXPECT_EQ(position(), (Lines{"33", "15       ", "151", "30       ", "S", "E"}));
    // Each box the walk leaves runs its check on the handed-back text.
    EXPECT_EQ(leaveLog_, (Lines{"DMMLatText=15       ", "DMMLongText=30       "}));
    // Alt1Text still holds the focus, so its leave handler has not run and it is absent from the
    // log.
    EXPECT_TRUE(editor()["Alt1Text"].hasFocus());
    EXPECT_FALSE(vars().RunwaySelected);
    EXPECT_FALSE(app().isLoaded("FindWaypointForm"));
}

TEST_F(FindWaypointHandBackTest, TheSearchBoxIsHandedOverAsItStandsAtTheTransfer) {
    openEditor();
    openSearch("F");
    searchFor("ALPHA");
    // Retyping after the search leaves the pick alone, and the name comes from the box at the
    // transfer. The lower case survives because only a search turns the box to capitals.
    program_.user().erase(search()["SearchText"]);
    program_.user().type(search()["SearchText"], "my wp");
    transfer();
    EXPECT_EQ(editor()["FixNameText"].Text(), "my wp");
}

TEST_F(FindWaypointHandBackTest, ANavaidBringsItsIdentifierAndFrequency) {
    openEditor();
    openSearch("N");
    searchFor("sea");
    transfer();
    EXPECT_EQ(editor()["NAVIDText"].Text(), "SEA");
    EXPECT_EQ(editor()["FreqText"].Text(), "116.80");
    EXPECT_EQ(editor()["FixNameText"].Text(), "");
    // The minutes are cut to nine characters, not rounded: 0.435278 * 60 is about 26.11668, yet
    // the box holds 26.116679.
    EXPECT_EQ(position(), (Lines{"47", "26.116679", "122", "18.583319", "N", "W"}));
    EXPECT_TRUE(editor()["Alt1Text"].hasFocus());
}

TEST_F(FindWaypointHandBackTest, AnAirportIsTheWholeIdentifierOrForAnApproachTheRunway) {
    struct Case {
        const char* kind;
        int line;
        const char* fixName;
        const char* altitude;
        bool runway;
    };
    for (const Case& c : {Case{"E", 0, "KSEA16L", "", false}, Case{"S", 1, "KSEA1  ", "", false},
                          Case{"D", 0, "KSEA16L", "", false}, Case{"J", 0, "RW16L", "429", true},
                          Case{"I", 1, "RW1  ", "-12", true}}) {
        SCOPED_TRACE(std::string(c.kind) + std::to_string(c.line));
        vars().ProcedureKind = c.kind;
        openEditor();
        openSearch("AP");
        searchFor("KSEA");
        pick(c.line);
        transfer();
        EXPECT_EQ(editor()["FixNameText"].Text(), c.fixName);
        EXPECT_EQ(editor()["Alt1Text"].Text(), c.altitude);
        EXPECT_EQ(vars().RunwaySelected, c.runway);
        EXPECT_TRUE(editor()["Alt1Text"].hasFocus());
        // The next kind needs an editor with empty boxes, or an altitude from this round could
        // pass for a new one.
        app().unload("ModifyProcedure");
    }
}

TEST_F(FindWaypointHandBackTest, AStartPointGoesToTheCreatorAndItsPositionToTheEditor) {
    struct Case {
        const char* purpose;
        const char* typed;
        const char* selected;
        double lat;
    };
    for (const Case& c : {Case{"CF", "ALPHA", "Fix        Start Point Selected", -33.25},
                          Case{"CN", "SEA", "Navaid   Start Point Selected", 47.435278},
                          Case{"CAP", "KSEA", "Airport   Start Point Selected", 47.463869}}) {
        SCOPED_TRACE(c.purpose);
        // With kind J an ordinary airport pick would mark a runway and fill the altitude. A start
        // point must do neither, as the checks on RunwaySelected and Alt1Text show.
        vars().ProcedureKind = "J";
        vars().StartPointSelected = false;
        openEditor();
        openCreator();
        openSearch(c.purpose);
        searchFor(c.typed);
        // Two runway ends match KSEA, so nothing is selected yet. The fix and the navaid have
        // selected themselves.
        if (search()["WaypointListBox"].ListIndex() < 0) {
            pick(0);
        }
        leaveLog_.clear();
        transfer();
        auto& creator = app().form("CreateWaypointForm");
        EXPECT_EQ(creator["SelectedText"].Caption(), c.selected);
        for (const char* name :
             {"Label1", "Label2", "Label3", "NavaidCommand", "FixCommand", "RunwayCommand"}) {
            EXPECT_FALSE(creator[name].Enabled()) << name;
        }
        EXPECT_TRUE(creator["TrueCourseText"].hasFocus());
        EXPECT_TRUE(vars().StartPointSelected);
        EXPECT_EQ(vars().StartLat, c.lat);
        EXPECT_EQ(vars().StartLat, vars().SelectedLat);
        EXPECT_EQ(vars().StartLong, vars().SelectedLong);
        EXPECT_FALSE(vars().RunwaySelected);
        // No name box, but the position and the walk through the editor's boxes.
        EXPECT_EQ(editor()["FixNameText"].Text(), "");
        EXPECT_EQ(editor()["NAVIDText"].Text(), "");
        EXPECT_EQ(editor()["Alt1Text"].Text(), "");
        // One entry more than for an ordinary fix: the walk still reaches the altitude box, but
        // the focus then moves on to the creator, so that box is left as well.
        EXPECT_EQ(leaveLog_.size(), 3u);
        EXPECT_EQ(leaveLog_.back(), "Alt1Text=");
        app().unload("ModifyProcedure");
        app().unload("CreateWaypointForm");
    }
}

TEST_F(FindWaypointHandBackTest, AnArcCentreGoesToTheArcDesignerOnly) {
    openEditor();
    app().runEvent([&] { app().show("AddARC"); });
    openSearch("A");
    searchFor("sea");
    // Typing appends, so the box holds "SEAX" at the transfer, and that text becomes the arc label
    // while the position remains that of SEA.
    program_.user().type(search()["SearchText"], "X");
    leaveLog_.clear();
    transfer();
    auto& arc = app().form("AddARC");
    EXPECT_EQ(arc["ArcLabelText"].Text(), "SEAX");
    EXPECT_TRUE(arc["ArcLabelText"].Visible());
    EXPECT_TRUE(arc["Label4"].Visible());
    // The arc centre is kept as the table's text, unlike SelectedLat and SelectedLong, which are
    // numbers.
    EXPECT_EQ(vars().ArcCenterLat, "47.435278");
    EXPECT_EQ(vars().ArcCenterLong, "-122.309722");
    // The editor is open here, yet its boxes stay empty and its options keep their defaults.
    EXPECT_EQ(position(), (Lines{"", "", "", "", "N", "W"}));
    EXPECT_TRUE(leaveLog_.empty());
    EXPECT_FALSE(app().isLoaded("FindWaypointForm"));
}

TEST_F(FindWaypointHandBackTest, AClosedReceivingFormIsNotOpenedAgain) {
    struct Case {
        const char* purpose;
        const char* typed;
        const char* kind;
    };
    for (const Case& c : {Case{"F", "ALPHA", "E"}, Case{"AP", "KSEA", "J"}, Case{"A", "SEA", "E"},
                          Case{"CF", "ALPHA", "E"}}) {
        SCOPED_TRACE(c.purpose);
        vars().ProcedureKind = c.kind;
        // Raised before each transfer so that a stale mark would show. The AP case with kind J is
        // the one that would set it if an editor were open.
        vars().RunwaySelected = true;
        openSearch(c.purpose);
        searchFor(c.typed);
        if (search()["WaypointListBox"].ListIndex() < 0) {
            pick(0);
        }
        transfer();
        EXPECT_FALSE(app().isLoaded("FindWaypointForm"));
        EXPECT_FALSE(app().isLoaded("ModifyProcedure"));
        EXPECT_FALSE(app().isLoaded("CreateWaypointForm"));
        EXPECT_FALSE(app().isLoaded("AddARC"));
        // A runway that reached no editor leaves nothing for the next Add to mark.
        EXPECT_FALSE(vars().RunwaySelected);
    }
}

}  // namespace
}  // namespace velkaro::searchtest
