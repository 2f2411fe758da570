#include <gtest/gtest.h>

#include "common/VbError.h"
#include "navdata/NavDataLoader.h"
#include "scenario/ScenarioMachine.h"

namespace velkaro {
namespace {

std::string pad(std::string text, std::size_t width) {
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

// A navaid line as the add-on writes it: name, identifier, kind, latitude and longitude with six
// decimals, a blank, the frequency and one more character.
std::string navaidLine(const std::string& id, const std::string& lat, const std::string& lon,
                       const std::string& freq) {
    // The first three parts take 24 + 5 + 4 = 33 characters, so the latitude starts at column 34,
    // the column named in the missing-point report further down.
    return pad("SOME NAVAID", 24) + pad(id, 5) + "VOR " + lat + lon + " " + freq + " ";
}

TEST(ParseLineTest, FixColumnsAreCutAndPadded) {
    const FixRecord fix = ParseFixLine(pad("NAME", 24) + "ABBOT 47.123456-122.1234567");
    EXPECT_EQ(fix.ID, "ABBOT");
    EXPECT_EQ(fix.Lat, " 47.123456");
    EXPECT_EQ(fix.Lon, "-122.123456");  // a 12-character longitude keeps 11
    // Columns past the end of a short line read as blanks, so ID and latitude keep their full
    // widths of 5 and 10.
    const FixRecord shortLine = ParseFixLine(pad("NAME", 24) + "AB");
    EXPECT_EQ(shortLine.ID, "AB   ");
    EXPECT_EQ(shortLine.Lat, "          ");
    EXPECT_EQ(ParseFixLine("").ID, "     ");
}

TEST(ParseLineTest, NavaidFieldsAreFoundByTheirPoints) {
    const NavaidRecord sea =
        ParseNavaidLine(navaidLine("SEA", " 47.435372", "-122.309617", "116.80"));
    EXPECT_EQ(sea.ID, "SEA  ");
    EXPECT_EQ(sea.Lat, " 47.435372");
    EXPECT_EQ(sea.Lon, "-122.309617");
    EXPECT_EQ(sea.Freq, "116.80");
    // A short latitude: the longitude still starts six places past the first point.
    const NavaidRecord shortLat =
        ParseNavaidLine(navaidLine("X", "-1.5", "0000002.250000", "  0.34"));
    // The first point is at column 36, so the latitude's six decimals run to column 42 and take in
    // five zeros of the text meant as longitude: "-1.5" and "00000" give "-1.500000", blank-filled
    // to ten. The longitude then starts at column 43 with "02.250000".
    EXPECT_EQ(shortLat.Lat, "-1.500000 ");
    EXPECT_EQ(shortLat.Lon, "02.250000  ");
    // Blanks before the latitude push its decimals past ten characters: they are cut.
    const NavaidRecord padded =
        ParseNavaidLine(navaidLine("Y", "     1.500000", "-001.250000", "112.30"));
    EXPECT_EQ(padded.Lat, "     1.500");
}

TEST(ParseLineTest, NavaidLinesWithoutPointsOrBeyond16BitsFail) {
    const std::string longTail(32800, ' ');
    // A missing point fails with InvalidProcedureCall, whether the latitude or only the longitude
    // lacks it. In the FAR case the point is at column 24 + 32738 + 1 = 32763, still in range, but
    // six places further is 32769, past 32767.
    const struct {
        std::string line;
        int number;
    } cases[] = {
        {"", err::InvalidProcedureCall},
        {pad("NO POINTS", 40), err::InvalidProcedureCall},
        {pad("ONE POINT", 24) + "ABC  VOR  47.435372-122 116", err::InvalidProcedureCall},
        {navaidLine("SEA", " 47.435372", "-122.309617", "116.80") + longTail, err::Overflow},
        // Points so far right that the parse's sums leave the 16-bit range.
        {pad("FAR", 24) + std::string(32738, ' ') + ".", err::Overflow},
    };
    for (const auto& c : cases) {
        try {
            ParseNavaidLine(c.line);
            ADD_FAILURE() << "no failure for a line of " << c.line.size();
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), c.number) << c.line.size();
        }
    }
}

TEST(ParseLineTest, AirportElevationIsRoundedHalfToEvenWithin16Bits) {
    // The parts before the elevation take 24 + 7 + 8 + 10 + 11 + 10 = 70 characters, so it starts
    // at column 71.
    auto line = [](const std::string& elevation) {
        return pad("SEATTLE", 24) + "KSEA16L" + std::string(8, ' ') + " 47.463800-122.307900" +
               std::string(10, ' ') + elevation;
    };
    const AirportRecord ksea = ParseAirportLine(line("  433"));
    EXPECT_EQ(ksea.ID, "KSEA16L");
    EXPECT_EQ(ksea.Lat, " 47.463800");
    EXPECT_EQ(ksea.Lon, "-122.307900");
    // Ties go to the even number: 12.5 gives 12 and 13.5 gives 14. Blanks inside the number are
    // skipped, so "4 3" is 43, an empty field is 0, and only five characters are read, so
    // "12345678" is 12345.
    const struct {
        const char* text;
        int elevation;
    } cases[] = {{"  433", 433},   {"     ", 0},     {"", 0},     {" 12.5", 12},      {" 13.5", 14},
                 {"-1234", -1234}, {"32767", 32767}, {"4 3", 43}, {"12345678", 12345}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParseAirportLine(line(c.text)).Elevation, c.elevation) << c.text;
    }
    EXPECT_EQ(ParseAirportLine("").ID, "       ");
    for (const char* tooHigh : {"32768", "99999", "-4e4", "1e9"}) {
        EXPECT_THROW(ParseAirportLine(line(tooHigh)), VbError) << tooHigh;
    }
}

// A program that reached the chooser (no settings, no registry), so nothing is loaded yet.
class LoadNavDataTest : public ::testing::Test {
  protected:
    Program& program() {
        if (program_ == nullptr) {
            program_ = &machine->start(presenter);
            program_->setProblemReporter(
                [this](const std::string& text) { problems.push_back(text); });
            program_->vars().FS2000Path = "C:\\FS2000";
        }
        return *program_;
    }
    void write(const char* name, const std::string& bytes) {
        machine->writeFile(std::string("C:\\FS2000\\FMCWP\\navdata\\") + name, bytes);
    }
    bool load() {
        return program().app().runEvent([this] { LoadNavData(*program_); });
    }
    // The report went to the error stream once, and the one box before the end gives it with
    // the settings file that holds the folder.
    void expectEndAfterBox(const std::string& report) {
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], report);
        const auto& history = program().app().messageHistory();
        ASSERT_EQ(history.size(), 1u);
        EXPECT_EQ(history[0].title, "Program termination.");
        EXPECT_EQ(history[0].icon, toolkit::MessageIcon::Critical);
        EXPECT_EQ(history[0].buttons, toolkit::MessageButtons::OK);
        EXPECT_EQ(history[0].lines,
                  (std::vector<std::string>{
                      "I could not load the navigation data.", report,
                      "The FS2000 folder is the first line of C:\\Velkaro\\Velkaro.INI.",
                      "Correct it there, or delete that file to find the folder again."}));
        EXPECT_TRUE(program().app().ended());
        EXPECT_EQ(program().app().exitStatus(), 1);
    }

    std::unique_ptr<scenario::ScenarioMachine> machine =
        std::make_unique<scenario::ScenarioMachine>();
    toolkit::DefaultPresenter presenter;
    std::vector<std::string> problems;
    Program* program_ = nullptr;
};

TEST_F(LoadNavDataTest, FillsTheTablesInFileOrderWithRoomForTheNominalCapacity) {
    // ";c" is skipped as a comment because the semicolon is its first character; the empty line
    // and " ;x" each become a record of blanks. That makes four records, with 3 as the last index.
    write("wpNavFIX.txt", ";c\r\n" + pad("A", 24) + "AAAAA 1.000000 2.000000\r\n\r\n ;x\r\n" +
                              pad("B", 24) + "BBBBB" + std::string(40000, '9'));
    write("wpNavAID.txt", navaidLine("SEA", " 47.435372", "-122.309617", "116.80") + "\r\n");
    write("wpNavAPT.txt", "");
    ASSERT_TRUE(load());
    const SharedVariables& vars = program().vars();
    EXPECT_EQ(vars.LastFixIndex, 3);
    ASSERT_EQ(vars.Fixes.size(), 4u);
    EXPECT_EQ(vars.Fixes[0].ID, "AAAAA");
    EXPECT_EQ(vars.Fixes[1].ID, "     ");
    EXPECT_EQ(vars.Fixes[2].ID, "     ");  // " ;x" is a data line
    EXPECT_EQ(vars.Fixes[3].ID, "BBBBB");  // a fix line past 32767 characters is only columns
    EXPECT_EQ(vars.LastNavaidIndex, 0);
    EXPECT_EQ(vars.LastAirportIndex, -1);
    EXPECT_GE(vars.Fixes.capacity(), FixCapacity);
    EXPECT_GE(vars.Navaids.capacity(), NavaidCapacity);
    EXPECT_GE(vars.Airports.capacity(), AirportCapacity);
    EXPECT_TRUE(problems.empty());
}

TEST_F(LoadNavDataTest, AFileLongerThanItsTableIsLoadedWhole) {
    std::string navaids;
    const std::string line = navaidLine("N", " 10.000000", " 020.000000", "112.00") + "\r\n";
    for (std::size_t i = 0; i < NavaidCapacity + 5; ++i) {
        navaids += line;
    }
    write("wpNavFIX.txt", "");
    write("wpNavAID.txt", navaids);
    write("wpNavAPT.txt", "");
    ASSERT_TRUE(load());
    // Indexes start at 0, so NavaidCapacity + 5 lines end at NavaidCapacity + 4; the capacity is a
    // reserve, not a limit.
    EXPECT_EQ(program().vars().LastNavaidIndex, static_cast<std::int32_t>(NavaidCapacity + 4));
    EXPECT_EQ(program().vars().Navaids.back().Lon, " 020.000000");
}

TEST_F(LoadNavDataTest, EveryFailureReportsFileLineAndReasonInTheBoxBeforeTheEnd) {
    const std::string good = navaidLine("SEA", " 47.435372", "-122.309617", "116.80");
    const struct {
        const char* fix;
        std::string navaid;
        const char* airport;
        std::string report;
    } cases[] = {
        {"", good + "\r\n;c\r\n\r\n", "",
         "C:\\FS2000\\FMCWP\\navdata\\wpNavAID.txt: line 3: Invalid procedure call or argument (no "
         "decimal point at or after column 34)"},
        {"", good, nullptr, "C:\\FS2000\\FMCWP\\navdata\\wpNavAPT.txt: File not found"},
        {"", "", "\r\n                                                                      40000",
         "C:\\FS2000\\FMCWP\\navdata\\wpNavAPT.txt: line 2: Overflow (elevation \"40000\" outside "
         "-32768 to 32767)"},
    };
    for (const auto& c : cases) {
        machine = std::make_unique<scenario::ScenarioMachine>();
        program_ = nullptr;
        problems.clear();
        write("wpNavFIX.txt", c.fix);
        write("wpNavAID.txt", c.navaid);
        if (c.airport != nullptr) {
            write("wpNavAPT.txt", c.airport);
        }
        EXPECT_FALSE(load());
        expectEndAfterBox(c.report);
    }
}

TEST_F(LoadNavDataTest, AMissingFolderIsReportedAsPathNotFound) {
    program().vars().FS2000Path = "C:\\NOWHERE";
    EXPECT_FALSE(load());
    expectEndAfterBox("C:\\NOWHERE\\FMCWP\\navdata\\wpNavFIX.txt: Path not found");
}

}  // namespace
}  // namespace velkaro
