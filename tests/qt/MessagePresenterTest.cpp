#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "toolkit/qt/QtMessagePresenter.h"

namespace velkaro::toolkit::qt::test {
namespace {

MessageBoxRecord question(bool noIsDefault) {
    MessageBoxRecord box;
    box.lines = {"The file exists.", "Replace it?"};
    box.title = "Velkaro";
    box.buttons = MessageButtons::YesNo;
    box.icon = MessageIcon::Critical;
    box.noIsDefault = noIsDefault;
    return box;
}

TEST(QtMessagePresenter, AQuestionIsAnsweredThroughTheInjectedPresenter) {
    ViewFixture f;
    f.presenter.answers = {mb::Yes};
    QTest::mouseClick(f.widgetAs<QPushButton>("AskCommand"), Qt::LeftButton);
    EXPECT_EQ(f.trace.answer, mb::Yes);
    ASSERT_EQ(f.presenter.asked.size(), 1u);
    EXPECT_EQ(f.presenter.asked[0].title, "Velkaro");
    EXPECT_TRUE(f.presenter.asked[0].noIsDefault);
}

TEST(QtMessagePresenter, TheBoxShowsLinesIconButtonsAndTitle) {
    qtApplication();
    const auto asked = QtMessagePresenter::makeBox(question(true));
    EXPECT_EQ(asked->text(), "The file exists.\nReplace it?");
    EXPECT_EQ(asked->windowTitle(), "Velkaro");
    EXPECT_EQ(asked->icon(), QMessageBox::Critical);
    EXPECT_EQ(asked->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(asked->defaultButton(), asked->button(QMessageBox::No));
    const auto yesFirst = QtMessagePresenter::makeBox(question(false));
    EXPECT_EQ(yesFirst->defaultButton(), yesFirst->button(QMessageBox::Yes));

    MessageBoxRecord note;
    note.lines = {"Saved."};
    note.title = "Done";
    const auto told = QtMessagePresenter::makeBox(note);
    EXPECT_EQ(told->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(told->standardButtons(), QMessageBox::Ok);
}

TEST(QtMessagePresenter, PresentReturnsTheAnswerOfTheButtonPressed) {
    qtApplication();
    struct Case {
        bool noIsDefault;
        int expected;
    };
    for (const Case c : {Case{true, mb::No}, Case{false, mb::Yes}}) {
        // Press the default button as Enter would, once the box is up.
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->defaultButton()->click();
            }
        });
        QtMessagePresenter presenter;
        EXPECT_EQ(presenter.present(question(c.noIsDefault)), c.expected);
    }
}

}  // namespace
}  // namespace velkaro::toolkit::qt::test
