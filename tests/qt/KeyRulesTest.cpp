#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>

#include <gtest/gtest.h>

#include "QtTestSupport.h"

namespace velkaro::toolkit::qt::test {
namespace {

// A machine with three drives, for the drive list.
class ThreeDrives : public NoFiles {
  public:
    std::vector<std::string> drives() const override { return {"C:", "D:", "E:"}; }
};

// A button that counts its presses, a list, options in a frame and a drive list.
class KeyRulesForm : public Form {
  public:
    KeyRulesForm(Application& app, int& presses) : Form(app, "Keys") {
        setCaption("Keys");
        setSize(6000, 4500);
        button("PressCommand", "Press").at(120, 120, 1200, 360).tab(0);
        listBox("PickList").at(120, 600, 1800, 1800).tab(1);
        auto& frame = this->frame("CompassFrame", "Compass");
        frame.at(2100, 600, 2400, 1400);
        option("NorthOption", "North").in(frame).at(120, 240, 1800, 285).tab(2);
        option("SouthOption", "South").in(frame).at(120, 600, 1800, 285).tab(3);
        option("EastOption", "East").in(frame).at(120, 960, 1800, 285).tab(4);
        add(ControlKind::DriveList, "DriveList").at(2100, 2200, 1800, 315).tab(5);
        control("PressCommand").Click = [&presses] { ++presses; };
    }
};

struct KeyRulesFixture {
    KeyRulesFixture() {
        qtApplication();
        app.registerForm(
            "Keys", [this](Application& a) { return std::make_unique<KeyRulesForm>(a, presses); });
        view = std::make_unique<QtView>(app, user);
        app.start("Keys");
        view->settle();
        Control& list = control("PickList");
        for (const char* line : {"KSEA", "?NOTE", "*MARK", "EGLL", "1ST", "\xC9TAIN"}) {
            list.AddItem(line);
        }
        list.setListIndex(0);
        control("NorthOption").setValue(true);
        control("DriveList").setDrive("D:");
    }
    ~KeyRulesFixture() { view.reset(); }
    Control& control(const std::string& name) { return app.form("Keys")[name]; }

    // What the keys may have changed, in the model and in what the widgets show.
    std::string state() {
        std::string option = "none";
        for (const char* name : {"NorthOption", "SouthOption", "EastOption"}) {
            if (control(name).Value()) {
                option = name;
            }
        }
        auto* lines = qobject_cast<QListWidget*>(view->widget(control("PickList")));
        auto* drives = qobject_cast<QComboBox*>(view->widget(control("DriveList")));
        return "presses " + std::to_string(presses) + ", line " +
               std::to_string(control("PickList").ListIndex()) + " shown " +
               std::to_string(lines->currentRow()) + ", " + option + ", drive " +
               control("DriveList").Drive() + " shown " + drives->currentText().toStdString();
    }

    ScriptedPresenter presenter;
    ThreeDrives browser;
    Application app{presenter, browser};
    UserActions user{app};
    int presses = 0;
    std::unique_ptr<QtView> view;
};

// The state before any key: no press, the first line, North, drive D:.
constexpr const char* Untouched = "presses 0, line 0 shown 0, NorthOption, drive D: shown d:";

struct Press {
    Qt::Key key;
    const char* text;  // UTF-8, as the keyboard gives it
};

struct KeyCase {
    const char* what;
    const char* control;  // the control with the focus
    std::vector<Press> presses;
    Qt::KeyboardModifiers modifiers;
    int repeats;  // presses that follow each key while it is held
    std::string expected;
};

void sendPress(QWidget* widget, const Press& press, Qt::KeyboardModifiers modifiers,
               bool autoRepeat) {
    QKeyEvent event(QEvent::KeyPress, press.key, modifiers, QString::fromUtf8(press.text),
                    autoRepeat);
    QApplication::sendEvent(widget, &event);
}

void sendRelease(QWidget* widget, const Press& press, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyRelease, press.key, modifiers, QString::fromUtf8(press.text));
    QApplication::sendEvent(widget, &event);
}

// The rules by which the window hands keys to the model, each key pressed on the real widget
// of a fresh form.
TEST(KeyRules, TheWindowHandsTheModelOnlyTheKeysItActsOn) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Press space{Qt::Key_Space, " "};
    const Press enter{Qt::Key_Return, "\r"};
    const Press down{Qt::Key_Down, ""};
    const Press letterE{Qt::Key_E, "e"};
    const std::string pressedOnce = "presses 1, line 0 shown 0, NorthOption, drive D: shown d:";
    const std::vector<KeyCase> cases = {
        // A held Space or Enter presses a button once; a held arrow goes on moving.
        {"Space", "PressCommand", {space}, none, 0, pressedOnce},
        {"held Space", "PressCommand", {space}, none, 3, pressedOnce},
        {"held Enter", "PressCommand", {enter}, none, 3, pressedOnce},
        {"held keypad Enter",
         "PressCommand",
         {{Qt::Key_Enter, "\r"}},
         Qt::KeypadModifier,
         2,
         pressedOnce},
        {"held Down",
         "NorthOption",
         {down},
         none,
         1,
         "presses 0, line 0 shown 0, EastOption, drive D: shown d:"},
        // With Ctrl, Alt or Meta held a key is a command, never a plain key.
        {"Ctrl+Space", "PressCommand", {space}, Qt::ControlModifier, 0, Untouched},
        {"Alt+Space", "PressCommand", {space}, Qt::AltModifier, 0, Untouched},
        {"Meta+Space", "PressCommand", {space}, Qt::MetaModifier, 0, Untouched},
        {"Ctrl+Down", "PickList", {down}, Qt::ControlModifier, 0, Untouched},
        {"Alt+Down", "PickList", {down}, Qt::AltModifier, 0, Untouched},
        {"Meta+Down", "PickList", {down}, Qt::MetaModifier, 0, Untouched},
        {"Ctrl+E", "PickList", {letterE}, Qt::ControlModifier, 0, Untouched},
        {"Alt+E", "PickList", {letterE}, Qt::AltModifier, 0, Untouched},
        {"Meta+E", "PickList", {letterE}, Qt::MetaModifier, 0, Untouched},
        {"held Ctrl+Down", "NorthOption", {down}, Qt::ControlModifier, 3, Untouched},
        {"held Ctrl+Space", "PressCommand", {space}, Qt::ControlModifier, 3, Untouched},
        // Only a letter or digit starts a letter jump; "?" is also what a letter Windows-1252
        // lacks comes back as.
        {"?", "PickList", {{Qt::Key_Question, "?"}}, Qt::ShiftModifier, 0, Untouched},
        {"*", "PickList", {{Qt::Key_Asterisk, "*"}}, Qt::ShiftModifier, 0, Untouched},
        {"a Cyrillic letter", "PickList", {{Qt::Key_unknown, "\u0416"}}, none, 0, Untouched},
        {"E",
         "PickList",
         {letterE},
         none,
         0,
         "presses 0, line 3 shown 3, NorthOption, drive D: shown d:"},
        {"1",
         "PickList",
         {{Qt::Key_1, "1"}},
         none,
         0,
         "presses 0, line 4 shown 4, NorthOption, drive D: shown d:"},
        {"\u00E9",
         "PickList",
         {{Qt::Key_Eacute, "\u00E9"}},
         none,
         0,
         "presses 0, line 5 shown 5, NorthOption, drive D: shown d:"},
        // The drive list takes the keys as a list: each letter on its own, not a search text.
        {"Up on the drives",
         "DriveList",
         {{Qt::Key_Up, ""}},
         none,
         0,
         "presses 0, line 0 shown 0, NorthOption, drive C: shown c:"},
        {"Down on the drives",
         "DriveList",
         {down},
         none,
         0,
         "presses 0, line 0 shown 0, NorthOption, drive E: shown e:"},
        {"Home on the drives",
         "DriveList",
         {{Qt::Key_Home, ""}},
         none,
         0,
         "presses 0, line 0 shown 0, NorthOption, drive C: shown c:"},
        {"End on the drives",
         "DriveList",
         {{Qt::Key_End, ""}},
         none,
         0,
         "presses 0, line 0 shown 0, NorthOption, drive E: shown e:"},
        {"C on the drives",
         "DriveList",
         {{Qt::Key_C, "c"}},
         none,
         0,
         "presses 0, line 0 shown 0, NorthOption, drive C: shown c:"},
        {"C then E on the drives",
         "DriveList",
         {{Qt::Key_C, "c"}, {Qt::Key_E, "e"}},
         none,
         0,
         "presses 0, line 0 shown 0, NorthOption, drive E: shown e:"},
    };
    for (const KeyCase& c : cases) {
        KeyRulesFixture f;
        ASSERT_EQ(f.state(), Untouched);
        f.control(c.control).SetFocus();
        QWidget* widget = f.view->widget(f.control(c.control));
        for (const Press& press : c.presses) {
            sendPress(widget, press, c.modifiers, false);
            for (int i = 0; i < c.repeats; ++i) {
                sendPress(widget, press, c.modifiers, true);
            }
            sendRelease(widget, press, c.modifiers);
        }
        EXPECT_EQ(f.state(), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace velkaro::toolkit::qt::test
