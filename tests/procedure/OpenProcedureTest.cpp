#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TextLines.h"

#include "EditorRig.h"

namespace velkaro::test {
namespace {

using Lines = std::vector<std::string>;

using velkaro::testsupport::crlf;

// GoogleTest builds a new fixture for every test, so each one begins with a freshly started
// program and nothing opened or saved carries over.
class OpenProcedureTest : public ::testing::Test, public EditorRig {
  protected:
    void SetUp() override { start(); }
};

// The date differs from the one a save writes, so an opened file and a saved one can be told apart
// by the first line. The leading zero in 047.5 shows whether untouched coordinates go back out as
// the text that was read or are worked out again.
const std::string ThreeWaypoints =
    crlf({"; This Terminal Procedure generated on 1/2/2025 by Velkaro 2.35", "",
          "W,SEA,,0,47.435278,-122.309722,116.80,0,0,0,0,",
          "W,HAROB,,0,-33.5,151.25,0,250,8000,11000,3,", "W,TOP,,0,047.5,-122.25,0,0,0,5000,1,", "",
          "End of Terminal Procedure"});

TEST_F(OpenProcedureTest, PickingAnArrivalOpensItForChangeAndSavesItWithoutAQuestion) {
    const std::string path = std::string(Stars) + "KSEA-CHINS4.SEA.tr";
    machine.writeFile(path, ThreeWaypoints);
    open("S", Stars, "KSEA-CHINS4.SEA.tr");
    EXPECT_EQ(vars().ProcedureFileName, "KSEA-CHINS4.SEA.tr");
    // The picker is only hidden while the editor is open; it stays loaded.
    EXPECT_TRUE(app().isLoaded("PickFile"));
    EXPECT_FALSE(app().isShown("PickFile"));
    EXPECT_EQ(app().form("ModifyProcedure").Caption(), "Modify a Procedure");
    EXPECT_EQ(editor("ActionLabel").Caption(), "Modify a Standard Terminal Arrival Procedure");
    // An opened procedure keeps its name, so the three boxes the file name is built from are
    // locked and greyed.
    for (const char* box : {"AptNameText", "BasicNameText", "TransitionText"}) {
        EXPECT_FALSE(editor(box).Enabled());
        EXPECT_EQ(editor(box).BackColor(), toolkit::LightGrey);
    }
    EXPECT_EQ(editor("AptNameText").Text(), "KSEA");
    EXPECT_EQ(editor("BasicNameText").Text(), "CHINS4");
    EXPECT_EQ(editor("TransitionText").Text(), "SEA");
    EXPECT_EQ(editor("TransitionLabel1").Caption(), "Transition");
    EXPECT_EQ(editor("FilenameText").Caption(), "KSEA-CHINS4.SEA.tr");
    ASSERT_EQ(vars().WaypointCount, 3);
    EXPECT_EQ(editor("WaypointList").ListCount(), 3);
    // Names in the list are padded with blanks to ten characters: HAROB and five blanks.
    EXPECT_EQ(editor("WaypointList").List(1), "HAROB     ");
    EXPECT_EQ(machine.readFile(path), ThreeWaypoints);  // not rewritten

    // Saving over the file that was opened raises no message, and only the date in the first line
    // changes.
    click("SaveCommand");
    EXPECT_EQ(messageCount(), 0u);
    EXPECT_EQ(machine.readFile(path),
              crlf({"; This Terminal Procedure generated on 12/18/2026 by Velkaro 2.35", "",
                    "W,SEA,,0,47.435278,-122.309722,116.80,0,0,0,0,",
                    "W,HAROB,,0,-33.5,151.25,0,250,8000,11000,3,",
                    "W,TOP,,0,047.5,-122.25,0,0,0,5000,1,", "", "End of Terminal Procedure"}));
}

// Wine keeps file names as UTF-8. The picker lists them in the program's 8-bit text, "?" for a
// character that text cannot hold, and opening and saving reach the file on disk; once they
// were shown as "KSEA-CAFÃ‰.wsd".
TEST_F(OpenProcedureTest, NamesOnDiskInUtf8AreListedOpenedAndSavedAsTheSameFiles) {
    const auto sids = *machine.drives().hostRoot('C') / "FS2000/Fmcwp/navdata/Sids";
    const struct {
        const char* onDisk;
        std::string listed;
        std::string basicName;
    } cases[] = {
        {"KSEA-CAF\xc3\x89.wsd", "KSEA-CAF\xc9.wsd", "CAF\xc9"},
        {"EPLL-\xc5\x81\xc3\x93"
         "D\xc5\xb9.wsd",
         "EPLL-?\xd3"
         "D?.wsd",
         "?\xd3"
         "D?"},
        // A byte that is no UTF-8: the file is saved under its own bytes again.
        {"H9-RAW\xe9.wsd", "H9-RAW?.wsd", "RAW?"},
    };
    for (const auto& c : cases) {
        std::ofstream(sids / c.onDisk, std::ios::binary) << ThreeWaypoints;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        pick("D", Sids);
        const auto& list = app().form("PickFile")["FileList"];
        ASSERT_EQ(list.ListCount(), 3);
        open("D", Sids, c.listed.c_str());
        ASSERT_TRUE(app().isShown("ModifyProcedure"));
        EXPECT_EQ(vars().ProcedureFileName, c.listed);
        EXPECT_EQ(editor("BasicNameText").Text(), c.basicName);
        EXPECT_EQ(vars().WaypointCount, 3);
        click("SaveCommand");
        EXPECT_EQ(messageCount(), 0u);
        EXPECT_FALSE(app().isLoaded("ModifyProcedure"));
        EXPECT_EQ(firstLineOnDisk(sids / c.onDisk),
                  "; This Terminal Procedure generated on 12/18/2026 by Velkaro 2.35\r");
    }
    EXPECT_EQ(entriesOnDisk(sids), 3);
}

// Whether a save for change would replace another file is asked of the file system, not of
// the texts: "ksea-café.wsd" rebuilds as "KSEA-CAFÉ.wsd", the same file, and is saved over
// without a question; a rebuilt name that reaches another file asks first.
TEST_F(OpenProcedureTest, AChangeSaveAsksOnlyWhenItsNameReachesAnotherFile) {
    const auto sids = *machine.drives().hostRoot('C') / "FS2000/Fmcwp/navdata/Sids";
    std::ofstream(sids / "ksea-caf\xc3\xa9.wsd", std::ios::binary) << ThreeWaypoints;
    std::ofstream(sids / "KSEA-CAF\xc3\x89.34R.wsd", std::ios::binary) << ThreeWaypoints;
    open("D", Sids, "ksea-caf\xe9.wsd");
    click("SaveCommand");  // a question here fails the test: no answer waits
    EXPECT_EQ(messageCount(), 0u);
    EXPECT_EQ(firstLineOnDisk(sids / "ksea-caf\xc3\xa9.wsd"),
              "; This Terminal Procedure generated on 12/18/2026 by Velkaro 2.35\r");

    // "KSEA-CAFÉ.34R.wsd" opens without a transition and would be saved as KSEA-CAFÉ.wsd.
    open("D", Sids, "KSEA-CAF\xc9.34R.wsd");
    presenter.answers = {toolkit::mb::No};
    click("SaveCommand");
    EXPECT_EQ(lastMessage().front(), "There is already a file by the same");
    EXPECT_TRUE(app().isShown("ModifyProcedure"));
    EXPECT_EQ(entriesOnDisk(sids), 2);
}

// Names that the picker shows alike for several files (case twins, or names that differ only in
// characters the program's text cannot hold) stand for none of them: the file is not opened and
// a new procedure is not saved by that name; the text says which files the name stands for.
TEST_F(OpenProcedureTest, ANameShownForSeveralFilesIsNeitherOpenedNorSaved) {
    const auto sids = *machine.drives().hostRoot('C') / "FS2000/Fmcwp/navdata/Sids";
    for (const char* onDisk :
         {"A-\xe6\x97\xa5.wsd", "A-\xe6\x9c\xac.wsd", "KCAS-TWIN1.wsd", "kcas-twin1.wsd"}) {
        std::ofstream(sids / onDisk, std::ios::binary) << ThreeWaypoints;
    }
    std::vector<std::string> reports;
    program->setProblemReporter([&](const std::string& text) { reports.push_back(text); });
    const struct {
        const char* listed;
        const char* files;
    } cases[] = {
        {"A-?.wsd", "(A-<U+65E5>.wsd, A-<U+672C>.wsd)"},
        {"KCAS-TWIN1.wsd", "(KCAS-TWIN1.wsd, kcas-twin1.wsd)"},
        {"kcas-twin1.wsd", "(KCAS-TWIN1.wsd, kcas-twin1.wsd)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        open("D", Sids, c.listed);
        EXPECT_EQ(lastMessage(),
                  (Lines{"Procedure " + std::string(c.listed) + " could not be opened.",
                         "Bad file name or number: " + std::string(Sids) + c.listed +
                             ": the name stands for more than one file " + c.files}));
        EXPECT_EQ(app().messageHistory().back().title, "Procedure not opened.");
        EXPECT_FALSE(app().isLoaded("ModifyProcedure"));
        EXPECT_TRUE(app().isShown("InitialLoad"));
    }

    create("E", Sids);
    addFix("ABC", "47", "30", "122", "15");
    type("AptNameText", "kcas");
    type("BasicNameText", "twin1");
    click("SaveCommand");  // no question: the name finds no one file to ask about
    EXPECT_EQ(lastMessage(), (Lines{"I could not save the procedure as KCAS-TWIN1.wsd.",
                                    "Bad file name or number"}));
    EXPECT_EQ(app().messageHistory().back().title, "Procedure not saved.");
    EXPECT_TRUE(app().isShown("ModifyProcedure"));
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports.back().find("(KCAS-TWIN1.wsd, kcas-twin1.wsd)"), std::string::npos)
        << reports.back();
    for (const char* onDisk :
         {"A-\xe6\x97\xa5.wsd", "A-\xe6\x9c\xac.wsd", "KCAS-TWIN1.wsd", "kcas-twin1.wsd"}) {
        EXPECT_EQ(firstLineOnDisk(sids / onDisk),
                  "; This Terminal Procedure generated on 1/2/2025 by Velkaro 2.35\r");
    }
    EXPECT_EQ(entriesOnDisk(sids), 4);
}

// The ending is matched by case: ".rwy" ticks the box and fills in 34R, but ".TR" is not taken for
// ".tr", so SEA is dropped and the procedure is treated as one without a transition.
TEST_F(OpenProcedureTest, ARunwayDepartureTicksTheBoxAndAnUpperCaseEndingOpensWithoutTransition) {
    machine.writeFile(std::string(Sids) + "KSEA-HAROB6.34R.rwy", ThreeWaypoints);
    machine.writeFile(std::string(Sids) + "KSEA-HAROB6.SEA.TR", ThreeWaypoints);
    open("D", Sids, "KSEA-HAROB6.34R.rwy");
    EXPECT_TRUE(editor("RwySpecificCheck").Value());
    EXPECT_EQ(editor("TransitionLabel1").Caption(), "Runway");
    EXPECT_EQ(editor("TransitionText").Text(), "34R");
    // Leaves the editor so that the second file can be opened.
    click("OopsCommand");
    open("D", Sids, "KSEA-HAROB6.SEA.TR");
    EXPECT_FALSE(editor("RwySpecificCheck").Value());
    EXPECT_EQ(editor("TransitionText").Text(), "");
    // The name is built anew from the boxes; with no transition and no tick, KSEA-HAROB6.SEA.TR is
    // saved as KSEA-HAROB6.wsd.
    click("SaveCommand");
    EXPECT_TRUE(machine.fileExists(std::string(Sids) + "KSEA-HAROB6.wsd"));
}

// The file combines a runway named with its airport code and coordinates with two extra
// characters. Loading turns KSEA16R into RW16R with type 15 and cuts both coordinates.
TEST_F(OpenProcedureTest, BothOlderFormsAreConvertedAndRewrittenOnceAtLoad) {
    const std::string path = std::string(Approaches) + "KSEA-ILS16R.wap";
    machine.writeFile(
        path,
        crlf({"; made with version 1.20", "", "W,KSEA16R,,0,47.463889xx,-122.307778xx,0,0,0,0,0,",
              "W,HAROB,,0,47.5,-122.25,0,0,0,5000,1,", "", "End of Terminal Procedure"}));
    vars().Airports.resize(1);
    vars().Airports[0].ID = "KSEA16R";
    vars().Airports[0].Elevation = 433;
    // This is the index of the last entry, not a count, so 0 means one airport. Its elevation of
    // 433 replaces the waypoint's altitude of 0.
    vars().LastAirportIndex = 0;
    open("I", Approaches, "KSEA-ILS16R.wap");
    // A rewrite at load leaves the date out of the header, unlike a save.
    const std::string converted =
        crlf({"; This Terminal Procedure generated by Velkaro 2.35", "",
              "W,RW16R,,15,47.463889,-122.307778,0,0,0,433,0,",
              "W,HAROB,,0,47.5,-122.25,0,0,0,5000,1,", "", "End of Terminal Procedure"});
    EXPECT_EQ(machine.readFile(path), converted);
    EXPECT_EQ(editor("WaypointList").List(0), "RW16R     ");
    EXPECT_EQ(vars().Waypoints[0].LatDeg, "47");
    click("OopsCommand");
    machine.writeFile(path, converted);
    open("I", Approaches, "KSEA-ILS16R.wap");
    // The converted form has to be stable: a second opening must not cut the coordinates again or
    // touch the runway name.
    EXPECT_EQ(machine.readFile(path), converted);
    EXPECT_EQ(vars().Waypoints[0].TypeCode, std::string_view("15"));
}

TEST_F(OpenProcedureTest, AFileMissingDataEndsTheProgramWithoutWritingAnything) {
    const std::string path = std::string(Sids) + "KSEA-BAD1.wsd";
    // The first waypoint lacks the comma that closes its last field. Its coordinates are also in
    // the older form, so a rewrite started before the whole file was read would show up in the
    // contents.
    const std::string contents =
        crlf({"; x", "W,A,,0,47.5xx,-122.25xx,0,0,0,0,0", "W,B,,0,47.5,-122.25,0,0,0,0,0,",
              "End of Terminal Procedure"});
    machine.writeFile(path, contents);
    open("D", Sids, "KSEA-BAD1.wsd");
    EXPECT_EQ(lastMessage(),
              (Lines{"Procedure KSEA-BAD1.wsd is missing some of it's data.",
                     "You will need to correct the procedure file in order to continue.",
                     "This prodram will have to terminate now."}));
    EXPECT_EQ(app().messageHistory().back().title, "Fatal Data Error.");
    EXPECT_EQ(app().messageHistory().back().icon, toolkit::MessageIcon::None);
    EXPECT_TRUE(app().ended());
    EXPECT_EQ(machine.readFile(path), contents);
}

TEST_F(OpenProcedureTest, AVanishedOrOverlongFileBringsTheMenuBackWithAMessage) {
    machine.writeFile(std::string(Sids) + "KSEA-GONE.wsd", ThreeWaypoints);
    pick("D", Sids);
    machine.writeFile(std::string(Sids) + "KSEA-GONE.wsd", "");
    // The list was filled while the file existed; removing it now makes the click below pick a
    // name that is no longer on disk.
    std::filesystem::remove(*platform->files().findExisting(std::string(Sids) + "KSEA-GONE.wsd"));
    select("PickFile", "FileList", 0);
    EXPECT_EQ(app().messageHistory().back().title, "Procedure not opened.");
    EXPECT_FALSE(app().isLoaded("ModifyProcedure"));
    EXPECT_TRUE(app().isShown("InitialLoad"));
    // A file that cannot be opened leaves the program running, whereas missing data ends it.
    EXPECT_FALSE(app().ended());

    std::string longFile = "; long\r\n";
    // The "<=" writes one waypoint more than the table holds.
    for (int i = 0; i <= WaypointCapacity; ++i) {
        longFile += "W,A,,0,1,2,0,0,0,0,0,\r\n";
    }
    machine.writeFile(std::string(Sids) + "KSEA-LONG.wsd", longFile);
    open("D", Sids, "KSEA-LONG.wsd");
    EXPECT_EQ(app().messageHistory().back().title, "Procedure too long.");
    EXPECT_FALSE(app().isLoaded("ModifyProcedure"));
    EXPECT_EQ(machine.readFile(std::string(Sids) + "KSEA-LONG.wsd"), longFile);
}

TEST_F(OpenProcedureTest, ThePickerNarrowsByTheTypedAirportCode) {
    for (const char* name : {"KSEA-A.wsd", "KBFI-B.wsd", "EGLL-C.wsd"}) {
        machine.writeFile(std::string(Sids) + name, ThreeWaypoints);
    }
    pick("D", Sids);
    auto& picker = app().form("PickFile");
    EXPECT_EQ(picker.Caption(), "Procedure Select");
    EXPECT_EQ(app().focus(), &picker["FileList"]);
    // The menu stays visible behind the picker, so closing the picker has something to return to.
    EXPECT_TRUE(app().isShown("InitialLoad"));
    auto& box = picker["PickICAO"];
    auto& list = picker["FileList"];
    EXPECT_EQ(list.ListCount(), 3);
    program->user().type(box, "K");
    EXPECT_EQ(list.ListCount(), 2);
    program->user().type(box, "S");
    EXPECT_EQ(list.ListCount(), 1);
    program->user().erase(box);
    // The match ignores case, and the fifth character never reaches the box, so "ksea" still finds
    // KSEA-A.wsd.
    program->user().type(box, "ksea1");
    EXPECT_EQ(box.Text(), "ksea");
    EXPECT_EQ(list.ListCount(), 1);
    EXPECT_EQ(list.List(0), "KSEA-A.wsd");
    // An empty box means no filter, and all three files come back.
    program->user().erase(box);
    EXPECT_EQ(list.ListCount(), 3);
    program->user().click(picker["DoneCommand"]);
    EXPECT_FALSE(app().isLoaded("PickFile"));
    EXPECT_TRUE(app().isShown("InitialLoad"));
}

// A folder that does not exist is fatal at the picker; it is not shown as an empty list. The
// message names the FS2000 path, not the full folder.
TEST_F(OpenProcedureTest, AMissingProcedureFolderAtThePickerEndsTheProgram) {
    vars().FS2000Path = "C:\\Wrong";
    pick("D", "C:\\Wrong\\Fmcwp\\navdata\\Sids\\");
    EXPECT_EQ(lastMessage(),
              (Lines{"I could not find the 767 Pilot in Command (PIC) data files in C:\\Wrong .",
                     "Please insure PIC is loaded in it's default location within FS2000.",
                     "This program can not run without the data files and must now terminate."}));
    EXPECT_EQ(app().messageHistory().back().title, "Program termination.");
    EXPECT_TRUE(app().ended());
}

}  // namespace
}  // namespace velkaro::test
