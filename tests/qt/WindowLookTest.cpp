#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "toolkit/qt/MessageDialog.h"
#include "toolkit/qt/ProgramLook.h"
#include "toolkit/qt/WindowPlacement.h"

namespace velkaro::toolkit::qt::test {
namespace {

// The darkest grey level of an image, 0 (black) to 255 (white).
int darkest(const QImage& image) {
    int level = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            level = std::min(level, qGray(image.pixel(x, y)));
        }
    }
    return level;
}

QImage sampleWindowPicture() {
    ViewFixture f;
    f.control("PickList").AddItem("KSEA");
    f.control("MarkCheck").setValue(true);
    return f.view->window("Sample")->grab().toImage();
}

QImage messagePicture() {
    MessageBoxRecord box;
    box.title = "Correct to continue.";
    box.lines = {"Degrees are digits.", "     Please correct."};
    box.icon = MessageIcon::Critical;
    MessageDialog dialog(box, nullptr);
    return dialog.grab().toImage();
}

TEST(WindowLook, ADarkDesktopSchemeLeavesTheFormsAndBoxesAsTheyAre) {
    // A steady caret, so that two pictures of a focused text box can be compared.
    QApplication::setCursorFlashTime(0);
    const QImage form = sampleWindowPicture();
    const QImage message = messagePicture();

    // What a dark desktop theme gives the application before the program sets its own look.
    QApplication::setStyle(QStyleFactory::create("Windows"));
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    QApplication::setPalette(dark);
    QApplication::setFont(QFont("DejaVu Serif", 13));
    applyProgramLook(qtApplication());

    EXPECT_EQ(sampleWindowPicture(), form);
    EXPECT_EQ(messagePicture(), message);

    // A palette the desktop hands the application later does not reach the windows either.
    QApplication::setPalette(dark);
    EXPECT_EQ(sampleWindowPicture(), form);
    EXPECT_EQ(messagePicture(), message);

    applyProgramLook(qtApplication());
    QApplication::setCursorFlashTime(1000);
}

TEST(WindowLook, EveryKindOfControlLooksDisabledWithGreyText) {
    struct Case {
        const char* control;
        bool hasText;
    };
    const Case cases[] = {
        {"StatusLabel", true}, {"SaveCommand", true},     {"LaunchCommand", false},
        {"NorthOption", true}, {"MarkCheck", true},       {"PickList", true},
        {"NameText", true},    {"HemisphereFrame", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        ViewFixture f;
        f.control("NameText").setText("KSEA");
        f.control("PickList").AddItem("KSEA");
        f.control("MarkCheck").setValue(true);
        f.control("EndCommand").SetFocus();  // no focus mark on the control pictured
        QWidget* widget = f.widget(c.control);
        const QImage enabled = widget->grab().toImage();
        f.control(c.control).setEnabled(false);
        const QImage disabled = widget->grab().toImage();
        EXPECT_NE(enabled, disabled);
        if (c.hasText) {
            EXPECT_LT(darkest(enabled), 80);   // black text
            EXPECT_GE(darkest(disabled), 80);  // grey text, nothing black
        }
    }
}

TEST(WindowLook, EnterOrSpaceOnAFocusedButtonPressesItAndEnterInABoxPressesNothing) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        ViewFixture f;
        f.control("SaveCommand").SetFocus();
        QTest::keyClick(f.widget("SaveCommand"), key);
        EXPECT_EQ(f.trace.saves, 1);
    }
    ViewFixture f;
    QTest::keyClicks(f.widget("NameText"), "KSEA");
    QTest::keyClick(f.widget("NameText"), Qt::Key_Return);
    EXPECT_EQ(f.trace.saves, 0);
    EXPECT_EQ(f.app.focus(), &f.control("NameText"));
}

TEST(WindowLook, AWindowOpensCentredOverItsOpenerAndComesBackWhereItWas) {
    ViewFixture f;
    FormWindow* sample = f.view->window("Sample");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The first window has no opener: the middle of the screen, as near as its frame, which
    // is not known before it shows, lets it be.
    const QSize frame = sample->frameGeometry().size() - sample->size();
    EXPECT_LE((sample->frameGeometry().center() - screen.center()).manhattanLength(),
              frame.width() + frame.height() + 2);

    QTest::mouseClick(f.widgetAs<QPushButton>("OpenCommand"), Qt::LeftButton);
    FormWindow* other = f.view->window("Other");
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(other->isVisible());
    EXPECT_LE(
        (other->frameGeometry().center() - sample->frameGeometry().center()).manhattanLength(), 2);

    // The person moves both windows; hidden and shown again, each is where it was left.
    const QPoint otherPlace = screen.topLeft() + QPoint(30, 20);
    const QPoint samplePlace = screen.topLeft() + QPoint(60, 50);
    other->move(otherPlace);
    sample->move(samplePlace);
    f.app.hide("Other");
    f.app.hide("Sample");
    f.app.show("Sample");
    f.app.show("Other");
    EXPECT_EQ(other->pos(), otherPlace);
    EXPECT_EQ(sample->pos(), samplePlace);
}

TEST(WindowLook, APlaceIsCentredAndKeptWhollyOnTheScreen) {
    const QRect screen(0, 0, 1000, 800);
    const QSize frame(400, 300);
    const struct {
        const char* what;
        QRect over;
        QSize size;
        QPoint place;
    } cases[] = {
        {"over the opener", QRect(100, 100, 600, 500), frame, QPoint(200, 200)},
        {"no opener: the screen", QRect(), frame, QPoint(300, 250)},
        {"opener near the right and bottom", QRect(800, 700, 200, 100), frame, QPoint(600, 500)},
        {"opener off the top left", QRect(-300, -200, 200, 100), frame, QPoint(0, 0)},
        {"larger than the screen: top left first", QRect(), QSize(1200, 900), QPoint(0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(centredPlace(c.size, c.over, screen), c.place) << c.what;
    }
}

// A form whose design gives its window no title.
class UntitledForm : public Form {
  public:
    explicit UntitledForm(Application& app) : Form(app, "Untitled") {
        button("DoneCommand", "Done").at(120, 120, 1200, 360).tab(0);
    }
};

TEST(WindowLook, AnEmptyTitleShowsNoTextRatherThanTheProgramsName) {
    ViewFixture f;
    f.app.registerForm("Untitled",
                       [](Application& a) { return std::make_unique<UntitledForm>(a); });
    f.app.show("Untitled");
    // What the window system is given for the title bar: the X platform puts the program's
    // name in a title that is empty, so the title is blank instead.
    const QWindow* untitled = f.view->window("Untitled")->windowHandle();
    ASSERT_NE(untitled, nullptr);
    EXPECT_FALSE(untitled->title().isEmpty());
    EXPECT_TRUE(untitled->title().trimmed().isEmpty());
    EXPECT_EQ(f.view->window("Sample")->windowHandle()->title(), "Sample");
}

}  // namespace
}  // namespace velkaro::toolkit::qt::test
