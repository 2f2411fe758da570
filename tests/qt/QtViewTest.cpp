/*
 * Drives forms through widget events and through their model, and checks that the two sides agree.
 * A test builds its own ViewFixture, then sends mouse and key events to the widgets and reads the
 * controls, or changes the controls and reads the widgets. The trace and the scripted presenter
 * record what the handlers did and asked, so a test can still check it after the form has been
 * unloaded.
 */
#include <stdexcept>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "QtTestSupport.h"

namespace velkaro::toolkit::qt::test {
namespace {

// Clicks near the left edge at half height, where the indicator is drawn. A radio button takes
// clicks only on its indicator and label, so the centre of a wide button with a short caption
// could miss.
void clickOption(QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

TEST(QtView, TypingIntoALineEditReachesTheChangeHandler) {
    ViewFixture f;
    auto* edit = f.widgetAs<QLineEdit>("NameText");
    ASSERT_NE(edit, nullptr);
    // The fifth key, 1, comes when the box is full and changes nothing: five keys give four Change
    // calls.
    QTest::keyClicks(edit, "ksea1");
    // The box takes four characters; each one typed is one change of the model's text.
    EXPECT_EQ(f.control("NameText").Text(), "ksea");
    EXPECT_EQ(f.trace.nameChanges, 4);
    EXPECT_EQ(edit->text(), "ksea");
    EXPECT_EQ(f.app.focus(), &f.control("NameText"));
}

TEST(QtView, AClickAfterTypingRunsTheLeaveHandlerFirst) {
    struct Case {
        const char* typed;
        int saves;
        const char* focusOn;
        std::size_t messages;
    };
    const Case cases[] = {
        {"12", 1, "SaveCommand", 0},  // accepted: the focus moves and the button acts
        {"1x", 0, "DegreesText", 1},  // refused: the box keeps the focus, the button does nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ViewFixture f;
        auto* degrees = f.widgetAs<QLineEdit>("DegreesText");
        QTest::mouseClick(degrees, Qt::LeftButton);
        EXPECT_EQ(f.app.focus(), &f.control("DegreesText"));
        QTest::keyClicks(degrees, c.typed);
        // Pressing Save makes DegreesText lose the focus, so its LostFocus handler runs before
        // Click. For 1x that handler shows its message and takes the focus back, and saves stays
        // at 0.
        QTest::mouseClick(f.widgetAs<QPushButton>("SaveCommand"), Qt::LeftButton);

        EXPECT_EQ(f.trace.saves, c.saves);
        EXPECT_EQ(f.app.focus(), &f.control(c.focusOn));
        // focusWidget is the window's own record of its focus child, so unlike hasFocus it does
        // not depend on the window being active.
        EXPECT_EQ(f.view->window("Sample")->focusWidget(), f.widget(c.focusOn));
        EXPECT_EQ(f.presenter.asked.size(), c.messages);
        EXPECT_EQ(degrees->text(), c.typed);  // a refused text stays as typed
    }
}

TEST(QtView, AChangeMadeByTheModelShowsInTheWidget) {
    ViewFixture f;
    Control& name = f.control("NameText");
    name.setText("KPDXX");
    name.setBackColor(Grey);
    name.setEnabled(false);
    f.control("StatusLabel").setCaption("Line one\r\nLine two");
    f.control("SaveCommand").setVisible(false);
    f.control("HemisphereFrame").setTop(1500);
    f.control("SouthOption").setValue(true);
    Control& list = f.control("PickList");
    list.AddItem("KSEA");
    list.AddItem("KPDX");
    list.setListIndex(1);

    auto* edit = f.widgetAs<QLineEdit>("NameText");
    EXPECT_EQ(edit->text(), "KPDX");  // cut to the box's length by the model
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(f.widgetAs<QLabel>("StatusLabel")->text(), "Line one\nLine two");
    EXPECT_TRUE(f.widget("SaveCommand")->isHidden());
    EXPECT_EQ(f.widget("HemisphereFrame")->y(), 100);  // 1500 twips
    EXPECT_TRUE(f.widgetAs<QRadioButton>("SouthOption")->isChecked());
    EXPECT_FALSE(f.widgetAs<QRadioButton>("NorthOption")->isChecked());
    auto* lines = f.widgetAs<QListWidget>("PickList");
    ASSERT_EQ(lines->count(), 2);
    EXPECT_EQ(lines->item(1)->text(), "KPDX");
    EXPECT_EQ(lines->currentRow(), 1);
}

TEST(QtView, ControlsSitWhereTheDesignPutsThemInsideTheirFrames) {
    ViewFixture f;
    QWidget* south = f.widget("SouthOption");
    EXPECT_EQ(south->parentWidget(), f.widget("HemisphereFrame"));
    // Twips become pixels at 15 to one: 120, 600, 1800 and 285 give 8, 40, 120 and 19. The origin
    // is the frame's corner, not the window's. The form's 6000 by 4500 gives 400 by 300 in the
    // same way.
    EXPECT_EQ(south->geometry(), QRect(8, 40, 120, 19));
    EXPECT_EQ(f.view->window("Sample")->size(), QSize(400, 300));
    f.control("HemisphereFrame").setVisible(false);
    // The option's own visibility was not touched; isVisibleTo also takes the hidden parent into
    // account.
    EXPECT_FALSE(south->isVisibleTo(f.view->window("Sample")));
}

TEST(QtView, AnOptionClickDeselectsTheOthersOfItsFrameOnly) {
    ViewFixture f;
    // LooseOption stands on the form beside the frame, so it must stay chosen while the clicks
    // move the choice inside the frame from North to South.
    f.control("LooseOption").setValue(true);
    clickOption(f.widgetAs<QRadioButton>("NorthOption"));
    clickOption(f.widgetAs<QRadioButton>("SouthOption"));

    EXPECT_TRUE(f.control("SouthOption").Value());
    EXPECT_FALSE(f.control("NorthOption").Value());
    EXPECT_TRUE(f.control("LooseOption").Value());
    EXPECT_TRUE(f.widgetAs<QRadioButton>("SouthOption")->isChecked());
    EXPECT_FALSE(f.widgetAs<QRadioButton>("NorthOption")->isChecked());
    EXPECT_FALSE(f.widgetAs<QRadioButton>("EastOption")->isChecked());
    EXPECT_TRUE(f.widgetAs<QRadioButton>("LooseOption")->isChecked());
    EXPECT_EQ(f.app.focus(), &f.control("SouthOption"));
}

TEST(QtView, TabFollowsTheFormsTabOrderAndQtFocusFollowsTheModel) {
    ViewFixture f;
    ASSERT_EQ(f.app.focus(), &f.control("NameText"));
    QTest::keyClick(f.widget("NameText"), Qt::Key_Tab);
    EXPECT_EQ(f.app.focus(), &f.control("DegreesText"));
    EXPECT_EQ(f.view->window("Sample")->focusWidget(), f.widget("DegreesText"));

    // A refusal on leaving keeps the focus where the model puts it.
    QTest::keyClicks(f.widget("DegreesText"), "N");
    QTest::keyClick(f.widget("DegreesText"), Qt::Key_Tab);
    EXPECT_EQ(f.app.focus(), &f.control("DegreesText"));
    EXPECT_EQ(f.view->window("Sample")->focusWidget(), f.widget("DegreesText"));
}

TEST(QtView, TheFocusOfButtonsAndOptionsIsShownWhereTheModelPutsIt) {
    // Qt draws a button's or an option's focus only when the style is told the focus came
    // from the keyboard; the model's moves (Tab, SetFocus, a click) all count as such.
    const char* targets[] = {"SaveCommand", "NorthOption"};
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        ViewFixture f;
        QWidget* window = f.view->window("Sample");
        window->activateWindow();
        // hasFocus is true only in the active window, and activation may come later than the
        // request, so the test waits for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        f.control(target).SetFocus();
        QWidget* widget = f.widget(target);
        EXPECT_TRUE(widget->hasFocus());
        // initFrom reads the state a style would paint from: State_HasFocus from the widget,
        // State_KeyboardFocusChange from an attribute of its window.
        QStyleOption option;
        option.initFrom(widget);
        EXPECT_TRUE(option.state & QStyle::State_HasFocus);
        EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
    }
}

TEST(QtView, AFrameTakesItsDesignedColour) {
    ViewFixture f;
    QWidget* frame = f.widget("HemisphereFrame");
    f.control("HemisphereFrame").setBackColor(LightGrey);
    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
}

TEST(QtView, AListClickSelectsTheLineThroughTheModel) {
    ViewFixture f;
    Control& list = f.control("PickList");
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    list.AddItem("KSEA");
    list.AddItem("KSFO");
    auto* lines = f.widgetAs<QListWidget>("PickList");
    // visualItemRect is in viewport coordinates and the viewport takes the mouse, so the click
    // goes there and not to the list widget itself.
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                      lines->visualItemRect(lines->item(1)).center());
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lines->currentRow(), 1);
    EXPECT_EQ(f.app.focus(), &list);
}

// A folder list alone, its click handler counting.
class FolderForm : public Form {
  public:
    explicit FolderForm(Application& app, int& clicks) : Form(app, "Folders") {
        add(ControlKind::FolderList, "Dir1").at(120, 120, 3000, 2000).tab(0);
        control("Dir1").Click = [&clicks] { ++clicks; };
        control("Dir1").setPath("C:\\FS2000");
    }
};

TEST(QtView, ADoubleClickOnAFolderClicksItOnceAndOpensIt) {
    ViewFixture f;
    int clicks = 0;
    f.app.registerForm(
        "Folders", [&clicks](Application& a) { return std::make_unique<FolderForm>(a, clicks); });
    f.app.runEvent([&] { f.app.show("Folders"); });
    f.view->settle();
    Control& dir = f.app.form("Folders")["Dir1"];
    auto* lines = qobject_cast<QListWidget*>(f.view->widget(dir));
    ASSERT_NE(lines, nullptr);
    const QPoint root = lines->visualItemRect(lines->item(0)).center();
    // A person's double click: the first press and release, then the double-click press.
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, root);
    QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, root);
    // The path moves from FS2000 up to the root, and the double-click press adds no second Click.
    EXPECT_EQ(dir.Path(), "C:\\");
    EXPECT_EQ(clicks, 1);
}

TEST(QtView, ClosingAWindowRunsItsUnloadHandlerAndTheWindowGoes) {
    ViewFixture f;
    // QPointer turns null when the window is deleted, so the check after closing holds whether the
    // window is deleted at once or only hidden by then.
    QPointer<FormWindow> window = f.view->window("Sample");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    window->close();
    EXPECT_TRUE(f.trace.unloaded);
    EXPECT_FALSE(f.app.isLoaded("Sample"));
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_EQ(f.view->window("Sample"), nullptr);
}

TEST(QtView, UnloadingAndLoadingAgainGivesAFreshWindow) {
    ViewFixture f;
    f.control("NameText").setText("KSEA");
    f.app.unload("Sample");
    f.app.show("Sample");
    // The lookup goes by name each time, so this is the box of the newly built form, without the
    // KSEA set before the unload.
    EXPECT_EQ(f.widgetAs<QLineEdit>("NameText")->text(), "");
    EXPECT_TRUE(f.view->window("Sample")->isVisible());
}

TEST(QtView, EndingTheProgramClosesEveryWindow) {
    ViewFixture f;
    f.app.show("Other");
    QPointer<FormWindow> sample = f.view->window("Sample");
    QPointer<FormWindow> other = f.view->window("Other");
    QTest::mouseClick(f.widgetAs<QPushButton>("EndCommand"), Qt::LeftButton);
    EXPECT_TRUE(f.app.ended());
    EXPECT_TRUE(sample.isNull() || !sample->isVisible());
    EXPECT_TRUE(other.isNull() || !other->isVisible());
}

TEST(QtView, AFailureNoHandlerTookShowsTheErrorBoxAndEndsTheEventLoopWithStatusOne) {
    ViewFixture f;
    f.control("SaveCommand").Click = [] { throw std::logic_error("the list has no line 3"); };
    QPointer<FormWindow> sample = f.view->window("Sample");
    auto* save = f.widgetAs<QPushButton>("SaveCommand");
    // The person's click in the running event loop, and a way out should the loop run on.
    QTimer::singleShot(0, save, [save] { QTest::mouseClick(save, Qt::LeftButton); });
    QTimer runsOn;
    bool ranOn = false;
    runsOn.setSingleShot(true);
    QObject::connect(&runsOn, &QTimer::timeout, [&ranOn] {
        ranOn = true;
        QCoreApplication::quit();
    });
    // Ten seconds is the limit: if the failure does not end the loop, this timer does, and ranOn
    // makes the test fail instead of hang.
    runsOn.start(10000);
    QApplication::exec();

    EXPECT_FALSE(ranOn);
    ASSERT_EQ(f.presenter.asked.size(), 1u);
    EXPECT_EQ(f.presenter.asked[0].lines,
              (std::vector<std::string>{"Run-time error:", "", "the list has no line 3"}));
    EXPECT_EQ(f.presenter.asked[0].icon, MessageIcon::Critical);
    EXPECT_EQ(f.presenter.asked[0].buttons, MessageButtons::OK);
    EXPECT_TRUE(f.app.ended());
    EXPECT_EQ(f.app.exitStatus(), 1);
    EXPECT_TRUE(sample.isNull() || !sample->isVisible());
}

TEST(QtView, HidingAndShowingFollowTheModel) {
    ViewFixture f;
    f.app.show("Other");
    EXPECT_TRUE(f.view->window("Other")->isVisible());
    EXPECT_EQ(f.view->window("Other")->windowTitle(), "Other");
    f.app.hide("Sample");
    EXPECT_FALSE(f.view->window("Sample")->isVisible());
    // With no window left, a program that asks for it ends.
    f.view->setEndWhenNoWindowShown(true);
    // Other is the last window shown. Sample is hidden but was not unloaded, so what counts for
    // the ending is shown windows, not loaded forms.
    f.view->window("Other")->close();
    EXPECT_TRUE(f.app.ended());
}

}  // namespace
}  // namespace velkaro::toolkit::qt::test
