#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/NoFiles.h"
#include "toolkit/Application.h"
#include "toolkit/Keyboard.h"
#include "toolkit/ListLines.h"
#include "toolkit/UserActions.h"

namespace velkaro::toolkit {
namespace {

using testsupport::NoFiles;

class OkPresenter : public MessagePresenter {
  public:
    int present(const MessageBoxRecord&) override { return mb::OK; }
};

// A form of two boxes, an option frame whose middle option (by tab order) is disabled, a lone
// option in a frame of its own, a button, a list and a hidden folder list; every leave and
// click is logged.
class KeysForm : public Form {
  public:
    KeysForm(Application& app, std::string name, std::vector<std::string>& log)
        : Form(app, std::move(name)), log_(log) {
        textBox("Box1").tab(0);
        textBox("Box2").tab(1);
        Control& frame = this->frame("Frame");
        option("OptA", "A").in(frame).tab(2).setValue(true);
        option("OptB", "B").in(frame).tab(4).setEnabled(false);
        option("OptC", "C").in(frame).tab(3);
        option("Lone", "L").in(this->frame("Other")).tab(5);
        button("Ok", "OK").tab(6);
        listBox("Lines").tab(7);
        add(ControlKind::FolderList, "Folders").tab(8).setVisible(false);
        for (const auto& control : controls()) {
            Control* c = control.get();
            c->LostFocus = [this, c] { log_.push_back(this->name() + " leave " + c->name()); };
            c->Click = [this, c] { log_.push_back(this->name() + " click " + c->name()); };
        }
    }

  private:
    std::vector<std::string>& log_;
};

class KeyboardTest : public ::testing::Test {
  protected:
    KeyboardTest() : app(presenter, browser), user(app) {
        for (const char* name : {"Main", "Other", "Child"}) {
            app.registerForm(name, [this, name](Application& a) {
                return std::make_unique<KeysForm>(a, name, log);
            });
        }
    }
    Control& c(const char* form, const char* name) { return app.form(form)[name]; }
    std::string focusName() const {
        const Control* f = app.focus();
        return f == nullptr ? "none" : f->form().name() + "." + f->name();
    }

    NoFiles browser;
    OkPresenter presenter;
    Application app;
    UserActions user;
    std::vector<std::string> log;
};

TEST_F(KeyboardTest, ArrowsMoveWithinTheFrameInTabOrderSkippingDisabledAndSelectAsAClickDoes) {
    app.show("Main");
    user.focus(c("Main", "OptA"));
    log.clear();
    user.key(Key::Down);  // OptC comes before the disabled OptB in the tab order
    EXPECT_EQ(focusName(), "Main.OptC");
    EXPECT_TRUE(c("Main", "OptC").Value());
    EXPECT_FALSE(c("Main", "OptA").Value());
    EXPECT_EQ(log, (std::vector<std::string>{"Main leave OptA", "Main click OptC"}));
    user.key(Key::Right);  // wraps round past OptB
    EXPECT_EQ(focusName(), "Main.OptA");
    user.key(Key::Left);
    EXPECT_EQ(focusName(), "Main.OptC");
    user.key(Key::Up);
    EXPECT_EQ(focusName(), "Main.OptA");
    // A frame with one option usable: the arrows do nothing; Space selects the focused option.
    user.focus(c("Main", "Lone"));
    log.clear();
    user.key(Key::Down);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(c("Main", "Lone").Value());
    user.key(Key::Space);
    EXPECT_TRUE(c("Main", "Lone").Value());
    EXPECT_TRUE(c("Main", "OptA").Value());  // another frame keeps its choice
}

TEST_F(KeyboardTest, SpaceAndEnterPressAButtonOtherKeysDoNothingThere) {
    app.show("Main");
    user.focus(c("Main", "Ok"));
    log.clear();
    for (const Key key : {Key::Space, Key::Enter, Key::Escape, Key::Down, Key::Home}) {
        user.key(key);
    }
    user.character('o');
    EXPECT_EQ(log, (std::vector<std::string>{"Main click Ok", "Main click Ok"}));
    EXPECT_EQ(focusName(), "Main.Ok");
}

TEST_F(KeyboardTest, ShiftTabWalksTheTabOrderBackwardsByTheSameRules) {
    app.show("Main");
    EXPECT_EQ(focusName(), "Main.Box1");
    const std::vector<std::string> backwards{"Main.Lines", "Main.Ok",   "Main.Lone",
                                             "Main.OptA",  "Main.Box2", "Main.Box1"};
    for (const auto& expected : backwards) {
        user.backTab();
        EXPECT_EQ(focusName(), expected);
    }
    // Entering the frame backwards at its selected option, after the selection moved.
    c("Main", "OptC").setValue(true);
    user.focus(c("Main", "Lone"));
    log.clear();
    user.backTab();
    EXPECT_EQ(focusName(), "Main.OptC");
    EXPECT_EQ(log, (std::vector<std::string>{"Main leave Lone"}));
}

TEST_F(KeyboardTest, TheFocusReturnsToTheActiveFormWithoutAnyHandlerWhenItsFormGoes) {
    struct Case {
        const char* what;
        bool hide;          // hidden rather than unloaded
        bool otherShown;    // a form shown after Main and still shown
        bool disableBox2;   // the remembered control cannot take the focus any more
        const char* focus;  // where the focus lands
    };
    const Case cases[] = {
        {"unloaded: back to the control Main had", false, false, false, "Main.Box2"},
        {"hidden: the same", true, false, false, "Main.Box2"},
        {"the most recently shown form still shown", false, true, false, "Other.Box1"},
        {"a remembered control now disabled: the first of the tab order", false, false, true,
         "Main.Box1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        app.show("Main");
        user.focus(c("Main", "Box2"));
        if (k.otherShown) {
            app.show("Other");
        }
        app.show("Child");
        if (k.disableBox2) {
            c("Main", "Box2").setEnabled(false);
        }
        log.clear();
        app.runEvent([&] { k.hide ? app.hide("Child") : app.unload("Child"); });
        EXPECT_EQ(focusName(), k.focus);
        EXPECT_TRUE(log.empty());  // restoring the focus runs no leave handler
        for (const char* name : {"Child", "Other", "Main"}) {
            app.runEvent([&] { app.unload(name); });
        }
    }
}

TEST_F(KeyboardTest, WithNoFocusTabStartsTheActiveFormsOrderAndActivatingAFormTakesItsFocus) {
    app.show("Main");
    app.show("Child");
    for (const auto& control : app.form("Main").controls()) {
        control->setEnabled(false);
    }
    app.runEvent([&] { app.unload("Child"); });
    EXPECT_EQ(focusName(), "none");  // nothing on Main can take it
    c("Main", "Box2").setEnabled(true);
    c("Main", "Ok").setEnabled(true);
    user.tab();
    EXPECT_EQ(focusName(), "Main.Box2");
    app.runEvent([&] { app.hide("Main"); });
    app.show("Main");
    c("Main", "Box2").setEnabled(false);
    app.runEvent([&] { app.hide("Main"); });
    app.show("Main");  // the first control that can take it is the button
    EXPECT_EQ(focusName(), "Main.Ok");
    // A key pressed in another form's window: the focus goes to where it was there, and the
    // control that loses it is left as a click would leave it.
    app.show("Other");
    user.focus(c("Other", "Box2"));
    log.clear();
    user.activate(app.form("Main"));
    EXPECT_EQ(focusName(), "Main.Ok");
    EXPECT_EQ(log, (std::vector<std::string>{"Other leave Box2"}));
    user.activate(app.form("Main"));  // already there: nothing
    EXPECT_EQ(log.size(), 1U);
    // Showing a form that is shown already brings it forward with its own focus.
    app.runEvent([&] { app.show("Other"); });
    EXPECT_EQ(focusName(), "Other.Box2");
    EXPECT_EQ(log.back(), "Main leave Ok");
}

TEST_F(KeyboardTest, AKeyPressedInAFormsWindowActsOnThatFormOrOnNone) {
    auto enable = [&](const char* form, bool enabled) {
        for (const auto& control : app.form(form).controls()) {
            control->setEnabled(enabled);
        }
    };
    // With no focus anywhere, Tab walks the form it was pressed in, not the active one.
    enable("Main", false);
    enable("Other", false);
    app.show("Main");
    app.show("Other");
    enable("Main", true);
    enable("Other", true);
    ASSERT_EQ(focusName(), "none");
    user.tabIn(app.form("Main"), false);
    EXPECT_EQ(focusName(), "Main.Box1");
    // With the focus on another form the key first activates its own.
    user.focus(c("Other", "Box1"));
    log.clear();
    user.tabIn(app.form("Main"), true);
    EXPECT_EQ(focusName(), "Main.Lines");  // Shift+Tab from Box1 wraps to the last
    EXPECT_EQ(log, (std::vector<std::string>{"Other leave Box1", "Main leave Box1"}));
    // A leave handler that takes the focus back: the key acts nowhere.
    user.focus(c("Main", "Box2"));
    c("Main", "Box2").LostFocus = [&] { c("Main", "Box2").SetFocus(); };
    user.characterIn(app.form("Other"), 'q');
    user.keyIn(app.form("Other"), Key::Space);
    user.tabIn(app.form("Other"), false);
    EXPECT_EQ(focusName(), "Main.Box2");
    EXPECT_EQ(c("Main", "Box2").Text(), "");
    EXPECT_EQ(c("Other", "Box1").Text(), "");
    // On its own form the key acts as it does on the focus.
    user.keyIn(app.form("Main"), Key::Space);
    EXPECT_EQ(c("Main", "Box2").Text(), " ");
}

TEST_F(KeyboardTest, ListKeysGoAsInAWindowsListBox) {
    // Ten lines show (60 twips of border, 195 a line), so a page moves nine.
    app.form("Main")["Lines"].at(0, 0, 1000, 60 + 10 * 195);
    for (int i = 0; i < 30; ++i) {
        app.form("Main")["Lines"].AddItem("line " + std::to_string(i));
    }
    Control& list = app.form("Main")["Lines"];
    EXPECT_EQ(visibleLines(list), 10);
    struct Case {
        int current;
        Key key;
        int wanted;
    };
    const Case cases[] = {
        {-1, Key::Up, 0},        {-1, Key::Down, 0},     {-1, Key::Home, 0},
        {-1, Key::PageUp, 0},    {-1, Key::PageDown, 9}, {-1, Key::End, 29},
        {5, Key::Up, 4},         {5, Key::Left, 4},      {5, Key::Down, 6},
        {5, Key::Right, 6},      {5, Key::PageDown, 14}, {5, Key::PageUp, 0},
        {20, Key::PageDown, 29}, {20, Key::PageUp, 11},  {0, Key::Up, 0},
        {29, Key::Down, 29},     {5, Key::Space, -1},    {5, Key::Enter, -1},
    };
    for (const Case& k : cases) {
        list.setListIndex(k.current);
        EXPECT_EQ(lineForKey(list, k.key), k.wanted)
            << "from " << k.current << " key " << static_cast<int>(k.key);
    }
    // A short list shows one line at least; a larger font shows fewer lines.
    list.setHeight(100);
    EXPECT_EQ(visibleLines(list), 1);
    list.setHeight(60 + 10 * 195);
    list.font(16.5);
    EXPECT_EQ(visibleLines(list), 5);
    // A folder list's lines are as high as its 16-pixel folder icons, taller than its text.
    Control& folders = app.form("Main")["Folders"];
    folders.at(0, 0, 1000, 60 + 10 * 240);
    EXPECT_EQ(lineHeight(folders), 240);
    EXPECT_EQ(visibleLines(folders), 10);
    list.Clear();
    EXPECT_EQ(lineForKey(list, Key::Down), -1);
}

TEST_F(KeyboardTest, ALetterJumpsToTheNextLineBeginningWithItWrappingRound) {
    Control& list = app.form("Main")["Lines"];
    for (const char* line : {"alpha", "Bravo", "apple", "7up", "bravo",
                             "\xC9"
                             "cole"}) {
        list.AddItem(line);
    }
    struct Case {
        int current;
        char character;
        int wanted;
    };
    // The last case: "é" reaches a line that begins with "É".
    const Case cases[] = {
        {-1, 'a', 0}, {0, 'A', 2},  {2, 'a', 0},  {1, 'b', 4},    {4, 'B', 1},    {0, '7', 3},
        {3, '7', 3},  {0, 'z', -1}, {0, 'p', -1}, {2, '\xC9', 5}, {2, '\xE9', 5},
    };
    for (const Case& k : cases) {
        list.setListIndex(k.current);
        EXPECT_EQ(lineStartingWith(list, k.character), k.wanted)
            << "from " << k.current << " key " << k.character;
    }
    // Through the user's key: each change runs the list's click once; no change runs none.
    app.show("Main");
    user.focus(list);
    list.setListIndex(0);
    log.clear();
    user.character('b');
    user.key(Key::End);
    user.key(Key::End);
    user.character('7');
    EXPECT_EQ(log, (std::vector<std::string>{"Main click Lines", "Main click Lines",
                                             "Main click Lines"}));
    EXPECT_EQ(list.ListIndex(), 3);
}

TEST_F(KeyboardTest, KeysNeedAFocusedControlAndKnowTheirNames) {
    EXPECT_THROW(user.key(Key::Down), ActionRefused);
    EXPECT_THROW(user.tab(), ActionRefused);  // no form is shown
    EXPECT_EQ(keyNamed("PageDown"), Key::PageDown);
    EXPECT_EQ(keyNamed("Escape"), Key::Escape);
    EXPECT_EQ(keyNamed("pagedown"), std::nullopt);
    EXPECT_EQ(keyNamed("Tab"), std::nullopt);
}

}  // namespace
}  // namespace velkaro::toolkit
