/*
 * Starts the program on hand-made machines whose program folder is missing or refuses writes, and
 * checks the one message shown and whether the program ends. Failures during start-up are fatal,
 * while a failed save from the folder chooser is reported and the menu still opens. Each test
 * prepares the folder, registry and write fault before calling start, since start-up already reads
 * and writes the settings.
 */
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

TEST(StartupFailureTest, DoneThatCannotWriteSaysSoAndStillShowsTheMenu) {
    HandMadeMachine machine;
    machine.folder.makeFolder("Velkaro");
    machine.platform().files().setWriteFaultHook([](const std::string&) { return false; });
    Program& program = machine.start();
    // There is neither a settings file nor a registry folder, so start-up has to ask for one.
    ASSERT_TRUE(program.app().isShown("FindFS2000Form"));
    program.user().select(program.app().form("FindFS2000Form")["Dir1"], 1);
    program.user().click(program.app().form("FindFS2000Form")["FindDoneCommand"]);
    const auto& history = program.app().messageHistory();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].title, "Settings not saved.");
    EXPECT_EQ(history[0].lines.back(), "The folder you chose is used until the program ends.");
    EXPECT_FALSE(program.app().ended());
    EXPECT_TRUE(program.app().isShown("InitialLoad"));
    EXPECT_EQ(program.vars().FS2000Path, "C:\\Velkaro");
}

}  // namespace
}  // namespace velkaro
