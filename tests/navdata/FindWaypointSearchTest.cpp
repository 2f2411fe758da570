/*
 * Drives the search form as a user would and checks its layout, its matches and what a pick leaves
 * in the shared variables. The purpose code chooses the heading, the table searched and whether a
 * frequency is shown. A search fills two parallel lists, the visible identifiers and their table
 * indexes, and a selected line reaches its record through the second. Selecting already stores the
 * position, before any transfer, so several tests look at the shared values right after a search.
 * Most loops unload the form so that each case starts with a new one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/NumberForms.h"
#include "common/TextForms.h"
#include "navdata/FindWaypointTestSupport.h"

namespace velkaro::searchtest {
namespace {

using Lines = std::vector<std::string>;

TEST_F(FindWaypointTest, LaysItselfOutForEachPurpose) {
    struct Case {
        const char* purpose;
        const char* heading;
        const char* caption;
        int frameTop;
        int frameHeight;
    };
    // The C forms of a purpose share their heading with the plain ones and differ in the caption.
    // Only N and CN get the taller frame; A searches navaids too but keeps the low one. CW has no
    // heading and falls back to the common layout.
    for (const Case& c : {Case{"N", "Search for Navaid", "Waypoint", 1080, 1395},
                          Case{"CN", "Search for Navaid", "Starting Point", 1080, 1395},
                          Case{"A", "Search for Navaid", "ARC Center", 1320, 795},
                          Case{"F", "Search for Fix", "Waypoint", 1320, 795},
                          Case{"CF", "Search for Fix", "Starting Point", 1320, 795},
                          Case{"AP", "Search for Airport", "Waypoint", 1320, 795},
                          Case{"CAP", "Search for Airport", "Starting Point", 1320, 795},
                          Case{"CW", "", "Waypoint", 1320, 795}}) {
        SCOPED_TRACE(c.purpose);
        openSearch(c.purpose);
        auto& form = search();
        EXPECT_EQ(form["Label3"].Caption(), c.heading);
        EXPECT_EQ(form.Caption(), c.caption);
        EXPECT_EQ(form["Frame1"].Top(), c.frameTop);
        EXPECT_EQ(form["Frame1"].Height(), c.frameHeight);
        EXPECT_FALSE(form["AddWaypoint"].Enabled());
        EXPECT_FALSE(form["PointerListBox"].Visible());
        EXPECT_FALSE(form["FreqLabel"].Visible());
        EXPECT_EQ(form["SearchText"].MaxLength(), 5);
        EXPECT_TRUE(form["SearchText"].hasFocus());
        app().unload("FindWaypointForm");
    }
}

TEST_F(FindWaypointTest, FixAndNavaidSearchesFindWholeIdentifiersInTableOrder) {
    addFix("ABC", "1.5", "-2.5");  // 0
    addFix("ABCDE", "1", "2");     // 1
    addFix("  ABC", "3", "4");     // 2: blanks around the identifier do not count
    addFix("", "5", "6");          // 3: an all-blank identifier
    addFix("ABC", "7", "8");       // 4
    addFix("XYZ", "9", "10");      // 5
    addNavaid("SEA", "116.80", "47.435278", "-122.309722");
    struct Case {
        const char* purpose;
        const char* typed;
        Lines results;
        Lines pointers;
    };
    for (const Case& c : {
             Case{"F", "ABC", {"ABC  ", "  ABC", "ABC  "}, {"0", "2", "4"}},
             Case{"CF", "abc", {"ABC  ", "  ABC", "ABC  "}, {"0", "2", "4"}},
             Case{"F", "AB", {}, {}},  // a prefix is not an identifier
             Case{"F", "ABCD", {}, {}},
             Case{"F", "", {"     "}, {"3"}},  // empty finds only the blank identifier
             Case{"F", "SEA", {}, {}},         // fixes only
             Case{"N", "sea", {"SEA  "}, {"0"}}, Case{"A", "SEA", {"SEA  "}, {"0"}},
             Case{"CN", "SEA", {"SEA  "}, {"0"}}, Case{"N", "ABC", {}, {}},
             Case{"CW", "ABC", {}, {}},  // no table for this purpose
         }) {
        SCOPED_TRACE(std::string(c.purpose) + " " + c.typed);
        openSearch(c.purpose);
        searchFor(c.typed);
        // The search writes the capitals back into the box.
        EXPECT_EQ(search()["SearchText"].Text(), UCase(c.typed));
        EXPECT_EQ(listLines("WaypointListBox"), c.results);
        EXPECT_EQ(listLines("PointerListBox"), c.pointers);
        EXPECT_EQ(search()["SearchCommand"].Caption(), "Start Search");
        // A single hit is selected at once and enables the transfer. With several hits or none,
        // nothing is selected and the button stays disabled.
        EXPECT_EQ(search()["WaypointListBox"].ListIndex(), c.results.size() == 1 ? 0 : -1);
        EXPECT_EQ(search()["AddWaypoint"].Enabled(), c.results.size() == 1);
        app().unload("FindWaypointForm");
    }
}

TEST_F(FindWaypointTest, AirportSearchListsEveryRunwayEndOfTheWholeCode) {
    addRunway("KSEA16L", "47.463869", "-122.307883", 429);
    addRunway("KBFI13R", "47.540", "-122.310", 18);
    addRunway("KSEA34R", "47.431", "-122.308", 347);
    addRunway("KSEA1", "47.5", "-122.3", 400);
    addRunway("KSE 01", "40", "-120", 1);
    struct Case {
        const char* typed;
        Lines results;
    };
    // The typed text is compared with the first four characters, blanks included. "KSE " therefore
    // finds "KSE 01", while "KSE" finds nothing, and the five characters of "KSEA1" can equal no
    // airport code.
    for (const Case& c : {Case{"ksea", {"KSEA16L", "KSEA34R", "KSEA1  "}}, Case{"KSE", {}},
                          Case{"KSEA1", {}}, Case{"", {}}, Case{"KSE ", {"KSE 01 "}}}) {
        SCOPED_TRACE(c.typed);
        openSearch("AP");
        searchFor(c.typed);
        EXPECT_EQ(listLines("WaypointListBox"), c.results);
        app().unload("FindWaypointForm");
    }
}

TEST_F(FindWaypointTest, ASecondSearchReplacesBothLists) {
    addFix("ONE", "1", "1");
    addFix("TWO", "2", "2");
    addFix("ONE", "3", "3");
    addFix("TWO", "4", "4");
    addFix("TWO", "5", "5");
    openSearch("F");
    searchFor("ONE");
    // Selecting the second ONE enables the button and shows a position, which gives the next
    // search something to clear.
    pick(1);
    EXPECT_TRUE(search()["AddWaypoint"].Enabled());
    searchFor("TWO");
    EXPECT_EQ(listLines("WaypointListBox"), (Lines{"TWO  ", "TWO  ", "TWO  "}));
    EXPECT_EQ(listLines("PointerListBox"), (Lines{"1", "3", "4"}));
    EXPECT_FALSE(search()["AddWaypoint"].Enabled());
    EXPECT_FALSE(search()["LatText"].Visible());
    pick(2);
    EXPECT_EQ(search().variable("SelectedIndex"), "4");
    EXPECT_EQ(vars().SelectedLat, 5);
    // A search without hits must empty the lists as well, or the lines for TWO could still be
    // picked.
    searchFor("NONE");
    EXPECT_EQ(search()["WaypointListBox"].ListCount(), 0);
    EXPECT_EQ(search()["PointerListBox"].ListCount(), 0);
    EXPECT_FALSE(search()["AddWaypoint"].Enabled());
    EXPECT_FALSE(search()["LatText"].Visible());
    EXPECT_FALSE(search()["LongText"].Visible());
}

TEST_F(FindWaypointTest, APickShowsThePositionInDegreesAndMinutes) {
    struct Case {
        const char* lat;
        const char* lon;
        const char* latText;
        const char* longText;
        const char* latMinutes;
    };
    // The fraction .0078125 is exact in binary, so its minutes come out as exactly .46875. For
    // 10.000001 the subtraction lands just under a millionth, and sixty times that, cut to nine
    // characters, reads .00005999 instead of .00006. A latitude of negative zero is North.
    for (const Case& c : {
             Case{"-33.25", "151.5", "S33 15        Latitude", "E151 30        Longitude",
                  "15       "},
             Case{"47.0078125", "-12.0078125", "N47 .46875    Latitude", "W12 .46875    Longitude",
                  ".46875   "},
             Case{"0", "0", "N0 0         Latitude", "E0 0         Longitude", "0        "},
             Case{"-0.000000", "-0.5", "N0 0         Latitude", "W0 30        Longitude",
                  "0        "},
             // Minutes longer than the field keep their first nine characters.
             Case{"47.435278", "-122.309722", "N47 26.116679 Latitude", "W122 18.583319 Longitude",
                  "26.116679"},
             // Minutes too small for plain digits in the usual form are still written out.
             Case{"10.000001", "-10.0000001", "N10 .00005999 Latitude", "W10 .00000599 Longitude",
                  ".00005999"},
         }) {
        SCOPED_TRACE(c.lat);
        // Clearing the table leaves LastFixIndex behind, and addFix sets it back to 0 for the
        // single new record.
        vars().Fixes.clear();
        addFix("FIX", c.lat, c.lon);
        openSearch("F");
        searchFor("FIX");
        auto& form = search();
        EXPECT_TRUE(form["LatText"].Visible());
        EXPECT_TRUE(form["LongText"].Visible());
        EXPECT_EQ(form["LatText"].Caption(), c.latText);
        EXPECT_EQ(form["LongText"].Caption(), c.longText);
        EXPECT_EQ(form.variable("LatMinutes"), c.latMinutes);
        // Both sides come from the same text, so the doubles can be compared exactly.
        EXPECT_EQ(vars().SelectedLat, StrictNumber(c.lat));
        EXPECT_EQ(vars().SelectedLong, StrictNumber(c.lon));
        app().unload("FindWaypointForm");
    }
}

TEST_F(FindWaypointTest, NavaidFrequencyShowsForNavaidAndArcSearchesOnly) {
    addNavaid("VHF", "120.00", "1", "1");
    addNavaid("NDB", "120.01", "1", "1");
    addNavaid("LOW", "108.50", "1", "1");
    struct Case {
        const char* purpose;
        const char* id;
        const char* freqText;
        bool shown;
    };
    // The unit follows from the value: 120.00 still reads MHz and 120.01 already reads KHz. A
    // navaid sought as a start point shows no frequency at all.
    for (const Case& c :
         {Case{"N", "VHF", "120.00 MHz", true}, Case{"N", "NDB", "120.01 KHz", true},
          Case{"N", "LOW", "108.50 MHz", true}, Case{"A", "NDB", "120.01 KHz", true},
          Case{"CN", "NDB", "", false}}) {
        SCOPED_TRACE(std::string(c.purpose) + c.id);
        openSearch(c.purpose);
        searchFor(c.id);
        EXPECT_EQ(search()["FreqText"].Caption(), c.freqText);
        EXPECT_EQ(search()["FreqLabel"].Visible(), c.shown);
        app().unload("FindWaypointForm");
    }
}

TEST_F(FindWaypointTest, AnAirportPickSetsTheRunwayAndItsElevation) {
    addRunway("KLAX24R", "33.95", "-118.4", -118);
    openSearch("CAP");
    // There is one runway end only, so the search also makes the pick. The identifier is stored
    // whole, and the numeric elevation becomes text.
    searchFor("KLAX");
    EXPECT_EQ(vars().SelectedAirportID, "KLAX24R");
    EXPECT_EQ(vars().SelectedAirportElevation, "-118");
}

TEST_F(FindWaypointTest, AnUnreadableEntryIsRefusedWithoutChangingTheSharedPick) {
    addFix("GOOD", "10.5", "20.5");
    addFix("BADLA", "1x", "20");
    addFix("BADLO", "10", "");
    // The frequency contains the letter O in place of a zero, while the position is readable. The
    // position is not stored either, so one bad value refuses the entire entry.
    addNavaid("BADFR", "11O.50", "10", "20");
    struct Case {
        const char* purpose;
        const char* id;
        const char* field;
    };
    for (const Case& c : {Case{"F", "BADLA", "latitude"}, Case{"F", "BADLO", "longitude"},
                          Case{"N", "BADFR", "frequency"}}) {
        SCOPED_TRACE(c.id);
        // A good pick first puts 10.5 and 20.5 into the shared variables, values that the refused
        // entry must leave alone.
        openSearch("F");
        searchFor("GOOD");
        openSearch(c.purpose);
        const auto before = app().messageHistory().size();
        searchFor(c.id);
        // An assertion, since the next line takes the last message and needs one to exist. The
        // count also shows that exactly one message was raised.
        ASSERT_EQ(app().messageHistory().size(), before + 1);
        const auto& box = app().messageHistory().back();
        EXPECT_EQ(box.title, "Unreadable Entry");
        EXPECT_EQ(box.lines.at(0), std::string("The ") + c.field +
                                       " of this entry in the navigation data is not a number.");
        EXPECT_FALSE(search()["AddWaypoint"].Enabled());
        EXPECT_FALSE(search()["LatText"].Visible());
        EXPECT_EQ(vars().SelectedLat, 10.5);
        EXPECT_EQ(vars().SelectedLong, 20.5);
        EXPECT_FALSE(app().ended());
        app().unload("FindWaypointForm");
    }
    // The frequency is not read for a start point, so that navaid is usable there.
    openSearch("CN");
    searchFor("BADFR");
    EXPECT_TRUE(search()["AddWaypoint"].Enabled());
}

TEST_F(FindWaypointTest, OpeningForAnotherPurposeStartsTheOpenFormAfresh) {
    addFix("SAME", "1", "1");
    addNavaid("SAME", "110.00", "2", "2");
    openSearch("F");
    searchFor("SAME");
    ASSERT_TRUE(search()["AddWaypoint"].Enabled());

    openSearch("F");  // the same purpose only brings it forward
    EXPECT_EQ(search()["WaypointListBox"].ListCount(), 1);
    EXPECT_EQ(search()["SearchText"].Text(), "SAME");

    openSearch("CN");
    // The reference is still used after the change to "AP", which relies on the open form being
    // reset in place and not replaced by a new one.
    auto& form = search();
    EXPECT_EQ(form["Label3"].Caption(), "Search for Navaid");
    EXPECT_EQ(form.Caption(), "Starting Point");
    EXPECT_EQ(form["Frame1"].Height(), 1395);
    EXPECT_EQ(form["WaypointListBox"].ListCount(), 0);
    EXPECT_EQ(form["SearchText"].Text(), "");
    EXPECT_FALSE(form["AddWaypoint"].Enabled());
    EXPECT_TRUE(form["SearchText"].hasFocus());
    searchFor("SAME");
    EXPECT_EQ(vars().SelectedLat, 2);  // the navaid, as the heading says

    openSearch("AP");
    EXPECT_EQ(form["Label3"].Caption(), "Search for Airport");
    EXPECT_EQ(form.Caption(), "Waypoint");
    EXPECT_EQ(form["Frame1"].Top(), 1320);
    EXPECT_EQ(form["Frame1"].Height(), 795);
    // The reset blanks the position caption but does not hide the label.
    EXPECT_TRUE(form["LatText"].Visible());
    EXPECT_EQ(form["LatText"].Caption(), "");
}

TEST_F(FindWaypointTest, GoBackClosesTheFormAndKeepsThePick) {
    addFix("FIX", "12.5", "-3");
    openSearch("F");
    searchFor("FIX");
    program_.user().click(search()["GoBackCommand"]);
    EXPECT_FALSE(app().isLoaded("FindWaypointForm"));
    EXPECT_FALSE(app().isLoaded("ModifyProcedure"));
    // The position was stored when the single hit selected itself, so closing without a transfer
    // does not undo it.
    EXPECT_EQ(vars().SelectedLat, 12.5);
    EXPECT_EQ(vars().SelectedLong, -3);
}

}  // namespace
}  // namespace velkaro::searchtest
