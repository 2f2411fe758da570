#include <gtest/gtest.h>

#include "scenario/ScenarioMachine.h"
#include "startup/StartupTestSupport.h"

namespace velkaro {
namespace {

using test::StandInEditor;
using test::StandInPicker;

constexpr const char* fsKey = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0";

// A machine with settings and empty navigation files, so that the menu shows.
class MainMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        machine->writeFile("C:\\Velkaro\\Velkaro.INI", "C:\\FS2000\r\nN\r\nW\r\nW\r\n");
        for (const char* name : {"wpNavFIX.txt", "wpNavAID.txt", "wpNavAPT.txt"}) {
            machine->writeFile(std::string("C:\\FS2000\\FMCWP\\navdata\\") + name, "");
        }
        machine->makeFolder("C:\\FS2000\\Fmcwp\\navdata\\Sids");
        machine->makeFolder("C:\\FS2000\\Fmcwp\\navdata\\Stars");
        machine->writeFile("C:\\FS2000\\Fmcwp\\navdata\\Stars\\KSEA-GLASR.wst", "x\r\n");
    }
    // Each picker loaded from now on fails with pickerFailure (0: none); a test may change it.
    Program& start(int failure = 0) {
        pickerFailure = failure;
        Program& program = machine->start(presenter);
        program.app().registerForm("ModifyProcedure", [&program](toolkit::Application&) {
            return std::make_unique<StandInEditor>(program);
        });
        program.app().registerForm("PickFile", [&program, this](toolkit::Application&) {
            return std::make_unique<StandInPicker>(program, pickerFailure, &pickerUnloads);
        });
        return program;
    }
    void click(Program& program, const char* button) {
        program.user().click(program.app().form("InitialLoad")[button]);
    }

    // A fresh machine for the next case of a table.
    void reset() {
        // The new machine has none of the earlier files or registry values, so SetUp must write
        // them again. The presenter and pickerUnloads carry over. Fetch the program again through
        // start afterwards.
        machine = std::make_unique<scenario::ScenarioMachine>();
        SetUp();
    }

    std::unique_ptr<scenario::ScenarioMachine> machine =
        std::make_unique<scenario::ScenarioMachine>();
    toolkit::DefaultPresenter presenter;
    int pickerFailure = 0;
    int pickerUnloads = 0;
};

TEST_F(MainMenuTest, CreateButtonsSetFolderAndKindAndTheRunwaySpecificBox) {
    struct Case {
        const char* button;
        const char* folder;
        const char* kind;
        bool enabled;
    };
    const Case cases[] = {
        {"CreateDP", "C:\\FS2000\\Fmcwp\\navdata\\Sids\\", "E", true},
        {"CreateIAP", "C:\\FS2000\\Fmcwp\\navdata\\Approaches\\", "J", false},
        {"CreateSTAR", "C:\\FS2000\\Fmcwp\\navdata\\Stars\\", "T", false},
    };
    for (const Case& c : cases) {
        // The click of the case before left the menu hidden and the editor open, so each case
        // needs a machine of its own.
        reset();
        Program& program = start();
        click(program, c.button);
        EXPECT_EQ(program.vars().ProcedureFolder, c.folder) << c.button;
        EXPECT_EQ(program.vars().ProcedureKind, c.kind) << c.button;
        auto& editor = program.app().form<StandInEditor>("ModifyProcedure");
        EXPECT_TRUE(editor.shown());
        EXPECT_FALSE(program.app().isShown("InitialLoad"));
        EXPECT_FALSE(editor["RwySpecificCheck"].Value()) << c.button;
        EXPECT_EQ(editor["RwySpecificCheck"].Enabled(), c.enabled) << c.button;
        EXPECT_EQ(editor.checkClicks, 1) << "unticking by code runs the box's click";
    }
}

TEST_F(MainMenuTest, ModifyButtonsDiscardAnEarlierPickerAndOpenANewOneForTheirKind) {
    Program& program = start();
    click(program, "ModifyDP");
    EXPECT_EQ(program.vars().ProcedureKind, "D");
    EXPECT_EQ(program.app().form("PickFile")["File1"].Path(), "C:\\FS2000\\Fmcwp\\navdata\\Sids");
    EXPECT_EQ(pickerUnloads, 0);
    click(program, "ModifySTAR");
    // The picker reads ProcedureFolder just once, in its load. If the first one were kept, it
    // would go on listing Sids after ModifySTAR.
    EXPECT_EQ(pickerUnloads, 1);
    EXPECT_EQ(program.vars().ProcedureKind, "S");
    EXPECT_EQ(program.vars().ProcedureFolder, "C:\\FS2000\\Fmcwp\\navdata\\Stars\\");
    EXPECT_EQ(program.app().form("PickFile")["File1"].List(0), "KSEA-GLASR.wst");
    EXPECT_TRUE(program.app().isShown("PickFile"));
    // Unlike the editor, the picker leaves the menu on screen, so another button can be pressed
    // while it is open.
    EXPECT_TRUE(program.app().isShown("InitialLoad"));
    click(program, "ModifyIAP");
    EXPECT_EQ(program.vars().ProcedureKind, "I");
    EXPECT_EQ(program.vars().ProcedureFolder, "C:\\FS2000\\Fmcwp\\navdata\\Approaches\\");
}

// Opened later in a run, the chooser's "Done" only writes the file and shows the menu: the
// settings and the navigation data the start read stay, although D:\Fs2000 holds no data.
TEST_F(MainMenuTest, AFileNotFoundOpensTheChooserWhichPreselectsTheRegistryDrive) {
    machine->addDrive('D');
    machine->makeFolder("D:\\Fs2000");
    machine->registry().setString(fsKey, "path", " D:\\Fs2000 ");
    machine->writeFile("C:\\FS2000\\FMCWP\\navdata\\wpNavFIX.txt",
                       std::string(24, ' ') + "BRAVO47.500000 -122.250000\r\n");
    Program& program = start(err::FileNotFound);
    ASSERT_EQ(program.vars().LastFixIndex, 0);
    click(program, "ModifyDP");
    EXPECT_FALSE(program.app().isShown("InitialLoad"));
    auto& chooser = program.app().form("FindFS2000Form");
    EXPECT_TRUE(chooser.shown());
    EXPECT_EQ(chooser["Drive1"].Drive(), "D:");
    EXPECT_EQ(chooser["Dir1"].Path(), "D:\\");
    // Until a folder is clicked, the folder list's current folder counts, not the registry's.
    EXPECT_EQ(program.vars().FS2000Path, "D:\\");
    program.user().select(chooser["Dir1"], 1);
    EXPECT_EQ(program.vars().FS2000Path, "D:\\Fs2000");
    program.user().click(chooser["FindDoneCommand"]);
    EXPECT_EQ(machine->readFile("C:\\Velkaro\\Velkaro.INI"), "D:\\FS2000\r\nN\r\nW\r\n");
    EXPECT_TRUE(program.app().isShown("InitialLoad"));
    EXPECT_FALSE(program.app().isLoaded("FindFS2000Form"));
    EXPECT_FALSE(program.app().ended());
    EXPECT_TRUE(program.app().messageHistory().empty());
    EXPECT_EQ(program.vars().FS2000Path, "D:\\Fs2000");
    EXPECT_EQ(program.vars().DefaultMagVarSide, "W");
    EXPECT_EQ(program.vars().LastFixIndex, 0);
}

// "Done" at once in a late chooser on a machine whose registry names no folder leaves the
// simulator's folder empty; the modify button's message then names it empty, between " in "
// and " .".
TEST_F(MainMenuTest, OpenedLateWithoutRegistryFolderTheChooserEmptiesTheFolder) {
    Program& program = start(err::FileNotFound);
    click(program, "ModifyIAP");
    EXPECT_TRUE(program.app().isShown("FindFS2000Form"));
    EXPECT_EQ(program.vars().FS2000Path, "");
    program.user().click(program.app().form("FindFS2000Form")["FindDoneCommand"]);
    EXPECT_EQ(machine->readFile("C:\\Velkaro\\Velkaro.INI"), "\r\nN\r\nW\r\n");
    ASSERT_TRUE(program.app().isShown("InitialLoad"));
    EXPECT_TRUE(program.app().messageHistory().empty());
    pickerFailure = err::PathNotFound;
    click(program, "ModifyIAP");
    ASSERT_EQ(program.app().messageHistory().size(), 1u);
    EXPECT_EQ(program.app().messageHistory().front().lines.at(0),
              "I could not find the 767 Pilot in Command (PIC) data files in  .");
    EXPECT_TRUE(program.app().ended());
}

TEST_F(MainMenuTest, APathNotFoundEndsWithTheMessageNamingTheFolder) {
    Program& program = start(err::PathNotFound);
    click(program, "ModifySTAR");
    // An ASSERT, because front on an empty history would be undefined.
    ASSERT_EQ(program.app().messageHistory().size(), 1u);
    const auto& box = program.app().messageHistory().front();
    EXPECT_EQ(box.title, "Program termination.");
    EXPECT_EQ(box.icon, toolkit::MessageIcon::Critical);
    // The lines are compared exactly, including the blank between the folder and the full stop.
    EXPECT_EQ(box.lines,
              (std::vector<std::string>{
                  "I could not find the 767 Pilot in Command (PIC) data files in C:\\FS2000 .",
                  "Please insure PIC is loaded in it's default location within FS2000.",
                  "This program can not run without the data files and must now terminate."}));
    EXPECT_TRUE(program.app().ended());
}

TEST_F(MainMenuTest, OtherFailuresStopTheButtonQuietly) {
    Program& program = start(err::TypeMismatch);
    click(program, "ModifyDP");
    EXPECT_TRUE(program.app().messageHistory().empty());
    EXPECT_FALSE(program.app().ended());
    EXPECT_TRUE(program.app().isShown("InitialLoad"));
    // The kind is set before the picker loads, so it stays D although the load failed.
    EXPECT_EQ(program.vars().ProcedureKind, "D");
}

TEST_F(MainMenuTest, TheChooserClosedBesideAnOpenEditorLeavesTheProgramRunning) {
    Program& program = start();
    click(program, "CreateDP");
    // As saving does when its folder is missing.
    program.app().runEvent([&] {
        program.app().hide("InitialLoad");
        program.app().show("FindFS2000Form");
    });
    // The menu is hidden, so the editor is the one form left on screen after this close.
    program.user().close(program.app().form("FindFS2000Form"));
    EXPECT_FALSE(program.app().ended());
    EXPECT_TRUE(program.app().isShown("ModifyProcedure"));
    EXPECT_FALSE(program.app().isLoaded("FindFS2000Form"));
}

TEST_F(MainMenuTest, ARegistryFolderOnNoDriveOfThisMachineLeavesTheDriveList) {
    // A drive letter this machine lacks, a folder without a drive, and a network path without a
    // letter.
    for (const char* folder : {"Q:\\FS2000", "FS2000", "\\\\server\\fs"}) {
        reset();
        machine->registry().setString(fsKey, "path", folder);
        Program& program = start(err::FileNotFound);
        click(program, "ModifyDP");
        auto& chooser = program.app().form("FindFS2000Form");
        EXPECT_TRUE(chooser.shown()) << folder;
        EXPECT_EQ(chooser["Drive1"].Drive(), "C:") << folder;
        // The registry text is kept as it stands here. With a drive that exists, as in the D:
        // test, the folder list's current folder replaces it.
        EXPECT_EQ(program.vars().FS2000Path, folder);
    }
}

}  // namespace
}  // namespace velkaro
