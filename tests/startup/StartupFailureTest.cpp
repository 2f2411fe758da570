#include <gtest/gtest.h>

#include "startup/StartupTestSupport.h"

namespace velkaro {
namespace {

using test::HandMadeMachine;

constexpr const char* fsKey = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0";

// Returns the lines of the single fatal box. It uses EXPECT because GoogleTest's ASSERT macros
// need a void function; with no box it returns no lines, and the caller's own check fails too.
std::vector<std::string> onlyMessage(Program& program) {
    const auto& history = program.app().messageHistory();
    EXPECT_EQ(history.size(), 1u);
    if (history.empty()) {
        return {};
    }
    EXPECT_EQ(history.front().title, "Program termination.");
    EXPECT_EQ(history.front().icon, toolkit::MessageIcon::Critical);
    return history.front().lines;
}

TEST(StartupFailureTest, AMissingProgramFolderIsThePathNotFoundMessage) {
    HandMadeMachine machine;  // C:\Velkaro is never made
    Program& program = machine.start();
    EXPECT_EQ(onlyMessage(program),
              (std::vector<std::string>{
                  "I could not find the 767 Pilot in Command (PIC) data files.",
                  "Please insure PIC is loaded in it's default location within FS2000.",
                  "This program can not run without the data files and must now terminate."}));
    EXPECT_TRUE(program.app().ended());
}

TEST(StartupFailureTest, ASettingsFolderThatCannotBeWrittenEndsAfterOneMessage) {
    // Creation from the registry, and completion of a three-line file: both write.
    for (const bool creation : {true, false}) {
        HandMadeMachine machine;
        machine.folder.makeFolder("Velkaro");
        if (creation) {
            machine.registryView->setString(fsKey, "path", "C:\\FS2000");
        } else {
            machine.folder.write("Velkaro/Velkaro.INI", "C:\\FS2000\r\nN\r\nW\r\n");
        }
        // Returning false makes a write fail. The settings file above is already in place by then.
        machine.platform().files().setWriteFaultHook([](const std::string&) { return false; });
        Program& program = machine.start();
        const auto lines = onlyMessage(program);
        ASSERT_EQ(lines.size(), 2u);
        // Finding the text at position 0 checks the beginning alone; what follows the bracket is
        // left open.
        EXPECT_EQ(
            lines[0].rfind(
                "The settings file C:\\Velkaro\\Velkaro.INI could not be read or written (", 0),
            0u)
            << lines[0];
        EXPECT_TRUE(program.app().ended());
        EXPECT_TRUE(machine.problems.empty());
        if (creation) {
            EXPECT_FALSE(std::filesystem::exists(machine.folder.path() / "Velkaro/Velkaro.INI"));
        } else {
            // A failed completion must leave the user's three lines as they were.
            EXPECT_EQ(machine.folder.read("Velkaro/Velkaro.INI"), "C:\\FS2000\r\nN\r\nW\r\n");
        }
    }
}

// "Done" of the chooser that start-up opened, when the settings file cannot be written: the
// start goes on with the folder as chosen and the defaults a new file would hold, and loads
// the navigation data from that folder, or ends after saying it cannot.
TEST(StartupFailureTest, DoneThatCannotWriteSaysSoAndTheStartGoesOnWithTheChosenFolder) {
    for (const bool withData : {true, false}) {
        HandMadeMachine machine;
        machine.folder.makeFolder("Velkaro");
        machine.folder.makeFolder("Games");
        if (withData) {
            machine.folder.write("Games/FMCWP/navdata/wpNavFIX.txt",
                                 std::string(24, ' ') + "BRAVO47.500000 -122.250000\r\n");
            machine.folder.write("Games/FMCWP/navdata/wpNavAID.txt", "");
            machine.folder.write("Games/FMCWP/navdata/wpNavAPT.txt", "");
        }
        machine.platform().files().setWriteFaultHook([](const std::string&) { return false; });
        Program& program = machine.start();
        ASSERT_TRUE(program.app().isShown("FindFS2000Form"));
        auto& dir1 = program.app().form("FindFS2000Form")["Dir1"];
        ASSERT_EQ(dir1.List(1), "C:\\Games");
        program.user().select(dir1, 1);
        program.user().click(program.app().form("FindFS2000Form")["FindDoneCommand"]);

        const auto& history = program.app().messageHistory();
        ASSERT_EQ(history.size(), withData ? 1u : 2u);
        EXPECT_EQ(history[0].title, "Settings not saved.");
        EXPECT_EQ(history[0].lines.back(), "The folder you chose is used until the program ends.");
        EXPECT_FALSE(std::filesystem::exists(machine.folder.path() / "Velkaro/Velkaro.INI"));
        if (withData) {
            EXPECT_FALSE(program.app().ended());
            EXPECT_TRUE(program.app().isShown("InitialLoad"));
            EXPECT_FALSE(program.app().isLoaded("FindFS2000Form"));
            EXPECT_EQ(program.vars().FS2000Path, "C:\\Games");
            EXPECT_EQ(program.vars().DefaultLatHemisphere, "N");
            EXPECT_EQ(program.vars().DefaultLongHemisphere, "W");
            EXPECT_EQ(program.vars().DefaultMagVarSide, "W");
            EXPECT_EQ(program.vars().LastFixIndex, 0);
            EXPECT_EQ(program.vars().Fixes.at(0).ID, "BRAVO");
            EXPECT_TRUE(machine.problems.empty());
        } else {
            EXPECT_TRUE(program.app().ended());
            EXPECT_EQ(program.app().exitStatus(), 1);
            EXPECT_EQ(history[1].title, "Program termination.");
            EXPECT_EQ(history[1].lines.at(1),
                      "C:\\Games\\FMCWP\\navdata\\wpNavFIX.txt: Path not found");
            EXPECT_EQ(machine.problems,
                      std::vector<std::string>{
                          "C:\\Games\\FMCWP\\navdata\\wpNavFIX.txt: Path not found"});
        }
    }
}

// Files named alike but for letter case stand for neither at start-up: twin settings files end
// the start with the unexpected-error message, twin data files with the loader's box, whose
// report names both host files.
TEST(StartupFailureTest, TwinFilesAtStartUpAreReadAsNeither) {
    {
        HandMadeMachine machine;
        machine.folder.write("Velkaro/Velkaro.INI", "C:\\FS2000\r\nN\r\nW\r\nW\r\n");
        machine.folder.write("Velkaro/VELKARO.INI", "C:\\ELSEWHERE\r\nS\r\nE\r\nE\r\n");
        Program& program = machine.start();
        const auto lines = onlyMessage(program);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "There was an unexpected error.");
        EXPECT_TRUE(program.app().ended());
    }
    {
        HandMadeMachine machine;
        machine.folder.write("Velkaro/Velkaro.INI", "C:\\FS2000\r\nN\r\nW\r\nW\r\n");
        machine.folder.write("FS2000/FMCWP/navdata/wpNavFIX.txt", "");
        machine.folder.write("FS2000/FMCWP/navdata/WPNAVFIX.TXT", "");
        Program& program = machine.start();
        const auto lines = onlyMessage(program);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], "I could not load the navigation data.");
        EXPECT_EQ(
            lines[1].rfind("C:\\FS2000\\FMCWP\\navdata\\wpNavFIX.txt: Bad file name or number", 0),
            0u)
            << lines[1];
        EXPECT_NE(lines[1].find("WPNAVFIX.TXT, wpNavFIX.txt"), std::string::npos) << lines[1];
        EXPECT_TRUE(program.app().ended());
        EXPECT_EQ(program.app().exitStatus(), 1);
    }
}

}  // namespace
}  // namespace velkaro
