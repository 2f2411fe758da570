// Writes that fail midway, as on a full disk: every file the program replaces must stay byte
// for byte as it was, with no half-written file beside it, and the program must say so the
// way its handlers do.
#include <gtest/gtest.h>

#include "support/TextLines.h"

#include <string>
#include <vector>

#include "../procedure/EditorRig.h"
#include "procedure/ProcedureFormat.h"

namespace velkaro::test {
namespace {

using velkaro::testsupport::crlf;

const std::string Procedure =
    crlf({"; This Terminal Procedure generated on 1/2/2025 by Velkaro 2.35", "",
          "W,SEA,,0,47.435278,-122.309722,116.80,0,0,0,0,",
          "W,HAROB,,0,-33.5,151.25,0,250,8000,11000,3,", "", "End of Terminal Procedure"});
const std::string Settings = "C:\\FS2000\r\nS\r\nE\r\nW\r\n";

class FaultInjectionTest : public ::testing::Test, public EditorRig {
  protected:
    void SetUp() override { machine.writeFile(Ini, Settings); }

    // Starts the program; every write to a file named `failing` then fails midway with the
    // failure number given.
    void startFailing(const std::string& failing, int number = err::DeviceIoError) {
        start();
        program->setProblemReporter([this](const std::string& text) { problems.push_back(text); });
        program->platform().files().setWriteFaultHook(
            [failing](const std::string& path) { return path != failing; }, number);
    }
    std::vector<std::string> namesIn(const char* folder) const {
        return machine.fileSystem().files(folder, "*");
    }
    const toolkit::MessageBoxRecord& lastBox() const {
        return program->app().messageHistory().back();
    }

    std::vector<std::string> problems;
};

// The procedure file cannot be written: the earlier file stays byte for byte, the user is told
// why, and the editor keeps the procedure for a save under another name or after the cause is
// mended. The settings file failing after a complete procedure file still ends the program.
TEST_F(FaultInjectionTest, AFailingSaveLeavesTheProcedureAndTheSettingsAsTheyWere) {
    const std::string arrival = std::string(Stars) + "KSEA-CHINS4.SEA.tr";
    const std::string approach = std::string(Approaches) + "KSEA-ILS16R.wap";
    struct Case {
        const char* what;
        std::string failing;
        int number;
        bool create;              // a new approach saved over an existing file, after the question
        const char* description;  // nothing: the settings file failed and the program ended
    } cases[] = {
        {"modified arrival, disk full", arrival, err::DiskFull, false, "Disk full"},
        {"new approach over an old one, not allowed", approach, err::PermissionDenied, true,
         "Permission denied"},
        {"modified arrival, access refused", arrival, err::PathFileAccessError, false,
         "Path/File access error"},
        {"settings after the procedure", Ini, err::DeviceIoError, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        machine.writeFile(arrival, Procedure);
        machine.writeFile(approach, Procedure);
        machine.writeFile(Ini, Settings);
        problems.clear();
        startFailing(c.failing, c.number);
        const char* fileName = "KSEA-CHINS4.SEA.tr";
        if (c.create) {
            fileName = "KSEA-ILS16R.wap";
            create("J", Approaches);
            type("AptNameText", "ksea");
            type("BasicNameText", "ils16r");
            addFix("CF16R", "47", "30", "122", "15");
            presenter.answers.push_back(toolkit::mb::Yes);
        } else {
            open("S", Stars, "KSEA-CHINS4.SEA.tr");
            ASSERT_EQ(vars().WaypointCount, 2);
        }
        const int count = vars().WaypointCount;
        click("SaveCommand");

        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.failing + ": the file could not be written completely"),
                  std::string::npos)
            << problems[0];
        EXPECT_EQ(machine.readFile(Ini), Settings);
        EXPECT_EQ(machine.readFile(approach), Procedure);
        if (c.description == nullptr) {
            EXPECT_TRUE(app().ended());
            EXPECT_EQ(lastBox().title, "Program termination happens now.");
            EXPECT_EQ(lastBox().lines,
                      std::vector<std::string>({"An unknown error has crept in.", ""}));
            // The procedure was complete before the settings were begun: it opens again whole.
            std::array<WaypointRecord, 3> table{};
            EXPECT_NE(machine.readFile(arrival), Procedure);
            EXPECT_EQ(
                procedure::readProcedureFile(machine.fileSystem(), arrival, false, table).count, 2);
        } else {
            EXPECT_FALSE(app().ended());
            EXPECT_EQ(lastBox().title, "Procedure not saved.");
            EXPECT_EQ(lastBox().icon, toolkit::MessageIcon::Critical);
            EXPECT_EQ(lastBox().lines,
                      std::vector<std::string>(
                          {"I could not save the procedure as " + std::string(fileName) + ".",
                           c.description}));
            EXPECT_EQ(machine.readFile(arrival), Procedure);
            EXPECT_TRUE(app().isShown("ModifyProcedure"));
            EXPECT_EQ(vars().WaypointCount, count);
            EXPECT_EQ(editor("WaypointList").ListCount(), count);
            EXPECT_EQ(vars().DefaultLatHemisphere, "N");
        }
        EXPECT_EQ(namesIn(Stars), std::vector<std::string>{"KSEA-CHINS4.SEA.tr"});
        EXPECT_EQ(namesIn(Approaches), std::vector<std::string>{"KSEA-ILS16R.wap"});
        EXPECT_EQ(namesIn("C:\\Velkaro\\"), std::vector<std::string>{"Velkaro.INI"});
    }
}

// Once the cause is gone, the same click saves the procedure the editor kept.
TEST_F(FaultInjectionTest, TheKeptProcedureSavesOnceTheFileMayBeWritten) {
    const std::string arrival = std::string(Stars) + "KSEA-CHINS4.SEA.tr";
    machine.writeFile(arrival, Procedure);
    startFailing(arrival, err::DiskFull);
    open("S", Stars, "KSEA-CHINS4.SEA.tr");
    click("SaveCommand");
    ASSERT_EQ(lastBox().title, "Procedure not saved.");
    program->platform().files().setWriteFaultHook({});
    click("SaveCommand");
    EXPECT_FALSE(app().isLoaded("ModifyProcedure"));
    std::array<WaypointRecord, 3> table{};
    EXPECT_NE(machine.readFile(arrival), Procedure);
    EXPECT_EQ(procedure::readProcedureFile(machine.fileSystem(), arrival, false, table).count, 2);
    EXPECT_EQ(machine.readFile(Ini), "C:\\FS2000\r\nN\r\nW\r\nW\r\n");
}

TEST_F(FaultInjectionTest, AFailingSettingsWriteOfTheFolderChooserKeepsTheOldFileAndTheChoice) {
    startFailing(Ini);
    app().runEvent([this] { app().show("FindFS2000Form"); });
    vars().FS2000Path = "C:\\Other";
    program->user().click(app().loadedForm("FindFS2000Form")->control("FindDoneCommand"));

    EXPECT_FALSE(app().ended());
    EXPECT_EQ(lastBox().title, "Settings not saved.");
    EXPECT_EQ(lastBox().lines,
              std::vector<std::string>({"I could not write the settings file " + std::string(Ini) +
                                            " (Device I/O error).",
                                        "The folder you chose is used until the program ends."}));
    EXPECT_EQ(vars().FS2000Path, "C:\\Other");
    EXPECT_FALSE(app().isLoaded("FindFS2000Form"));
    EXPECT_TRUE(app().isShown("InitialLoad"));
    EXPECT_EQ(machine.readFile(Ini), Settings);
    EXPECT_EQ(namesIn("C:\\Velkaro\\"), std::vector<std::string>{"Velkaro.INI"});
}

TEST_F(FaultInjectionTest, AFailingRepairOfAShortSettingsFileAtStartEndsWithTheFileAsItWas) {
    const std::string shortSettings = "C:\\FS2000\r\nN\r\nW\r\n";
    machine.writeFile(Ini, shortSettings);
    platform = std::make_unique<platform::Platform>(
        machine.fileSystem(), std::make_unique<platform::MemoryRegistry>(),
        std::make_unique<platform::FixedClock>(platform::Date{2026, 12, 18}), "C:\\Velkaro");
    platform->files().setWriteFaultHook([](const std::string&) { return false; });
    program = std::make_unique<Program>(*platform, presenter);
    program->start();

    EXPECT_TRUE(app().ended());
    EXPECT_EQ(lastBox().title, "Program termination.");
    EXPECT_EQ(lastBox().lines.at(0), "The settings file " + std::string(Ini) +
                                         " could not be read or written (Device I/O error).");
    EXPECT_EQ(machine.readFile(Ini), shortSettings);
    EXPECT_EQ(namesIn("C:\\Velkaro\\"), std::vector<std::string>{"Velkaro.INI"});
}

}  // namespace
}  // namespace velkaro::test
