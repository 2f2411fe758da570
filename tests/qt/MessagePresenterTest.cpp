/*
 * Checks the message boxes at three levels: a question asked by a form and answered by an injected
 * presenter, the dialog's contents and size as built from a MessageBoxRecord, and the value
 * present returns after a real key press or close. Sizes are tested against text measured in the
 * fonts in use, so the expected widths follow the desktop the tests run on. Tests that build
 * dialogs themselves call qtApplication first, because Qt allows no widget before the application
 * object exists.
 */
#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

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

// The click goes in at the real widget, and the queued Yes must come back to the form's handler as
// its answer. The recorded box shows what was asked, with No as its default.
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
    // A button the box does not have is reported as null, which is how the test tells a question's
    // buttons from a note's.
    EXPECT_EQ(asked.button(mb::OK), nullptr);
    EXPECT_TRUE(asked.button(mb::No)->isDefault());
    EXPECT_FALSE(asked.button(mb::Yes)->isDefault());
    MessageDialog yesFirst(question(false), nullptr);
    EXPECT_TRUE(yesFirst.button(mb::Yes)->isDefault());

    // Buttons and icon are left at the record's defaults, which must give a lone OK button and no
    // icon.
    MessageBoxRecord note;
    note.lines = {"Saved."};
    note.title = "Done";
    MessageDialog told(note, nullptr);
    EXPECT_EQ(told.iconLabel(), nullptr);
    ASSERT_NE(told.button(mb::OK), nullptr);
    EXPECT_EQ(told.button(mb::Yes), nullptr);
    // Plain text buttons, whatever the desktop gives its dialog buttons: each is drawn as a
    // plain button of its caption alone would be.
    const struct {
        // A reference is enough, as both dialogs outlive the loop.
        const MessageDialog& dialog;
        int answer;
        const char* caption;
    } buttons[] = {{told, mb::OK, "OK"}, {asked, mb::Yes, "Yes"}, {asked, mb::No, "No"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        QPushButton* shown = b.dialog.button(b.answer);
        EXPECT_EQ(shown->text(), b.caption);
        // The plain button inherits palette and font from its parent, so the holder takes over the
        // dialog's. With size and default state matched as well, any pixel that still differs
        // comes from something added to the dialog's button, such as an icon.
        QDialog holder;
        holder.setPalette(b.dialog.palette());
        holder.setFont(b.dialog.font());
        QPushButton plain(QString::fromLatin1(b.caption), &holder);
        plain.setFixedSize(shown->size());
        plain.setAutoDefault(true);
        // A default button can be drawn with a different frame. In the asked box No is the default
        // and Yes is not, so the state has to be copied for each.
        plain.setDefault(shown->isDefault());
        EXPECT_TRUE(shown->grab().toImage() == plain.grab().toImage())
            << "drawn otherwise than a plain button of its caption";
    }
}

// The width of the title's letters as drawn in the window system's title face, bold as title
// bars draw it.
int drawnTitleWidth(const QString& title) {
    // Measures the inked pixels and not the font's advance width, which also counts the blank
    // space at the sides of the letters.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // One line height is left free on every side, so letters that reach beyond their advance are
    // not cut off at the picture's edge.
    const int margin = metrics.height();
    QImage picture(metrics.horizontalAdvance(title) + 2 * margin, 3 * metrics.height(),
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(margin, margin + metrics.ascent(), title);
    painter.end();
    // These starting values are inside out, so the first dark pixel sets both. If none is found,
    // right stays below left and the result is 0.
    int left = picture.width();
    int right = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Pixels darker than mid grey count as ink, which leaves out the faint edges of
            // smoothed letters.
            if (qGray(picture.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Both ends are inked columns, hence the 1: left 10 and right 59 give 50.
    return right < left ? 0 : right - left + 1;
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
        dialog.show();
        // The native window and its final size are there once it is exposed; before show,
        // windowHandle could be null.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // The window the window system was given holds the drawn title beside the title bar's
        // icon and its three buttons, which take some 20 pixels each.
        EXPECT_GE(dialog.windowHandle()->width(), drawnTitleWidth(dialog.windowTitle()) + 4 * 20);
        const QFontMetrics metrics(dialog.textLabel()->font());
        // The longest line is the widest in pixels, which need not be the one with the most
        // characters.
        int longest = 0;
        for (const std::string& line : c.lines) {
            longest = std::max(longest, metrics.horizontalAdvance(QString::fromStdString(line)));
        }
        EXPECT_GE(dialog.textLabel()->width(), longest);
        // Icon and text stand side by side, so their widths add up. The icon label exists because
        // each case sets the Critical icon.
        EXPECT_GE(dialog.width(), longest + dialog.iconLabel()->width());
        // The lines stand as given: as many as the box was given.
        EXPECT_FALSE(dialog.textLabel()->wordWrap());
        // Three lines have two breaks between them, hence the 1.
        EXPECT_EQ(dialog.textLabel()->text().count('\n') + 1, static_cast<int>(c.lines.size()));
        // The forms' own face and size.
        EXPECT_EQ(dialog.textLabel()->font(), viewFont({}));
    }
}

TEST(QtMessagePresenter, ALineWiderThanTheScreenIsBrokenWithNothingLostOrCut) {
    qtApplication();
    // The name has 34 letters, so eight of them make 272 characters without a blank. A break at
    // blanks alone could not fit this on a usual screen; the path itself has to be split.
    const QString folder = "C:\\" + QString("VeryLongFolderNameWithoutAnyBlanks").repeated(8);
    MessageBoxRecord box;
    box.title = "Program termination.";
    box.lines = {"I could not find the 767 Pilot in Command (PIC) data files in " +
                     folder.toStdString() + " .",
                 "Please insure PIC is loaded in it's default location within FS2000."};
    box.icon = MessageIcon::Critical;
    MessageDialog dialog(box, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The dialog is not shown here, so its width must already be limited when it is built.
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
    // A break may stand where a blank was, so blanks are dropped from both sides and breaks from
    // the shown text. The given lines were joined without a break for the same reason. remove
    // changes the string in place, which is why kept is a copy.
    EXPECT_EQ(kept.remove('\n').remove(' '), given.remove(' '));
}

TEST(QtMessagePresenter, PresentReturnsTheAnswerOfTheButtonPressedOrOfTheBoxClosed) {
    qtApplication();
    MessageBoxRecord note;
    note.lines = {"Saved."};
    note.title = "Done";
    constexpr int CloseBox = 0;  // the window system's close, as the title bar's close box sends it
    const struct {
        const char* what;
        MessageBoxRecord box;
        int key;
        int expected;
    } cases[] = {
        // Enter presses the default button, which has the focus.
        {"Enter on a question with No the default", question(true), Qt::Key_Return, mb::No},
        {"Enter on a question with Yes the default", question(false), Qt::Key_Return, mb::Yes},
        {"Enter on a note", note, Qt::Key_Return, mb::OK},
        // Closed without an answer: a question counts it as No, the cautious one; a note as OK.
        {"Escape on a question", question(false), Qt::Key_Escape, mb::No},
        {"the close box on a question", question(false), CloseBox, mb::No},
        {"Escape on a note", note, Qt::Key_Escape, mb::OK},
        {"the close box on a note", note, CloseBox, mb::OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // present blocks until the box is answered, so the key press has to be queued beforehand.
        // The timer fires in the event loop that the open box runs, when the box is the active
        // modal widget.
        QTimer::singleShot(0, [key = c.key] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr) {
                return;
            }
            if (key == CloseBox) {
                // Closing the native window sends the dialog a close event, as the title bar does,
                // without any button being pressed.
                box->windowHandle()->close();
                return;
            }
            // The key goes to the widget with the focus, as a real one would, so Enter tests which
            // button has it. The box itself receives the key if nothing inside has the focus.
            QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
            QTest::keyClick(target, static_cast<Qt::Key>(key));
        });
        QtMessagePresenter presenter;
        EXPECT_EQ(presenter.present(c.box), c.expected);
    }
}

}  // namespace
}  // namespace velkaro::toolkit::qt::test
