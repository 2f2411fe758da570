/*
 * Drives forms, focus, message boxes and program end through the Application and UserActions
 * classes, with a fake file browser and a presenter that records boxes instead of showing them.
 * The forms append what their handlers do to a log, so tests compare the exact order of events as
 * well as the final state. Code-driven changes go straight to a control, while a person's actions
 * go through UserActions, which can refuse them. A form is loaded as soon as a test refers to one
 * of its controls, so merely looking at a control can add a "load" entry. Tests of program end
 * also check the exit status.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/VbError.h"
#include "toolkit/Application.h"
#include "toolkit/UserActions.h"

namespace velkaro::toolkit {
namespace {

// Reports every folder as existing, so a path missing from the map, such as D:\, is a valid folder
// without subfolders.
class FakeBrowser : public FileBrowser {
  public:
    std::vector<std::string> drives() const override { return {"C:", "D:"}; }
    std::vector<std::string> subfolders(std::string_view folder) const override {
        // Keys must match exactly: the root is written with its trailing backslash, deeper folders
        // without one.
        const auto it = folders.find(std::string(folder));
        return it == folders.end() ? std::vector<std::string>{} : it->second;
    }
    std::vector<std::string> files(std::string_view, std::string_view pattern) const override {
        // No wildcard matching happens here. Only the literal pattern "A*" narrows the list; any
        // other pattern yields both files, whatever the folder.
        return pattern == "A*" ? std::vector<std::string>{"ABC.wsd"}
                               : std::vector<std::string>{"ABC.wsd", "XYZ.wsd"};
    }
    bool folderExists(std::string_view) const override { return true; }
    std::map<std::string, std::vector<std::string>> folders{{"C:\\", {"FS2000", "Games"}},
                                                            {"C:\\FS2000", {"FMCWP"}}};
};

class RecordingPresenter : public MessagePresenter {
  public:
    int present(const MessageBoxRecord& box) override {
        // Stores a copy, so a test can inspect the box after the call that raised it has returned.
        boxes.push_back(box);
        // Only a Yes/No box gets the configurable answer; boxes with other buttons are answered
        // with OK.
        return box.buttons == MessageButtons::YesNo ? answer : mb::OK;
    }
    std::vector<MessageBoxRecord> boxes;
    int answer = mb::Yes;
};

// A form with two checked boxes, a button, options in two frames, a list and a check box.
class SampleForm : public Form {
  public:
    SampleForm(Application& app, std::vector<std::string>& log) : Form(app, "Sample"), log_(log) {
        // Holds the lowest tab position but is disabled, so tests can see both the first focus and
        // the wrap-around pass over it.
        button("Disabled", "Off").tab(0).setEnabled(false);
        textBox("First").tab(1).max(4);
        textBox("Second").tab(2);
        button("Go", "Go").tab(3);
        // These references are used after more controls have been added, so adding a control must
        // not move the existing ones.
        Control& left = frame("Left");
        Control& right = frame("Right");
        option("LeftA", "A").in(left).tab(4);
        option("LeftB", "B").in(left).tab(5);
        option("RightA", "A").in(right).tab(6);
        checkBox("Tick", "Tick").tab(7);
        listBox("Lines").tab(8);
        // Selected before any Click handler is attached, so building the form logs no click. Tests
        // that expect "load" as the first and only entry rely on this order.
        control("LeftB").setValue(true);
        control("First").LostFocus = [this] { leave("First"); };
        control("Second").LostFocus = [this] { leave("Second"); };
        // Reads the text back from the control, so the log shows what was kept after cutting to
        // four characters, not what was passed in.
        control("First").Change = [this] {
            log_.push_back("change First=" + control("First").Text());
        };
        control("Go").Click = [this] { log_.push_back("click Go"); };
        control("LeftA").Click = [this] { log_.push_back("click LeftA"); };
        control("LeftB").Click = [this] { log_.push_back("click LeftB"); };
        control("Tick").Click = [this] { log_.push_back("click Tick"); };
        control("Lines").Click = [this] {
            log_.push_back("click Lines " + std::to_string(control("Lines").ListIndex()));
        };
    }
    void Form_Load() override { log_.push_back("load"); }
    void Form_Unload() override { log_.push_back("unload"); }

    // A box refuses to be left while it holds "bad", putting the focus back.
    void leave(const std::string& name) {
        // Logged before the check, so a refused leave appears in the log too.
        log_.push_back("leave " + name);
        if (control(name).Text() == "bad") {
            app().MsgBox("Numbers only.");
            control(name).SetFocus();
        }
    }

  private:
    // Refers to the fixture's log, which outlives any single form; entries from before an unload
    // remain when the form is loaded again.
    std::vector<std::string>& log_;
};

class ToolkitTest : public ::testing::Test {
  protected:
    // The presenter and browser are declared before the application, and the application before
    // the user actions, because each is handed to the next one's constructor. Keep that member
    // order.
    ToolkitTest() : app(presenter, browser), user(app) {
        app.registerForm("Sample",
                         [this](Application& a) { return std::make_unique<SampleForm>(a, log); });
    }
    // Loads the form, hidden, if it is not loaded. After an unload this returns a control of a new
    // form, so do not keep a reference across one.
    Control& c(const char* name) { return app.form("Sample")[name]; }

    FakeBrowser browser;
    RecordingPresenter presenter;
    Application app;
    UserActions user;
    std::vector<std::string> log;
};

TEST_F(ToolkitTest, ReferringLoadsHiddenShowDoesNotLoadAgainUnloadDiscardsState) {
    EXPECT_FALSE(app.isLoaded("Sample"));
    // This reference is what loads the form; the second "load" in the final log comes likewise
    // from reading the text after the unload.
    c("Second").setText("kept while loaded");
    EXPECT_TRUE(app.isLoaded("Sample"));
    EXPECT_FALSE(app.isShown("Sample"));
    app.show("Sample");
    app.show("Sample");
    EXPECT_EQ(log, (std::vector<std::string>{"load"}));
    app.hide("Sample");
    EXPECT_EQ(c("Second").Text(), "kept while loaded");
    app.runEvent([&] { app.unload("Sample"); });
    app.unload("Sample");  // unloading an unloaded form does nothing
    EXPECT_FALSE(app.isLoaded("Sample"));
    EXPECT_EQ(c("Second").Text(), "");  // loaded afresh from its design
    EXPECT_EQ(log, (std::vector<std::string>{"load", "unload", "load"}));
}

TEST_F(ToolkitTest, ShownFormFocusesFirstControlThatCanTakeIt) {
    app.show("Sample");
    EXPECT_EQ(app.focus(), &c("First"));  // "Disabled" is skipped
    app.hide("Sample");
    // With these three disabled and the left frame hidden, tab positions 0 to 5 are all out,
    // leaving RightA at 6 as the first candidate.
    for (const char* name : {"First", "Second", "Go"}) {
        c(name).setEnabled(false);
    }
    c("Left").setVisible(false);
    app.show("Sample");
    EXPECT_EQ(app.focus(), &c("RightA"));  // an option of a group with none selected takes it
}

TEST_F(ToolkitTest, ChangesByCodeRunHandlersAndRespectMaxLength) {
    c("First").setText("123456");
    c("First").setText("1234");  // the same text after cutting: no second change
    c("Tick").setValue(true);
    c("Tick").setValue(true);  // no change, no click
    c("Lines").AddItem("one");
    c("Lines").AddItem("two");
    c("Lines").setListIndex(1);
    // LeftB loses its selection through this, yet the expected log holds a click for LeftA only:
    // being deselected is not a click.
    c("LeftA").setValue(true);
    EXPECT_EQ(c("First").Text(), "1234");
    EXPECT_EQ(log, (std::vector<std::string>{"load", "change First=1234", "click Tick",
                                             "click Lines 1", "click LeftA"}));
}

TEST_F(ToolkitTest, OptionsAreExclusiveWithinTheirFrameOnly) {
    // Set first, so that the later choice in the left frame would clear it if exclusion reached
    // across frames.
    c("RightA").setValue(true);
    c("LeftA").setValue(true);
    EXPECT_TRUE(c("LeftA").Value());
    EXPECT_FALSE(c("LeftB").Value());
    EXPECT_TRUE(c("RightA").Value());
}

TEST_F(ToolkitTest, LeavingABoxRunsItsLeaveHandlerAndARefusalKeepsTheFocus) {
    app.show("Sample");
    user.type(c("First"), "bad");
    // A click first moves the focus, which runs First's leave handler. Since that puts the focus
    // back, Go does not hold it and its Click is dropped.
    user.click(c("Go"));  // the leave handler refuses: the click does not run
    EXPECT_EQ(app.focus(), &c("First"));
    EXPECT_EQ(presenter.boxes.size(), 1u);
    user.erase(c("First"));
    user.click(c("Go"));
    EXPECT_EQ(app.focus(), &c("Go"));
    EXPECT_EQ(log.back(), "click Go");
}

TEST_F(ToolkitTest, TwoRefusingBoxesDoNotHandTheFocusBackAndForth) {
    app.show("Sample");
    c("Second").setText("bad");
    user.type(c("First"), "bad");
    // Handing the focus back takes it from Second, which also holds "bad". If its leave handler
    // ran as well, a second box would appear; the count of one rules that out.
    user.focus(c("Second"));  // First refuses and takes the focus back; Second's check does not run
    EXPECT_EQ(app.focus(), &c("First"));
    EXPECT_EQ(presenter.boxes.size(), 1u);
}

TEST_F(ToolkitTest, TypingIsOneChangePerCharacterUpToTheMaximumAndLockedTakesNone) {
    app.show("Sample");
    user.type(c("First"), "abcdef");
    EXPECT_EQ(c("First").Text(), "abcd");
    // The changes are "a", "ab", "abc" and "abcd"; the characters e and f alter nothing and so
    // raise no change.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& s) { return s.starts_with("change"); }),
              4);
    c("Second").setLocked(true);
    user.type(c("Second"), "xyz");
    EXPECT_EQ(c("Second").Text(), "");
}

TEST_F(ToolkitTest, TabSkipsDisabledControlsAndEntersAnOptionGroupAtItsSelection) {
    app.show("Sample");
    user.focus(c("Go"));
    user.tab();
    EXPECT_EQ(app.focus(), &c("LeftB"));  // the selected option of the left frame
    user.tab();
    EXPECT_EQ(app.focus(), &c("RightA"));  // a group without selection: its first option
    // From RightA at 6 the three steps go to Tick at 7, Lines at 8, then round past Disabled at 0
    // to First at 1.
    user.tab();
    user.tab();
    user.tab();
    EXPECT_EQ(app.focus(), &c("First"));  // wrapped round, past the disabled button
}

TEST_F(ToolkitTest, ActionsOnDisabledHiddenOrUnshownControlsAreRefused) {
    // Referring to Go loads the form but leaves it hidden, which is enough to refuse the click.
    EXPECT_THROW(user.click(c("Go")), ActionRefused);  // the form is not shown
    app.show("Sample");
    EXPECT_THROW(user.click(c("Disabled")), ActionRefused);
    c("Left").setVisible(false);  // a hidden frame hides its options
    EXPECT_THROW(user.click(c("LeftA")), ActionRefused);
    // A person types only into a text box, and picks only a drive a drive list offers.
    EXPECT_THROW(user.type(c("Go"), "x"), ActionRefused);
    EXPECT_THROW(user.erase(c("Lines")), ActionRefused);
    EXPECT_THROW(user.chooseDrive(c("Go"), "C:"), ActionRefused);
    // A refusal leaves the control untouched and reaches the caller as an exception; it is not
    // treated as a run-time error that ends the program.
    EXPECT_EQ(c("Go").Caption(), "Go");
    EXPECT_FALSE(app.ended());
}

TEST_F(ToolkitTest, MessageBoxesAreRecordedWithTheirForm) {
    // The style value combines buttons, icon and default button. In a Yes/No box the second button
    // is No, hence noIsDefault. The text is split into lines at the line break.
    const int answer = app.MsgBox("First line\r\nSecond line",
                                  mb::YesNo | mb::Critical | mb::DefaultButton2, "Sure?");
    app.MsgBox("Plain");
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(answer, mb::Yes);
    EXPECT_EQ(presenter.boxes[0].lines, (std::vector<std::string>{"First line", "Second line"}));
    EXPECT_EQ(presenter.boxes[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(presenter.boxes[0].noIsDefault);
    EXPECT_EQ(presenter.boxes[1].title, "Velkaro");
    EXPECT_EQ(app.messageHistory().size(), 2u);
}

TEST_F(ToolkitTest, EndingTheProgramRunsNoFurtherHandler) {
    app.show("Sample");
    c("Go").Click = [this] {
        // End leaves by throwing ProgramEnded, which unwinds the handler. The exception is
        // absorbed before the click returns to the test.
        app.End();
        log.push_back("after End");  // never reached
    };
    user.click(c("Go"));
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(app.isLoaded("Sample"));
    // Ending discards the loaded forms without running Form_Unload, unlike an ordinary unload.
    EXPECT_EQ(std::find(log.begin(), log.end(), "unload"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "after End"), log.end());
    // Once the program has ended, runEvent returns false without calling the work it is given.
    EXPECT_FALSE(app.runEvent([&] { log.push_back("late"); }));
    EXPECT_EQ(std::find(log.begin(), log.end(), "late"), log.end());
}

TEST_F(ToolkitTest, AnUncaughtFailureShowsTheErrorBoxAndEndsTheProgram) {
    app.show("Sample");
    c("Go").Click = [] { throw VbError(err::FileNotFound, "C:\\X.txt"); };
    // Returns normally: the VbError is turned into the error box and a program end on the way out,
    // with the error number in the first line and its detail in the last.
    user.click(c("Go"));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].lines,
              (std::vector<std::string>{"Run-time error '53':", "", "File not found: C:\\X.txt"}));
    EXPECT_EQ(presenter.boxes[0].icon, MessageIcon::Critical);
    EXPECT_EQ(presenter.boxes[0].buttons, MessageButtons::OK);
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(app.exitStatus(), 1);
}

TEST_F(ToolkitTest, AFailureWithoutANumberThatReachesTheEventLoopEndsTheProgramAsWell) {
    // The window's event loop takes what runEvent lets through: a fault of the program itself.
    app.show("Sample");
    // Asking for an unknown control throws something other than a numbered error, so it passes
    // through the click instead of becoming a box there.
    c("Go").Click = [this] { app.form("Sample")["Gone"]; };
    try {
        user.click(c("Go"));
        FAIL() << "the failure did not come through";
    } catch (const std::exception& failure) {
        // Does what the event loop would do with such an exception. The box then has the same
        // layout as for a numbered error, but without a number.
        app.endOnUncaughtFailure(failure);
    }
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].lines,
              (std::vector<std::string>{"Run-time error:", "", "Sample has no control Gone"}));
    EXPECT_EQ(presenter.boxes[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(app.exitStatus(), 1);
    // After the program's end no box shows and the status stays.
    app.endOnUncaughtFailure(std::runtime_error("late"));
    EXPECT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(app.exitStatus(), 1);
}

TEST(ApplicationExitStatusTest, TheUsersEndGivesZeroAFailureOneAndTheFirstEndDecides) {
    // Each row runs its work as one event in a fresh application. The rows that end twice show
    // that the first end fixes the status: End then EndOnFailure gives 0, the reverse gives 1.
    const struct {
        const char* what;
        std::function<void(Application&)> work;
        int exitStatus;
        std::size_t boxes;  // the run-time error box shows only for a failure no handler took
    } cases[] = {
        {"the user's end", [](Application& a) { a.End(); }, 0, 0},
        {"an end on a failure", [](Application& a) { a.EndOnFailure(); }, 1, 0},
        {"an uncaught failure", [](Application&) { throw VbError(err::PathNotFound, "C:\\X"); }, 1,
         1},
        {"a failure end while the user's end unwinds",
         [](Application& a) {
             try {
                 a.End();
             } catch (const ProgramEnded&) {
                 a.EndOnFailure();
             }
         },
         0, 0},
        {"a user end while a failure end unwinds",
         [](Application& a) {
             try {
                 a.EndOnFailure();
             } catch (const ProgramEnded&) {
                 a.End();
             }
         },
         1, 0},
        {"a failure thrown after the user's end",
         [](Application& a) {
             try {
                 a.End();
             } catch (const ProgramEnded&) {
                 // This replaces the ProgramEnded in flight with an ordinary error, but as the
                 // program has already ended, no box appears and the status stays 0.
                 throw VbError(err::FileNotFound, "C:\\X");
             }
         },
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each row because an ended application stays ended, and the box count must
        // start from zero.
        FakeBrowser browser;
        RecordingPresenter presenter;
        Application app(presenter, browser);
        EXPECT_EQ(app.exitStatus(), 0);
        // False here means the program ended during the work, although the work itself did start.
        EXPECT_FALSE(app.runEvent([&] { c.work(app); }));
        EXPECT_TRUE(app.ended());
        EXPECT_EQ(app.exitStatus(), c.exitStatus);
        EXPECT_EQ(presenter.boxes.size(), c.boxes);
        // Once ended, no later end changes the status.
        EXPECT_THROW(app.End(), ProgramEnded);
        EXPECT_THROW(app.EndOnFailure(), ProgramEnded);
        EXPECT_EQ(app.exitStatus(), c.exitStatus);
    }
}

TEST_F(ToolkitTest, AFormThatUnloadsItselfMayFinishItsHandler) {
    app.show("Sample");
    c("Go").Click = [this] {
        // The running handler is stored in a control of the form being unloaded, so the form
        // object has to survive until the handler returns, even though it no longer counts as
        // loaded.
        app.unload("Sample");
        log.push_back("still running with " + std::to_string(app.loadedForms().size()) + " forms");
    };
    user.click(c("Go"));
    EXPECT_FALSE(app.isLoaded("Sample"));
    EXPECT_EQ(app.focus(), nullptr);
}

class ListsForm : public Form {
  public:
    explicit ListsForm(Application& app) : Form(app, "Lists") {
        add(ControlKind::DriveList, "Drive1").tab(0);
        add(ControlKind::FolderList, "Dir1").tab(1);
        add(ControlKind::FileList, "File1").tab(2);
        // Choosing a drive sets the folder list's path, which in turn raises that list's Change
        // and records the new path. The file list is not linked, so the test sets its path itself.
        control("Drive1").Change = [this] { control("Dir1").setPath(control("Drive1").Drive()); };
        control("Dir1").Change = [this] { changes.push_back(control("Dir1").Path()); };
    }
    std::vector<std::string> changes;
};

TEST_F(ToolkitTest, FolderListShowsTheChainThenSubfoldersAndOpensOnDoubleClick) {
    app.registerForm("Lists", [](Application& a) { return std::make_unique<ListsForm>(a); });
    auto& form = app.form<ListsForm>("Lists");
    app.show("Lists");
    Control& dir = form["Dir1"];
    dir.setPath("C:\\FS2000");
    ASSERT_EQ(dir.ListCount(), 3);
    EXPECT_EQ(dir.List(0), "C:\\");
    EXPECT_EQ(dir.List(1), "C:\\FS2000");
    EXPECT_EQ(dir.List(2), "C:\\FS2000\\FMCWP");
    EXPECT_EQ(dir.ListIndex(), 1);
    user.open(dir, 0);
    EXPECT_EQ(dir.Path(), "C:\\");
    EXPECT_EQ(dir.ListCount(), 3);  // C:\ then FS2000 and Games
    // The lower-case letter matches the offered "D:" and the control takes the offered spelling.
    // E: is refused below because the browser does not list it.
    user.chooseDrive(form["Drive1"], "d:");
    EXPECT_EQ(form["Drive1"].Drive(), "D:");
    EXPECT_THROW(user.chooseDrive(form["Drive1"], "E:"), ActionRefused);
    EXPECT_FALSE(app.ended());
    // One entry each for the path set by code, the opened row and the chosen drive; "D:" has
    // become the root path, and the refused drive adds nothing.
    EXPECT_EQ(form.changes, (std::vector<std::string>{"C:\\FS2000", "C:\\", "D:\\"}));
    Control& files = form["File1"];
    files.setPath("C:\\FS2000");
    files.setPattern("A*");
    ASSERT_EQ(files.ListCount(), 1);
    user.select(files, 0);
    EXPECT_EQ(files.FileName(), "ABC.wsd");
}

}  // namespace
}  // namespace velkaro::toolkit
