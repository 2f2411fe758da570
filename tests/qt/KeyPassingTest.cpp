#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "QtTestSupport.h"

namespace velkaro::toolkit::qt::test {
namespace {

// The keys pressed on the real widgets reach the model, and Qt's focus follows what it did.
TEST(KeyPassing, ArrowsOnAnOptionAndShiftTabGoThroughTheModel) {
    ViewFixture f;
    f.control("NorthOption").setValue(true);
    f.control("NorthOption").SetFocus();
    QTest::keyClick(f.widget("NorthOption"), Qt::Key_Down);
    EXPECT_TRUE(f.control("SouthOption").Value());
    EXPECT_TRUE(f.widgetAs<QRadioButton>("SouthOption")->isChecked());
    EXPECT_FALSE(f.widgetAs<QRadioButton>("NorthOption")->isChecked());
    EXPECT_EQ(f.view->window("Sample")->focusWidget(), f.widget("SouthOption"));
    // Shift+Tab comes as Backtab, or as Tab with Shift held.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Backtab, Qt::ShiftModifier},
                                         std::pair{Qt::Key_Tab, Qt::ShiftModifier}}) {
        f.control("DegreesText").SetFocus();
        QTest::keyClick(f.widget("DegreesText"), key, modifiers);
        EXPECT_EQ(f.app.focus(), &f.control("NameText"));
        EXPECT_EQ(f.view->window("Sample")->focusWidget(), f.widget("NameText"));
    }
}

TEST(KeyPassing, ListKeysSelectThroughTheModel) {
    ViewFixture f;
    Control& list = f.control("PickList");
    for (const char* line : {"KSEA", "KPDX", "EGLL", "KBFI", "*NOTE", "\xC9TAIN"}) {
        list.AddItem(line);
    }
    list.SetFocus();
    auto* lines = f.widgetAs<QListWidget>("PickList");
    QTest::keyClick(lines, Qt::Key_End);
    EXPECT_EQ(list.ListIndex(), 5);
    QTest::keyClick(lines, Qt::Key_Up);
    EXPECT_EQ(list.ListIndex(), 4);
    // A letter beyond ASCII reaches the model as the Windows-1252 character its lines hold.
    QTest::sendKeyEvent(QTest::Click, lines, Qt::Key_Eacute, QString("\u00C9"), Qt::NoModifier);
    EXPECT_EQ(list.ListIndex(), 5);
    QTest::keyClick(lines, Qt::Key_Up);
    QTest::keyClick(lines, Qt::Key_Up);
    EXPECT_EQ(list.ListIndex(), 3);
    QTest::keyClick(lines, Qt::Key_E);
    EXPECT_EQ(list.ListIndex(), 2);
    QTest::keyClick(lines, Qt::Key_Home);
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(lines->currentRow(), 0);
    // A key the model does not take never lets Qt's own search move the selection.
    QTest::keyClick(lines, Qt::Key_Asterisk);
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(lines->currentRow(), 0);
}

TEST(KeyPassing, AfterAFormClosesTabGoesOnFromTheFocusOfTheFormInFront) {
    ViewFixture f;
    f.control("OpenCommand").SetFocus();
    QTest::keyClick(f.widget("OpenCommand"), Qt::Key_Space);
    ASSERT_TRUE(f.app.isShown("Other"));
    f.app.runEvent([&] { f.app.unload("Other"); });
    EXPECT_EQ(f.app.focus(), &f.control("OpenCommand"));
    EXPECT_EQ(f.view->window("Sample")->focusWidget(), f.widget("OpenCommand"));
    QTest::keyClick(f.widget("OpenCommand"), Qt::Key_Tab);
    EXPECT_EQ(f.app.focus(), &f.control("NameText"));  // the order wraps round
}

// A key acts on the form whose window it was pressed in, or on none.
TEST(KeyPassing, AKeyPressedInOneWindowNeverActsOnAnotherForm) {
    ViewFixture f;
    // No focus anywhere, the other form the model's active one: Tab in the sample's window
    // walks the sample's tab order.
    auto enableSample = [&](bool enabled) {
        for (const auto& control : f.app.form("Sample").controls()) {
            control->setEnabled(enabled);
        }
    };
    f.app.runEvent([&] { f.app.show("Other"); });
    enableSample(false);
    f.app.runEvent([&] { f.app.unload("Other"); });
    Control& ok = f.app.form("Other")["OkCommand"];
    ok.setEnabled(false);
    f.app.runEvent([&] { f.app.show("Other"); });
    ASSERT_EQ(f.app.focus(), nullptr);
    ASSERT_EQ(f.app.activeForm(), &f.app.form("Other"));
    enableSample(true);
    ok.setEnabled(true);
    QTest::keyClick(f.view->window("Sample"), Qt::Key_Tab);
    EXPECT_EQ(f.app.focus(), &f.control("NameText"));
    // The box's leave handler keeps the focus when a key in the other window would take it:
    // the key then does nothing, on either form.
    f.user.type(f.control("DegreesText"), "x");
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Tab, Qt::Key_Z}) {
        QTest::keyClick(f.view->window("Other"), key);
        EXPECT_EQ(f.app.focus(), &f.control("DegreesText"));
        EXPECT_EQ(f.control("DegreesText").Text(), "x");
    }
    EXPECT_EQ(f.presenter.asked.size(), 3U);  // the handler refused each time
}

}  // namespace
}  // namespace velkaro::toolkit::qt::test
