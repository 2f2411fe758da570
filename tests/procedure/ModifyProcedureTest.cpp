#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/TextLines.h"

#include "EditorRig.h"

namespace velkaro::test {
namespace {

using Lines = std::vector<std::string>;

using velkaro::testsupport::crlf;

// The rig is a base class, so its helpers are called by name in the tests. Each test gets a new
// object and with it a new machine.
class ModifyProcedureTest : public ::testing::Test, public EditorRig {
  protected:
    void SetUp() override { start(); }
};

TEST_F(ModifyProcedureTest, CreatesADepartureWithATypedWaypointAndSavesIt) {
    create("E", Sids);
    EXPECT_EQ(app().form("ModifyProcedure").Caption(), "Create a Procedure");
    EXPECT_EQ(editor("ActionLabel").Caption(), "Create a Departure Procedure");
    EXPECT_FALSE(app().isShown("InitialLoad"));
    EXPECT_TRUE(editor("BasicNameText").Enabled());
    EXPECT_FALSE(editor("BasicNameText").Locked());
    EXPECT_EQ(app().focus(), &editor("AptNameText"));
    EXPECT_EQ(vars().WaypointCount, 0);

    type("AptNameText", "ksea");
    type("BasicNameText", "harob6");
    // Typing here takes the focus out of the name box, and leaving that box builds the file name.
    // That is why the caption is checked only now.
    type("FixNameText", "abc");
    EXPECT_EQ(editor("FilenameText").Caption(), "KSEA-HAROB6.wsd");
    // The position is saved as decimal degrees: 38.5 / 60 makes 40.641667, and 46.6 / 60 with the
    // west side makes -73.776667.
    type("DDMLatText", "40");
    type("DMMLatText", "38.5");
    type("DDMLongText", "73");
    type("DMMLongText", "46.6");
    type("Alt1Text", "5000");
    click("AtAboveOption");
    click("AddWaypointCommand");
    ASSERT_EQ(vars().WaypointCount, 1);
    EXPECT_EQ(editor("WaypointList").List(0), "ABC");
    const WaypointRecord& r = vars().Waypoints[0];
    EXPECT_EQ(r.LatDeg, "40");
    // The sign comes from the chosen hemisphere, not from the typed text, and is kept on the
    // degrees.
    EXPECT_EQ(r.LonDeg, "-73");
    EXPECT_EQ(r.Restriction, std::string_view("1"));
    EXPECT_EQ(editor("FixNameText").Text(), "");
    EXPECT_EQ(app().focus(), &editor("FixNameText"));

    click("SLatOption");  // the options at the moment of the save become the defaults
    click("SaveCommand");
    EXPECT_EQ(
        machine.readFile(std::string(Sids) + "KSEA-HAROB6.wsd"),
        crlf({"; This Terminal Procedure generated on 12/18/2026 by Velkaro 2.35", "",
              "W,ABC,,0,40.641667,-73.776667,0,0,0,5000,1,", "", "End of Terminal Procedure"}));
    // Only the second line changes, from N to S. The waypoint keeps its northern latitude because
    // it was stored before the option was clicked.
    EXPECT_EQ(machine.readFile(Ini), crlf({"C:\\FS2000", "S", "W", "W"}));
    EXPECT_FALSE(app().isLoaded("ModifyProcedure"));
    EXPECT_TRUE(app().isShown("InitialLoad"));
    EXPECT_EQ(messageCount(), 0u);
}

TEST_F(ModifyProcedureTest, AddStoresSouthWestNavaidsAndTheBoxesAsTyped) {
    vars().DefaultLatHemisphere = "S";
    create("T", Stars);
    vars().RunwaySelected = true;  // as a runway handed back would leave it
    EXPECT_TRUE(editor("SLatOption").Value());
    EXPECT_TRUE(editor("WLongOption").Value());
    type("NAVIDText", "jfk");
    type("FreqText", "115.9");
    type("DDMLatText", "33");
    type("DMMLatText", "56.4");
    type("DDMLongText", "118");
    type("DMMLongText", "24.5");
    click("AtAboveAtBelowOption");
    type("Alt2Text", "9000");
    click("AddWaypointCommand");
    const WaypointRecord& r = vars().Waypoints[0];
    EXPECT_EQ(r.Name, std::string_view("JFK       "));
    EXPECT_EQ(r.TypeCode, std::string_view("15"));
    EXPECT_EQ(r.Lat, "-33.94");
    EXPECT_EQ(r.LatDeg, "-33");
    EXPECT_EQ(r.LatMin, "56.4");
    EXPECT_EQ(r.Lon, "-118.408333333333");
    EXPECT_EQ(r.LonDeg, "-118");
    EXPECT_TRUE(r.CoordsEdited);
    EXPECT_EQ(r.Freq, std::string_view("115.9     "));
    EXPECT_EQ(r.Airspeed, std::string_view("0          "));
    EXPECT_EQ(r.Alt2, std::string_view("9000  "));
    EXPECT_EQ(r.Alt1, std::string_view("      "));  // kept empty beside an upper altitude
    EXPECT_EQ(r.Restriction, std::string_view("3"));
    EXPECT_EQ(editor("WaypointList").List(0), "JFK");
    EXPECT_FALSE(vars().RunwaySelected);

    // A fix stores "0" whatever the frequency box holds; degrees without minutes pass.
    type("FixNameText", "MERIT");
    type("DDMLatText", "41");
    type("DMMLongText", "5");
    click("AtOption");
    click("AddWaypointCommand");
    const WaypointRecord& fix = vars().Waypoints[1];
    EXPECT_EQ(fix.Freq, std::string_view("0         "));
    EXPECT_EQ(fix.TypeCode, std::string_view("0 "));
    EXPECT_EQ(fix.LatMin, "");
    EXPECT_EQ(fix.Alt1, std::string_view("0     "));
    EXPECT_EQ(fix.Restriction, std::string_view("0"));
    EXPECT_EQ(vars().WaypointCount, 2);
}

TEST_F(ModifyProcedureTest, AddRefusesIncompleteBoxesInOrder) {
    create("E", Sids);
    // Each row is complete up to the thing it lacks, in the order in which the checks run: a name,
    // not two names, a navaid's frequency, the latitude, the longitude. One filled box is enough
    // for each coordinate, so only the latitude degrees and longitude minutes are given.
    struct Case {
        const char *fix, *navaid, *freq, *latDeg, *lonMin;
        Lines message;
        std::string title;
        const char* focus;
    } cases[] = {
        {"",
         "",
         "",
         "1",
         "1",
         {"This added segment needs a fix or NAVAID name."},
         "Type Fix Name",
         "FixNameText"},
        {"A",
         "B",
         "1",
         "1",
         "1",
         {"There is both a Fix and Navaid ID."},
         "Delete one to continue.",
         "AddWaypointCommand"},
        {"",
         "B",
         "",
         "1",
         "1",
         {"The Navaid is missing it's frequency."},
         "Type frequency in",
         "FreqText"},
        {"A", "", "", "", "1", {"There is no Lat specified."}, "Input Lat", "DDMLatText"},
        {"A", "", "", "1", "", {"There is no Long specified."}, "Input Long", "DDMLongText"},
    };
    for (const auto& c : cases) {
        // A refused add leaves the boxes filled, so each case starts by emptying them.
        click("ClearDataCommand");
        type("FixNameText", c.fix);
        type("NAVIDText", c.navaid);
        type("FreqText", c.freq);
        type("DDMLatText", c.latDeg);
        type("DMMLongText", c.lonMin);
        click("AddWaypointCommand");
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(app().messageHistory().back().title, c.title);
        // The focus goes to the box that needs filling. When there are two names, neither box is
        // preferred and it stays on the button.
        EXPECT_EQ(app().focus(), &editor(c.focus)) << c.title;
        EXPECT_EQ(vars().WaypointCount, 0);
        EXPECT_EQ(editor("WaypointList").ListCount(), 0);
    }
}

TEST_F(ModifyProcedureTest, AFullTableRefusesAddAndChangesNothing) {
    create("E", Sids);
    // Only the count is raised, and the entries stay blank: the refusal depends on the count
    // alone.
    vars().WaypointCount = WaypointCapacity;
    type("FixNameText", "ONEMORE");
    type("DDMLatText", "1");
    type("DDMLongText", "1");
    click("AddWaypointCommand");
    EXPECT_EQ(app().messageHistory().back().title, "Procedure full.");
    EXPECT_EQ(vars().WaypointCount, WaypointCapacity);
    // What was typed stays in place.
    EXPECT_EQ(editor("FixNameText").Text(), "ONEMORE");
}

TEST_F(ModifyProcedureTest, EntryChecksRefuseWithTheirMessages) {
    create("E", Sids);
    // The leading blanks are part of the messages and are compared exactly.
    const std::string please23 = std::string(23, ' ') + "Please correct.";
    const std::string please25 = std::string(25, ' ') + "Please correct.";
    const std::string please12 = std::string(12, ' ') + "Please correct.";
    // The range is tested on the leading number before stray characters are: "200x" is refused as
    // more than 180 and "61x" as too many minutes, while "9x" passes the range and is refused for
    // its letter. Negative numbers pass, and 90 or 180 degrees allow only minutes that are not
    // above zero.
    struct Case {
        const char* box;
        const char* degrees;  // typed into the degree box first, for the minute tests
        const char* text;
        Lines message;  // empty: accepted
        // A form variable that turns "True" once a non-empty coordinate is accepted. Degrees typed
        // first have already set it, so refused minutes after 90 degrees still leave it "True",
        // while refused minutes on their own leave it "False".
        const char* flag;
        const char* flagAfter;
    } cases[] = {
        {"DDMLatText", "", "90", {}, "LatChanged", "True"},
        {"DDMLatText",
         "",
         "91",
         {"There are no Latitude values greater than 90.", please23},
         "LatChanged",
         "False"},
        {"DDMLatText", "", "9x", {"Enter only numbers please."}, "LatChanged", "False"},
        {"DDMLatText", "", "-5", {}, "LatChanged", "True"},
        {"DDMLatText", "", "", {}, "LatChanged", "False"},
        {"DDMLongText", "", "180", {}, "LongChanged", "True"},
        {"DDMLongText",
         "",
         "181",
         {"There are no Longitude values greater than 180.", please23},
         "LongChanged",
         "False"},
        {"DDMLongText",
         "",
         "200x",
         {"There are no Longitude values greater than 180.", please23},
         "LongChanged",
         "False"},
        {"DMMLatText", "90", "0", {}, "LatChanged", "True"},
        {"DMMLatText",
         "90",
         "0.5",
         {"Latitude degrees is 90. Minutes must be zero.", please25},
         "LatChanged",
         "True"},
        {"DMMLatText", "90", "-3", {}, "LatChanged", "True"},
        {"DMMLatText", "", "59.999", {}, "LatChanged", "True"},
        {"DMMLatText",
         "",
         "60",
         {"Minutes must be less than 60.", please12},
         "LatChanged",
         "False"},
        {"DMMLatText",
         "",
         "75",
         {"Minutes must be less than 60.", please12},
         "LatChanged",
         "False"},
        {"DMMLatText", "", "7a", {"Enter only numbers please."}, "LatChanged", "False"},
        {"DMMLatText",
         "",
         "61x",
         {"Minutes must be less than 60.", please12},
         "LatChanged",
         "False"},
        {"DMMLongText",
         "180",
         "1",
         {"Longitude degrees is 180. Minutes must be zero.", please25},
         "LongChanged",
         "True"},
        {"Alt1Text", "", "12.5", {}, "LatChanged", "False"},
        {"Alt1Text", "", "-300", {}, "LatChanged", "False"},
        {"Alt1Text", "", "FL120", {"Enter only numbers please."}, "LatChanged", "False"},
        {"FreqText", "", "11x", {"Enter only numbers please."}, "LatChanged", "False"},
    };
    for (const auto& c : cases) {
        // Also puts the change flags back to "False", so a row does not inherit them from the one
        // before.
        click("ClearDataCommand");
        const std::string box(c.box);
        // Every box but the latitude minutes falls to the longitude here, which is harmless
        // because only rows for minute boxes give degrees.
        const std::string degreeBox = box == "DMMLatText" ? "DDMLatText" : "DDMLongText";
        if (*c.degrees != '\0') {
            type(degreeBox.c_str(), c.degrees);
        }
        // Taken after the degrees are typed, so the difference counts only messages from the box
        // under test.
        const std::size_t before = messageCount();
        type(c.box, c.text);
        program->user().focus(
            editor("AirspeedText"));  // leaving runs the test; a refusal keeps the focus
        if (c.message.empty()) {
            EXPECT_EQ(messageCount(), before) << c.box << " " << c.text;
        } else {
            // Must stop the test on failure, since the lines below read the last message and would
            // otherwise judge an older one.
            ASSERT_EQ(messageCount(), before + 1) << c.box << " " << c.text;
            EXPECT_EQ(lastMessage(), c.message) << c.box << " " << c.text;
            EXPECT_EQ(app().messageHistory().back().title, "Velkaro");
            EXPECT_EQ(app().focus(), &editor(c.box));
            EXPECT_EQ(editor(c.box).Text(), c.text);
            program->user().erase(editor(c.box));  // so that the next case can leave it
        }
        EXPECT_EQ(variable(c.flag), c.flagAfter) << c.box << " " << c.text;
    }
}

TEST_F(ModifyProcedureTest, AirspeedIsTestedAtEveryChangeAndNamesAreUpperCasedOrBuiltOnLeaving) {
    create("E", Sids);
    type("AirspeedText", "250");
    EXPECT_EQ(messageCount(), 0u);
    program->user().erase(editor("AirspeedText"));
    type("AirspeedText", "2ab");
    EXPECT_EQ(messageCount(), 2u);  // after "a" and again after "b"
    // Response holds the number of the button that closed the last box, as text: 1 for OK, and 7
    // for No in the overwrite test.
    EXPECT_EQ(vars().Response, "1");
    click("ClearDataCommand");
    EXPECT_EQ(messageCount(), 2u);  // emptying by code is accepted

    type("AptNameText", "kxyz");
    type("NAVIDText", "sea");
    type("FixNameText", "abcde");
    click("ClearDataCommand");
    // Without a procedure name the caption is the airport alone, with no dash or extension.
    EXPECT_EQ(editor("FilenameText").Caption(), "KXYZ");
    // Upper case goes into the file name only, and the box keeps what was typed.
    EXPECT_EQ(editor("AptNameText").Text(), "kxyz");

    // Accented letters are upper-cased too: "café" names KXYZ-CAFÉ.wsd.
    type("BasicNameText", "caf\xe9");
    click("ClearDataCommand");
    // In the 8-bit text the small letter is e9 and its capital c9, so changing only a to z would
    // miss it.
    EXPECT_EQ(editor("FilenameText").Caption(), "KXYZ-CAF\xc9.wsd");
}

TEST_F(ModifyProcedureTest, RestrictionLayoutsAndClearing) {
    create("E", Sids);
    type("AptNameText", "KSEA");
    click("AtAboveAtBelowOption");
    EXPECT_TRUE(editor("Alt2Text").Enabled());
    EXPECT_EQ(editor("Alt2Text").BackColor(), toolkit::White);
    EXPECT_EQ(editor("Alt1Label").Caption(), " Lower\r\n Altitude");
    EXPECT_EQ(editor("Alt2Label").Caption(), " Upper\r\n Altitude");
    type("Alt2Text", "9000");
    // A second click on the option already chosen must not run the clearing that a change of
    // option brings.
    click("AtAboveAtBelowOption");
    EXPECT_EQ(editor("Alt2Text").Text(), "9000");
    // Any upper altitude is meaningless under this option, so the box is emptied, disabled and
    // greyed, and the lower label loses its first line.
    click("AtOption");
    EXPECT_EQ(editor("Alt2Text").Text(), "");
    EXPECT_FALSE(editor("Alt2Text").Enabled());
    EXPECT_EQ(editor("Alt2Text").BackColor(), toolkit::Grey);
    EXPECT_FALSE(editor("Alt2Label").Enabled());
    EXPECT_EQ(editor("Alt2Label").Caption(), " Upper\r\n Altitude");
    EXPECT_EQ(editor("Alt1Label").Caption(), "      Altitude");
    click("ClearDataCommand");
    // Clearing falls back to no restriction but spares the airport name, which belongs to the
    // whole procedure and not to one waypoint.
    EXPECT_TRUE(editor("NoRestrictionOption").Value());
    EXPECT_EQ(editor("AptNameText").Text(), "KSEA");
    click("RwySpecificCheck");
    EXPECT_EQ(editor("TransitionLabel1").Caption(), "Runway");
    click("RwySpecificCheck");
    EXPECT_EQ(editor("TransitionLabel1").Caption(), "Transition");

    type("FixNameText", "X");
    // Emptied first, so the value checked below can only come from the click.
    vars().SearchPurpose = "";
    click("FindFixCommand");
    EXPECT_EQ(vars().SearchPurpose, "F");
    EXPECT_EQ(editor("FixNameText").Text(), "");
    click("CreateWaypointCommand");
    EXPECT_EQ(vars().SearchPurpose, "CW");
}

TEST_F(ModifyProcedureTest, TheOverwriteQuestionKeepsOrReplacesTheFile) {
    // With kind "J" the file ends in .wap, where kind "E" gives .wsd. The names are typed in small
    // letters below and still meet this file.
    const std::string path = std::string(Approaches) + "KSEA-ILS16R.wap";
    machine.writeFile(path, "old\r\n");
    create("J", Approaches);
    type("AptNameText", "ksea");
    type("BasicNameText", "ils16r");
    // Exactly one answer waits, so a second question would fail the test.
    presenter.answers = {toolkit::mb::No};
    click("SaveCommand");
    EXPECT_EQ(lastMessage(),
              (Lines{"There is already a file by the same", "name as the one you want to save.",
                     "Click Yes to overwrite that file.", "Click No to change your filename."}));
    EXPECT_TRUE(app().messageHistory().back().noIsDefault);
    EXPECT_EQ(vars().Response, "7");
    EXPECT_EQ(machine.readFile(path), "old\r\n");
    // The settings are left alone too, so a refused overwrite changes neither file.
    EXPECT_EQ(machine.readFile(Ini), "C:\\FS2000\r\nN\r\nW\r\nW\r\n");
    EXPECT_EQ(app().focus(), &editor("AptNameText"));
    presenter.answers = {toolkit::mb::Yes};
    // The file is still there, so the same question comes again and this time takes the Yes.
    click("SaveCommand");
    EXPECT_EQ(machine.readFile(path)->substr(0, 20), "; This Terminal Proc");
    EXPECT_FALSE(app().isLoaded("ModifyProcedure"));
}

// A "?" in a typed name is no wildcard: only a file listed with "?" there (one whose name on
// disk holds a character the program's text cannot) is asked about and replaced.
TEST_F(ModifyProcedureTest, AQuestionMarkAsksOnlyAboutTheFileItNames) {
    const auto sids = *machine.drives().hostRoot('C') / "FS2000/Fmcwp/navdata/Sids";
    machine.writeFile(std::string(Sids) + "KSEA-X.wsd", "old\r\n");
    std::ofstream(sids /
                      "EPLL-\xc5\x81\xc3\x93"
                      "D\xc5\xb9.wsd",
                  std::ios::binary)
        << "old\r\n";
    create("E", Sids);
    addFix("ABC", "47", "30", "122", "15");
    type("AptNameText", "kse?");
    type("BasicNameText", "x");
    click("SaveCommand");  // a question here fails the test: no answer waits
    EXPECT_EQ(lastMessage(),
              (Lines{"I could not save the procedure as KSE?-X.wsd.", "Bad file name or number"}));
    EXPECT_EQ(machine.readFile(std::string(Sids) + "KSEA-X.wsd"), "old\r\n");
    EXPECT_TRUE(app().isShown("ModifyProcedure"));

    program->user().erase(editor("AptNameText"));
    type("AptNameText", "epll");
    program->user().erase(editor("BasicNameText"));
    type("BasicNameText",
         "?\xd3"
         "d?");
    presenter.answers = {toolkit::mb::Yes};
    const std::size_t boxesBefore = messageCount();
    click("SaveCommand");
    ASSERT_EQ(messageCount(), boxesBefore + 1);
    ASSERT_FALSE(lastMessage().empty());
    EXPECT_EQ(lastMessage().front(), "There is already a file by the same");
    EXPECT_FALSE(app().isLoaded("ModifyProcedure"));
    EXPECT_EQ(firstLineOnDisk(sids / "EPLL-\xc5\x81\xc3\x93"
                                     "D\xc5\xb9.wsd"),
              "; This Terminal Procedure generated on 12/18/2026 by Velkaro 2.35\r");
    EXPECT_EQ(entriesOnDisk(sids), 2);
}

TEST_F(ModifyProcedureTest, SaveFailures) {
    create("E", Sids);
    click("SaveCommand");
    EXPECT_EQ(lastMessage(), Lines{"The filename is missing."});
    EXPECT_EQ(app().messageHistory().back().title, "Complete filename.");
    EXPECT_EQ(vars().Response, "1");

    // A name no file can have, or one that would leave the folder: nothing is written, and the
    // editor stays open with the procedure so the user can mend the name.
    addFix("ABC", "47", "30", "122", "15");
    for (const char* basicName : {"X", "..\\X"}) {
        SCOPED_TRACE(basicName);
        program->user().erase(editor("AptNameText"));
        type("AptNameText", "K*");
        program->user().erase(editor("BasicNameText"));
        type("BasicNameText", basicName);
        click("SaveCommand");
        EXPECT_EQ(lastMessage(),
                  (Lines{"I could not save the procedure as K*-" + std::string(basicName) + ".wsd.",
                         "Bad file name or number"}));
        EXPECT_EQ(app().messageHistory().back().title, "Procedure not saved.");
        EXPECT_EQ(app().messageHistory().back().icon, toolkit::MessageIcon::Critical);
        EXPECT_FALSE(app().ended());
        EXPECT_EQ(app().focus(), &editor("AptNameText"));
        EXPECT_EQ(vars().WaypointCount, 1);
        EXPECT_EQ(editor("WaypointList").ListCount(), 1);
        EXPECT_EQ(machine.fileSystem().files(Sids, "*"), std::vector<std::string>{});
        EXPECT_EQ(machine.readFile(Ini), "C:\\FS2000\r\nN\r\nW\r\nW\r\n");
    }

    // A type code that holds no number is refused before anything is written; the editor stays.
    program->user().erase(editor("AptNameText"));
    type("AptNameText", "KSEA");
    program->user().erase(editor("BasicNameText"));
    type("BasicNameText", "X");
    vars().Waypoints[0].TypeCode = "X";
    click("SaveCommand");
    EXPECT_EQ(lastMessage(), (Lines{"I could not save the procedure as KSEA-X.wsd.",
                                    "The type code of waypoint ABC is not a number."}));
    EXPECT_EQ(app().messageHistory().back().title, "Procedure not saved.");
    EXPECT_FALSE(app().ended());
    EXPECT_EQ(app().focus(), &editor("AptNameText"));
    EXPECT_EQ(machine.fileSystem().files(Sids, "*"), std::vector<std::string>{});
    EXPECT_EQ(machine.readFile(Ini), "C:\\FS2000\r\nN\r\nW\r\nW\r\n");
}

TEST_F(ModifyProcedureTest, AMissingProcedureFolderEndsTheSaveBeforeAnythingIsWritten) {
    // The rig never makes this folder. The save finds that out before it looks at the waypoints,
    // so none is added here.
    create("E", "C:\\Nowhere\\Sids\\");
    type("AptNameText", "KSEA");
    type("BasicNameText", "X");
    click("SaveCommand");
    EXPECT_EQ(lastMessage(),
              (Lines{"I could not find the 767 Pilot in Command (PIC) data files.",
                     "Please insure PIC is loaded in it's default location within FS2000.",
                     "This program can not run without the data files and must now terminate."}));
    EXPECT_EQ(app().messageHistory().back().title, "Program termination.");
    EXPECT_EQ(app().messageHistory().back().icon, toolkit::MessageIcon::Critical);
    EXPECT_TRUE(app().ended());
    // The program ends before the settings are rewritten, so the start-up text is still complete.
    EXPECT_EQ(machine.readFile(Ini), "C:\\FS2000\r\nN\r\nW\r\nW\r\n");
}

TEST_F(ModifyProcedureTest, OopsAndTheCloseBoxLeaveWithoutSaving) {
    create("E", Sids);
    type("AptNameText", "KSEA");
    type("BasicNameText", "X");
    // Both names are filled in, so a save would have made KSEA-X.wsd. A question on leaving would
    // fail the test, as no answer waits.
    click("OopsCommand");
    EXPECT_FALSE(app().isLoaded("ModifyProcedure"));
    EXPECT_TRUE(app().isShown("InitialLoad"));
    EXPECT_FALSE(machine.fileExists(std::string(Sids) + "KSEA-X.wsd"));
}

}  // namespace
}  // namespace velkaro::test
