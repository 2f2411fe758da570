#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "toolkit/qt/MessageDialog.h"
#include "toolkit/qt/QtMessagePresenter.h"
#include "toolkit/qt/ViewLook.h"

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
    MessageDialog asked(question(true), nullptr);
    EXPECT_EQ(asked.textLabel()->text(), "The file exists.\nReplace it?");
    EXPECT_EQ(asked.windowTitle(), "Velkaro");
    ASSERT_NE(asked.iconLabel(), nullptr);
    EXPECT_FALSE(asked.iconLabel()->pixmap().isNull());
    ASSERT_NE(asked.button(mb::Yes), nullptr);
    ASSERT_NE(asked.button(mb::No), nullptr);
    EXPECT_EQ(asked.button(mb::OK), nullptr);
    EXPECT_TRUE(asked.button(mb::No)->isDefault());
    EXPECT_FALSE(asked.button(mb::Yes)->isDefault());
    MessageDialog yesFirst(question(false), nullptr);
    EXPECT_TRUE(yesFirst.button(mb::Yes)->isDefault());

    MessageBoxRecord note;
    note.lines = {"Saved."};
    note.title = "Done";
    MessageDialog told(note, nullptr);
    EXPECT_EQ(told.iconLabel(), nullptr);
    ASSERT_NE(told.button(mb::OK), nullptr);
    EXPECT_EQ(told.button(mb::Yes), nullptr);
    // Plain text buttons, whatever the desktop gives its dialog buttons.
    for (const int answer : {mb::Yes, mb::No}) {
        EXPECT_TRUE(asked.button(answer)->icon().isNull());
    }
    EXPECT_EQ(told.button(mb::OK)->text(), "OK");
    EXPECT_EQ(asked.button(mb::Yes)->text(), "Yes");
    EXPECT_EQ(asked.button(mb::No)->text(), "No");
}

TEST(QtMessagePresenter, TheBoxIsWideEnoughForItsTitleAndLongestLineUnbroken) {
    qtApplication();
    const struct {
        const char* title;
        std::vector<std::string> lines;
    } cases[] = {
        // A long title over a short line.
        {"Complete filename.", {"Please complete the filename."}},
        {"The title of this box is a great deal longer than its one line", {"Go on?"}},
        // A long first line, which must not lose its closing " ." to a line of its own.
        {"Program termination.",
         {"I could not find the 767 Pilot in Command (PIC) data files in C:\\FS2000 .",
          "Please insure PIC is loaded in it's default location within FS2000.",
          "This program can not run without the data files and must now terminate."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        MessageBoxRecord box;
        box.title = c.title;
        box.lines = c.lines;
        box.icon = MessageIcon::Critical;
        MessageDialog dialog(box, nullptr);
        // A title bar's bold face a little larger than the forms', beside its buttons.
        QFont titleBar = viewFont({});
        titleBar.setPointSizeF(10);
        titleBar.setBold(true);
        EXPECT_GE(dialog.width(), QFontMetrics(titleBar).horizontalAdvance(c.title) + 100);
        const QFontMetrics metrics(dialog.textLabel()->font());
        int longest = 0;
        for (const std::string& line : c.lines) {
            longest = std::max(longest, metrics.horizontalAdvance(QString::fromStdString(line)));
        }
        EXPECT_GE(dialog.textLabel()->width(), longest);
        EXPECT_GE(dialog.width(), longest + dialog.iconLabel()->width());
        // The lines stand as given: as many as the box was given.
        EXPECT_FALSE(dialog.textLabel()->wordWrap());
        EXPECT_EQ(dialog.textLabel()->text().count('\n') + 1, static_cast<int>(c.lines.size()));
        // The forms' own face and size.
        EXPECT_EQ(dialog.textLabel()->font(), viewFont({}));
    }
}

TEST(QtMessagePresenter, ALineWiderThanTheScreenIsBrokenWithNothingLostOrCut) {
    qtApplication();
    const QString folder = "C:\\" + QString("VeryLongFolderNameWithoutAnyBlanks").repeated(8);
    MessageBoxRecord box;
    box.title = "Program termination.";
    box.lines = {"I could not find the 767 Pilot in Command (PIC) data files in " +
                     folder.toStdString() + " .",
                 "Please insure PIC is loaded in it's default location within FS2000."};
    box.icon = MessageIcon::Critical;
    MessageDialog dialog(box, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(dialog.width(), screen.width());
    const QString shown = dialog.textLabel()->text();
    const QFontMetrics metrics(dialog.textLabel()->font());
    for (const QString& line : shown.split('\n')) {
        EXPECT_LE(metrics.horizontalAdvance(line), dialog.textLabel()->width())
            << line.toStdString();
    }
    // Every character is still there, in order; only the breaks are new.
    QString given = QString::fromStdString(box.lines[0] + box.lines[1]);
    QString kept = shown;
    EXPECT_EQ(kept.remove('\n').remove(' '), given.remove(' '));
}

TEST(QtMessagePresenter, PresentReturnsTheAnswerOfTheButtonPressed) {
    qtApplication();
    struct Case {
        bool noIsDefault;
        int key;
        int expected;
    };
    const Case cases[] = {
        {true, Qt::Key_Return, mb::No},  // Enter presses the default, which has the focus
        {false, Qt::Key_Return, mb::Yes},
        {false, Qt::Key_Escape, mb::No},  // a question closed without an answer
    };
    for (const Case& c : cases) {
        QTimer::singleShot(0, [key = c.key] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
                QTest::keyClick(target, static_cast<Qt::Key>(key));
            }
        });
        QtMessagePresenter presenter;
        EXPECT_EQ(presenter.present(question(c.noIsDefault)), c.expected);
    }
}

}  // namespace
}  // namespace velkaro::toolkit::qt::test
