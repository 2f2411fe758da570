#include <gtest/gtest.h>

#include "support/TextLines.h"
#include "support/TypedWaypoint.h"

#include <array>

#include "common/VbError.h"
#include "procedure/ProcedureFormat.h"
#include "scenario/ScenarioMachine.h"

namespace velkaro::procedure {
namespace {

// Ends in a backslash because file names are appended to it directly.
constexpr const char* Folder = "C:\\FS2000\\Fmcwp\\navdata\\Approaches\\";

using velkaro::testsupport::crlf;
using velkaro::testsupport::typedFix;

TEST(ProcedureNamingTest, BuildsNamesByKindTransitionAndRunwayTick) {
    struct Case {
        const char *icao, *basic, *transition, *kind;
        bool runway;
        const char* expected;
    } cases[] = {
        {"ksea", "harob6", "", "E", false, "KSEA-HAROB6.wsd"},
        {"ksea", "harob6", "34r", "E", true, "KSEA-HAROB6.34R.rwy"},
        {"ksea", "harob6", "34r", "D", false, "KSEA-HAROB6.34R.tr"},
        {"ksea", "harob6", "sea", "T", true, "KSEA-HAROB6.SEA.tr"},
        {"KSEA", "ILS16R", "", "J", false, "KSEA-ILS16R.wap"},
        {"KSEA", "ILS16R", "SEA", "I", true, "KSEA-ILS16R.SEA.tr"},
        {"KSEA", "CHINS4", "", "S", false, "KSEA-CHINS4.wst"},
        {"KSEA", "", "", "E", false, "KSEA"},
        {"KSEA", "", "SEA", "E", false, "KSEA.SEA"},
        {"", "", "", "E", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(buildFileName(c.icao, c.basic, c.transition, c.kind, c.runway), c.expected)
            << c.expected;
    }
}

TEST(ProcedureNamingTest, TakesPickedNamesApartAlsoOutsideTheRule) {
    using E = PickedName::Ending;
    // The airport is the part before the "-", or the whole name if there is none, and dots count
    // only after it: A.B-C.D.tr gives A.B, C and D. The transition is kept only with an exact
    // lower-case .tr or .rwy, so SEA is lost from KSEA-HAROB6.SEA.TR.
    struct Case {
        const char* name;
        const char *icao, *basic, *transition;
        E ending;
    } cases[] = {
        {"KSEA-HAROB6.SEA.tr", "KSEA", "HAROB6", "SEA", E::Transition},
        {"KSEA-HAROB6.34R.rwy", "KSEA", "HAROB6", "34R", E::Runway},
        {"KSEA-HAROB6.wsd", "KSEA", "HAROB6", "", E::Other},
        {"KSEA-HAROB6.SEA.TR", "KSEA", "HAROB6", "", E::Other},
        {"KSEA-LONGNAME9.wst", "KSEA", "LONGNAME9", "", E::Other},  // the box cuts it to 7
        {"KSEA.wsd", "KSEA.wsd", "", "", E::Other},                 // no "-"
        {"KSEA-HAROB6", "KSEA", "HAROB6", "", E::Other},            // no "."
        {"KSEA-HAROB6.tr", "KSEA", "HAROB6", "", E::Transition},    // no second "."
        {"A.B-C.D.tr", "A.B", "C", "D", E::Transition},             // a "." before the "-"
    };
    for (const auto& c : cases) {
        const PickedName parts = takeNameApart(c.name);
        EXPECT_EQ(parts.icao, c.icao) << c.name;
        EXPECT_EQ(parts.basicName, c.basic) << c.name;
        EXPECT_EQ(parts.transition, c.transition) << c.name;
        EXPECT_EQ(parts.ending, c.ending) << c.name;
    }
}

TEST(ProcedureNamingTest, NamesAWindowsFileCannotHoldAreUnfit) {
    EXPECT_FALSE(isUnfitFileName("KSEA-HAROB6.wsd"));
    // A "?" stands for a character a listed name holds that the program's text cannot.
    EXPECT_FALSE(isUnfitFileName("KSEA-?OD?.wsd"));
    // An empty name is unfit too, which matters because building a name from empty boxes gives
    // exactly that.
    for (const char* bad : {"", "KS\\A-X.wsd", "K/S-X.wsd", "K:-X.wsd", "K*-X.wsd", "K\"-X.wsd",
                            "K<-X.wsd", "K>-X.wsd", "K|-X.wsd"}) {
        EXPECT_TRUE(isUnfitFileName(bad)) << bad;
    }
}

TEST(SavedLineTest, WorksOutFieldsFromTheRecord) {
    // Edited coordinates are worked out as degrees plus minutes / 60 to six decimals: 38.5 / 60 =
    // .641667 gives 40.641667, and 46.6 / 60 = .776667 gives -73.776667, the minutes counting away
    // from zero.
    WaypointRecord abc = typedFix("ABC", "40", "38.5", "-73", "46.6");
    // A single altitude goes into the second altitude field of the line and leaves 0 in the first:
    // 0,5000.
    abc.Alt1 = "5000";
    abc.Restriction = "1";
    EXPECT_EQ(savedWaypointLine(abc), "W,ABC,,0,40.641667,-73.776667,0,0,0,5000,1,");

    WaypointRecord band = typedFix("HAROB", "47", "30", "-122", "15");
    band.Airspeed = "250";
    band.Alt1 = "8000";
    // With two altitudes, Alt1 takes the first field and Alt2 the second: 8000,11000.
    band.Alt2 = "11000";
    band.Restriction = "3";
    EXPECT_EQ(savedWaypointLine(band), "W,HAROB,,0,47.5,-122.25,0,250,8000,11000,3,");

    WaypointRecord read = typedFix("SEA", "", "", "", "");
    // With this flag off, Lat and Lon are written as the text they hold, leading blank included,
    // and the degree and minute boxes are ignored. Setting it by mistake would replace them with
    // values from those boxes, which are empty here.
    read.CoordsEdited = false;
    read.Lat = " 047.435278";
    read.Lon = "-122.309722";
    read.Freq = "116.80";
    // The type code is written as a number, so 07 becomes 7.
    read.TypeCode = "07";
    read.Alt1 = "5000";
    read.Alt2 = "  ";  // blanks only count as a second altitude
    EXPECT_EQ(savedWaypointLine(read), "W,SEA,,7, 047.435278,-122.309722,116.80,0,5000,,0,");

    // Whole degrees of 0: the "-" alone keeps South and West; 47 and no minutes keep the point.
    EXPECT_EQ(savedWaypointLine(typedFix("EQ", "-0", "30", "-", "15")),
              "W,EQ,,0,-.5,-.25,0,0,0,0,0,");
    // The same half and quarter degree without the sign, so the sign can only have come from the
    // "-" in the degree boxes.
    EXPECT_EQ(savedWaypointLine(typedFix("EQ", "0", "30", "", "15")), "W,EQ,,0,.5,.25,0,0,0,0,0,");
    // Zero minutes leave a bare decimal point after the 47; 56.766667 / 60 = .946111 gives
    // -33.946111.
    EXPECT_EQ(savedWaypointLine(typedFix("P", "47", "0", "-33", "56.766667")),
              "W,P,,0,47.,-33.946111,0,0,0,0,0,");

    // A lone point is the number 0, as a type code and as typed whole-degree minutes.
    WaypointRecord point = typedFix("PT", "47", ".", "-122", " . ");
    point.TypeCode = ".";
    EXPECT_EQ(savedWaypointLine(point), "W,PT,,0,47.,-122.,0,0,0,0,0,");

    // Typed into the number boxes, a lone point goes out as 0; as the upper altitude of a band
    // it is 0 and so leaves one altitude, as a typed "0" does.
    const struct {
        const char* freq;
        const char* airspeed;
        const char* alt1;
        const char* alt2;
        const char* line;
    } points[] = {
        {".", " . ", ".", ".", "W,PT,,0,47.,-122.,0,0,0,0,3,"},
        {"116.80", "250", "5000", ".", "W,PT,,0,47.,-122.,116.80,250,0,5000,3,"},
        {"0", "0", ".", "9000", "W,PT,,0,47.,-122.,0,0,0,9000,3,"},
    };
    // In the second row the upper altitude "." is 0, so 5000 moves to the second field as a single
    // altitude. In the third row 9000 is a real upper altitude and the lower one is written as 0.
    for (const auto& p : points) {
        WaypointRecord typed = typedFix("PT", "47", "", "-122", "");
        typed.Freq = p.freq;
        typed.Airspeed = p.airspeed;
        typed.Alt1 = p.alt1;
        typed.Alt2 = p.alt2;
        typed.Restriction = "3";
        EXPECT_EQ(savedWaypointLine(typed), p.line) << p.alt1 << " / " << p.alt2;
    }

    WaypointRecord bad = abc;
    bad.TypeCode = "X";
    // Caught by hand because the error number is checked as well as the type.
    try {
        savedWaypointLine(bad);
        FAIL() << "a type code without a number must not be written";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), err::TypeMismatch);
    }
}

// The table holds only three waypoints, so a fourth is enough to overflow it. It is shared by all
// reads within one test and keeps what the last one put there.
class ProcedureFileTest : public ::testing::Test {
  protected:
    scenario::ScenarioMachine machine;
    std::array<WaypointRecord, 3> table{};

    std::string path(const char* name) const { return std::string(Folder) + name; }
    // Writes the contents first and then reads them back through the simulated file system. The
    // waypoints land in the table; only the count and flags are returned.
    ReadOutcome read(const char* name, const std::string& contents, bool approach = true) {
        machine.writeFile(path(name), contents);
        return readProcedureFile(machine.fileSystem(), path(name), approach, table);
    }
};

TEST_F(ProcedureFileTest, ReadsWaypointsAndDerivesDegreesAndMinutes) {
    const auto outcome =
        read("KSEA-ILS16R.wap", crlf({"; This Terminal Procedure generated by Velkaro 2.35", "",
                                      "W,SEA,,0,47.449833,-122.309167,116.80,0,0,0,0,",
                                      "W,HAROB,,0,47.5,-0.0083333333,0,250,8000,11000,3,",
                                      "W,TOP,,15,47.999999995,151.25,0,0,0,5000,1,", "",
                                      "End of Terminal Procedure", "", ""}));
    EXPECT_EQ(outcome.count, 3);
    EXPECT_FALSE(outcome.coordinatesCut);
    EXPECT_FALSE(outcome.olderRunwayMark);
    EXPECT_EQ(table[0].Name, std::string_view("SEA       "));
    EXPECT_EQ(table[0].LatDeg, "47");
    // Minutes are the fraction times 60: .449833 * 60 = 26.98998.
    EXPECT_EQ(table[0].LatMin, "26.98998");
    EXPECT_EQ(table[0].LonDeg, "122");
    EXPECT_EQ(table[0].LonMin, "18.55002");
    EXPECT_EQ(table[0].Freq, std::string_view("116.80    "));
    // A waypoint just read counts as unedited, so a later save puts its coordinate text back
    // unchanged.
    EXPECT_FALSE(table[0].CoordsEdited);
    EXPECT_EQ(table[1].LatMin, "30");
    // The whole degrees of -0.0083333333 come out as 0 without a sign, and the fraction times 60
    // is rounded to .5.
    EXPECT_EQ(table[1].LonDeg, "0");
    EXPECT_EQ(table[1].LonMin, ".5");
    EXPECT_EQ(table[1].Alt1, std::string_view("8000  "));
    EXPECT_EQ(table[1].Alt2, std::string_view("11000 "));
    EXPECT_EQ(table[2].LatDeg, "47");
    // Degrees are cut off but minutes are rounded: .999999995 * 60 = 59.9999997 becomes 60 and is
    // not carried over into 48 degrees.
    EXPECT_EQ(table[2].LatMin, "60");
    // The reverse of writing: a line with 0,5000 holds a single altitude, which goes to Alt1 and
    // leaves Alt2 at 0.
    EXPECT_EQ(table[2].Alt1, std::string_view("5000  "));
    EXPECT_EQ(table[2].Alt2, std::string_view("0     "));
    EXPECT_EQ(table[2].TypeCode, std::string_view("15"));
}

TEST_F(ProcedureFileTest, CutsTheOlderCoordinateFormAndSeesTheOlderMarkOnlyInApproaches) {
    // Only the latitude carries extra characters. That it is not a number is what marks the older
    // form, and the cut is then applied to the longitude as well.
    const std::string old =
        crlf({"; Generated by version 1.20", "", "W,KSEA16R,,0,47.5NN,-122.25,0,0,0,433,0,", "",
              "End of Terminal Procedure"});
    auto outcome = read("A.wap", old);
    EXPECT_TRUE(outcome.coordinatesCut);
    EXPECT_TRUE(outcome.olderRunwayMark);
    EXPECT_EQ(table[0].Lat, "47.5");
    EXPECT_EQ(table[0].Lon, "-122.");  // both fields lose two characters
    // The same contents read as something other than an approach must not raise the runway flag,
    // or its waypoints would be renamed.
    outcome = read("A.wsd", old, false);
    EXPECT_FALSE(outcome.olderRunwayMark);
}

// Earlier saves wrote a latitude that rounds to 0 as a lone point: the equator, not the older
// form, so nothing is cut.
TEST_F(ProcedureFileTest, ALonePointLatitudeIsTheEquator) {
    const auto outcome = read(
        "KSEA-EQ.wsd",
        crlf({"; x", "", "W,EQ,,0,.,-122.25,0,0,0,0,0,", "", "End of Terminal Procedure"}), false);
    EXPECT_EQ(outcome.count, 1);
    EXPECT_FALSE(outcome.coordinatesCut);
    EXPECT_EQ(table[0].Lat, ".");
    EXPECT_EQ(table[0].Lon, "-122.25");
    // The degree text is a plain 0, although the latitude itself stays "." as read.
    EXPECT_EQ(table[0].LatDeg, "0");
}

TEST_F(ProcedureFileTest, LinesWithMissingOrExtraFieldsAndTooManyWaypointsAreRefused) {
    using P = ProcedureDataError::Problem;
    struct Case {
        std::string contents;
        P problem;
    } cases[] = {
        {crlf({"W,A,,0,1,2,0,0,0,0,0,X", "End of Terminal Procedure"}), P::MissingData},
        {crlf({"W,A,,0,1,2,0,0,0,0,0", "W,B,,0,1,2,0,0,0,0,0,"}), P::MissingData},
        {crlf({"W,A,,0,1,2,0"}), P::MissingData},
        // A field that runs into the end of the file, other than the empty one after the last
        // comma, leaves the line short.
        {"W,A,,0,1,2,0,0,0,0,0", P::MissingData},
        {"W,A,,0,1,2,", P::MissingData},
        {"W,A,,0,1,2,0,0,0,0,", P::MissingData},
        {crlf({"W,A,,0,x,2,0,0,0,0,0,"}), P::MissingData},  // nothing to cut
        // Still no number once cut: a rewrite would cut both positions again at every opening.
        {crlf({"W,A,,0,-12\xca\xd1WW,-122.25,0,0,0,0,0,"}), P::MissingData},
        {crlf({"W,A,,0,1,2,0,0,0,0,0,", "W,B,,0,1,2,0,0,0,0,0,", "W,C,,0,1,2,0,0,0,0,0,",
               "W,D,,0,1,2,0,0,0,0,0,"}),
         P::TooManyWaypoints},
    };
    for (const auto& c : cases) {
        try {
            read("Bad.wap", c.contents);
            ADD_FAILURE() << c.contents;
        } catch (const ProcedureDataError& e) {
            EXPECT_EQ(e.problem(), c.problem) << c.contents;
        }
    }
}

// A comment is one line whatever it holds; only its text up to the first comma can carry the
// older mark. A last waypoint line needs its final comma but not its line end.
TEST_F(ProcedureFileTest, CommentsAreWholeLinesAndTheLastLineNeedsNoLineEnd) {
    const char* a = "W,A,,0,1,2,0,0,0,0,0,";
    const char* b = "W,B,,0,1,2,0,0,0,0,0,";
    const struct {
        std::string contents;
        int count;
        bool olderMark;
    } cases[] = {
        {crlf({"; Seattle departure, revised", "", a, "", "End of Terminal Procedure"}), 1, false},
        {crlf({";W,B2,,0,47.2,-122.1,0,0,0,0,0,", a}), 1, false},
        {crlf({"; trailing comma,", a, "; and, another", b}), 2, false},
        {crlf({"; PIC 1.20, revised 2024", a}), 1, true},
        {crlf({"; revised 2024, PIC 1.20", a}), 1, false},
        {crlf({"; revised 2021, Velkaro 2.35", a}), 1, true},
        {crlf({a}) + "; closing, remark", 1, false},
        {a, 1, false},
        {std::string(a) + "   ", 1, false},
        {crlf({"; x", a}) + b, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contents);
        const auto outcome = read("KSEA-ILS16R.wap", c.contents);
        EXPECT_EQ(outcome.count, c.count);
        EXPECT_EQ(outcome.olderRunwayMark, c.olderMark);
        EXPECT_EQ(table[0].Name, std::string_view("A         "));
    }
}

TEST_F(ProcedureFileTest, TheRunwayConversionSkipsCommentsWhole) {
    const std::string path = this->path("KSEA-ILS16R.wap");
    machine.writeFile(path, crlf({"; PIC 1.21, notes", ";W,KSEA16L,,0,47.5,-122.25,0,0,0,0,0,",
                                  "W,KSEA16R,,0,47.5,-122.25,0,0,0,100,2,", "; a, b",
                                  "W,HAROB,,0,47.5,-122.25,0,0,0,300,1,"}));
    const auto outcome = readProcedureFile(machine.fileSystem(), path, true, table);
    ASSERT_EQ(outcome.count, 2);
    ASSERT_TRUE(outcome.olderRunwayMark);
    convertOlderRunways(machine.fileSystem(), path, table, outcome.count, {}, -1);
    EXPECT_EQ(table[0].Name, std::string_view("RW16R     "));
    EXPECT_EQ(table[0].Alt1, std::string_view("100   "));
    EXPECT_EQ(table[1].Name, std::string_view("HAROB     "));
    EXPECT_EQ(table[1].Alt1, std::string_view("300   "));
}

TEST_F(ProcedureFileTest, ConvertsOlderRunwayWaypointsWithTheRunwayElevation) {
    const std::string path = this->path("KSEA-ILS16R.wap");
    machine.writeFile(
        path, crlf({"; PIC procedure 1.21", "W,KSEA16R,,0,47.5,-122.25,0,0,0,100,2,",
                    "W,ABCD1,,0,47.5,-122.25,0,0,0,200,1,", "W,HAROB,,0,47.5,-122.25,0,0,0,300,1,",
                    "End of Terminal Procedure"}));
    const auto outcome = readProcedureFile(machine.fileSystem(), path, true, table);
    ASSERT_TRUE(outcome.olderRunwayMark);
    // The first entry shares the airport but not the runway end, so a match on KSEA alone would
    // give 400 instead of -12.
    std::vector<AirportRecord> airports(2);
    airports[0].ID = "KSEA16L";
    airports[0].Elevation = 400;
    airports[1].ID = "KSEA16R";
    airports[1].Elevation = -12;
    // The last argument is the index of the last airport, not the number of them. The call changes
    // the table in place.
    convertOlderRunways(machine.fileSystem(), path, table, outcome.count, airports, 1);
    // The four letters of the airport are replaced by RW, and the rest of the name is kept:
    // KSEA16R becomes RW16R.
    EXPECT_EQ(table[0].Name, std::string_view("RW16R     "));
    EXPECT_EQ(table[0].TypeCode, std::string_view("15"));
    // The matching airport entry supplies the altitude, so -12 replaces 100. A waypoint without a
    // match keeps its own altitude, but its restriction is still reset to 0.
    EXPECT_EQ(table[0].Alt1, std::string_view("-12   "));
    EXPECT_EQ(table[0].Restriction, std::string_view("0"));
    EXPECT_EQ(table[1].Name, std::string_view("RW1       "));  // "1 " reads as a number
    EXPECT_EQ(table[1].Alt1, std::string_view("200   "));      // no such runway end
    EXPECT_EQ(table[1].Restriction, std::string_view("0"));
    // After its first four letters comes "B ", which is not a number, so this is an ordinary fix
    // and stays as it was.
    EXPECT_EQ(table[2].Name, std::string_view("HAROB     "));
    EXPECT_EQ(table[2].TypeCode, std::string_view("0 "));
}

TEST_F(ProcedureFileTest, WritersReplaceTheWholeFileAndAFailingRecordLeavesTheOldOne) {
    const std::string path = this->path("KSEA-X.wap");
    machine.writeFile(path, "old contents\r\n");
    WaypointRecord r = typedFix("SEA", "", "", "", "");
    r.CoordsEdited = false;
    r.Lat = "47.435278";
    r.Lon = "-122.309722";
    r.Freq = "116.80";
    r.Alt1 = "8000";
    r.Alt2 = "11000";
    r.Restriction = "3";
    const std::array<WaypointRecord, 1> records{r};
    // A rewrite uses the undated header and its own line function; the save below uses the dated
    // header and savedWaypointLine.
    writeProcedureFile(machine.fileSystem(), path, rewriteHeader("2.35"), records,
                       rewrittenWaypointLine);
    EXPECT_EQ(machine.readFile(path),
              crlf({"; This Terminal Procedure generated by Velkaro 2.35", "",
                    "W,SEA,,0,47.435278,-122.309722,116.80,0,8000,11000,3,", "",
                    "End of Terminal Procedure"}));
    // With no records the file still gets its header and end line. The two blank lines are the one
    // after the header and the one before the end, with nothing between them.
    writeProcedureFile(machine.fileSystem(), path, savedHeader("12/18/2026", "2.35"), {},
                       savedWaypointLine);
    EXPECT_EQ(machine.readFile(path),
              crlf({"; This Terminal Procedure generated on 12/18/2026 by Velkaro 2.35", "", "",
                    "End of Terminal Procedure"}));
    std::array<WaypointRecord, 1> bad{r};
    // A type code that is no number makes the line function throw in the middle of writing.
    bad[0].TypeCode = "?";
    EXPECT_THROW(writeProcedureFile(machine.fileSystem(), path, "x", bad, savedWaypointLine),
                 VbError);
    // The dated header from the previous save is still there, so the lines must be complete before
    // the old file is replaced. Forty characters reach just past "on 1", which the undated header
    // and the "x" of the failed write lack.
    EXPECT_EQ(machine.readFile(path)->substr(0, 40), "; This Terminal Procedure generated on 1");
}

}  // namespace
}  // namespace velkaro::procedure
