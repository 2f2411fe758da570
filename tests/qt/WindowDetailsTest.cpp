/*
 * Checks what surrounds a window's controls: the icons' resolution, the place a window opens at,
 * the owner of a message box, the title bar buttons and the accessible name. The icon tests
 * compare a shown picture with one drawn afresh for the same device pixel ratio. The placement
 * tests move a real window, hide and show it through the application, and then read its frame
 * geometry. A fixture supplies the running view for most of them, while the owner test assembles
 * its own application so that a recording presenter can stand in for the dialog.
 */
#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStyle>

#include <gtest/gtest.h>

#include "ProgramWindows.h"
#include "QtTestSupport.h"
#include "toolkit/qt/Icons.h"
#include "toolkit/qt/MessageDialog.h"

namespace velkaro::toolkit::qt::test {
namespace {

// The box shared by the tests below. Its title and its single line differ, so the accessible name
// test can tell which of the two was used.
MessageBoxRecord criticalBox() {
    MessageBoxRecord box;
    box.title = "Program termination.";
    box.lines = {"I could not find the data files."};
    box.icon = MessageIcon::Critical;
    return box;
}

// A picture drawn for a ratio has that ratio and as many device pixels as it gives, and is the
// picture drawn afresh rather than a smaller one enlarged.
void expectDrawnFor(const QPixmap& pixmap, double ratio, const QImage& fresh) {
    // The size check is in device pixels: a 16 pixel folder at ratio 1.25 must be 20 pixels wide.
    // QImage equality also compares the format, so callers pass `fresh` already converted to
    // ARGB32.
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), ratio);
    EXPECT_EQ(pixmap.size(), fresh.size());
    EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), fresh);
}

TEST(Icons, EachPictureIsDrawnForTheRatioItIsShownAt) {
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const QPixmap sign = criticalPixmap(32, ratio);
        EXPECT_EQ(sign.size(), QSize(std::ceil(32 * ratio), std::ceil(32 * ratio)));
        EXPECT_EQ(sign.deviceIndependentSize(), QSizeF(32, 32));
        for (const bool open : {true, false}) {
            const QPixmap shown = folderIcon(open, 16).pixmap(QSize(16, 16), ratio);
            expectDrawnFor(
                shown, ratio,
                folderPixmap(open, 16, ratio).toImage().convertToFormat(QImage::Format_ARGB32));
        }
    }
    // Drawn for a ratio rather than enlarged: a 2x sign holds detail a 1x one cannot.
    EXPECT_NE(criticalPixmap(32, 2).toImage(),
              criticalPixmap(32, 1).toImage().scaled(64, 64).convertToFormat(
                  criticalPixmap(32, 2).toImage().format()));
}

// Also run with the screen scaled (QT_SCALE_FACTOR), where the ratio is not 1.
TEST(ScreenScale, TheMessageBoxAndTheFolderListDrawTheirIconsAtTheScreensRatio) {
    // Both traces share one scope, so a failure in the folder list part prints the two messages
    // together.
    SCOPED_TRACE("the message box");
    MessageDialog dialog(criticalBox(), nullptr);
    dialog.show();
    // Read from the dialog once it is shown, so the expected picture follows the ratio in force on
    // its screen and the test holds at a scale other than 1.
    const double ratio = dialog.devicePixelRatioF();
    expectDrawnFor(dialog.iconLabel()->pixmap(), ratio,
                   criticalPixmap(32, ratio).toImage().convertToFormat(QImage::Format_ARGB32));
    dialog.hide();

    SCOPED_TRACE("the folder list");
    ProgramWindow chooser("FindFS2000Form");
    auto* folders = qobject_cast<QListWidget*>(chooser.widget("Dir1"));
    ASSERT_NE(folders, nullptr);
    ASSERT_GT(folders->count(), 0);
    const double listRatio = folders->devicePixelRatioF();
    // The size a list draws its icons at.
    const int size = folders->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, folders);
    // The first row is expected to carry the open folder, hence `true` for the picture drawn
    // afresh.
    expectDrawnFor(
        folders->item(0)->icon().pixmap(QSize(size, size), listRatio), listRatio,
        folderPixmap(true, size, listRatio).toImage().convertToFormat(QImage::Format_ARGB32));
}

TEST(WindowDetails, AFormMovedPartlyOffTheScreenComesBackWhollyOnItAtTheSameHeight) {
    ViewFixture f;
    FormWindow* sample = f.view->window("Sample");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Only the left edge is out, by 100 pixels, so showing the form again must change x to the
    // screen's left and keep the 40 pixel drop from its top.
    sample->move(screen.left() - 100, screen.top() + 40);
    f.app.hide("Sample");
    f.app.show("Sample");
    EXPECT_EQ(sample->frameGeometry().topLeft(), QPoint(screen.left(), screen.top() + 40));
    // Now only the bottom overhangs: the form must rise until its frame ends on the screen's last
    // row, with its left edge still 30 pixels in.
    sample->move(screen.left() + 30, screen.bottom() - 20);
    f.app.hide("Sample");
    f.app.show("Sample");
    EXPECT_EQ(sample->frameGeometry().bottom(), screen.bottom());
    EXPECT_EQ(sample->frameGeometry().left(), screen.left() + 30);
}

TEST(WindowDetails, AFormOpenedFromOneThatHidItselfOpensOverWhereThatOneWas) {
    ViewFixture f;
    FormWindow* sample = f.view->window("Sample");
    // Shifted first, so that opening over the form's old place gives a different result from
    // opening where the form first stood.
    sample->move(sample->pos() + QPoint(-70, 50));
    const QPoint centre = sample->frameGeometry().center();
    // Sample is hidden before Other is shown, so no visible opener is left to centre on and its
    // last place has to be remembered. The centre is therefore taken before the click.
    f.control("OpenCommand").Click = [&f] {
        f.app.hide("Sample");
        f.app.show("Other");
    };
    qobject_cast<QAbstractButton*>(f.widget("OpenCommand"))->click();
    ASSERT_FALSE(sample->isVisible());
    // Integer centres round when a width or height is even, so a difference of one pixel is
    // allowed.
    EXPECT_LE((f.view->window("Other")->frameGeometry().center() - centre).manhattanLength(), 1);
}

TEST(WindowDetails, AMessageBoxIsCentredOverItsFormOrElseTheScreen) {
    ViewFixture f;
    FormWindow* sample = f.view->window("Sample");
    // Moves the form off its first place so that the form's centre and the screen's centre are
    // distinct expectations.
    sample->move(sample->pos() + QPoint(-60, 45));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* what;
        QWidget* owner;
        QPoint centre;
    } cases[] = {
        {"over the form", sample, sample->frameGeometry().center()},
        {"no form", nullptr, screen.center()},
    };
    for (const auto& c : cases) {
        MessageDialog dialog(criticalBox(), c.owner);
        dialog.show();
        EXPECT_LE((dialog.frameGeometry().center() - c.centre).manhattanLength(), 1) << c.what;
    }
}

// Keeps which window the view names as the owner of each box.
class OwnerRecorder : public MessagePresenter {
  public:
    // Asks for the owner while the box is being presented, and answers No at once so that no
    // dialog waits for a person.
    int present(const MessageBoxRecord&) override {
        owners.push_back(view != nullptr ? view->messageOwner() : nullptr);
        return mb::No;
    }
    // Null until the test sets it, because the application needs the presenter before the view can
    // be built on that application.
    QtView* view = nullptr;
    std::vector<QWidget*> owners;
};

TEST(WindowDetails, ABoxAskedByAnActionBelongsToTheFormActedIn) {
    OwnerRecorder presenter;
    NoFiles browser;
    Application app{presenter, browser};
    UserActions user{app};
    Trace trace;
    app.registerForm("Sample",
                     [&](Application& a) { return std::make_unique<SampleForm>(a, trace); });
    QtView view(app, user);
    // Set before the start, so a box raised during start would be recorded too and break the count
    // of one expected after the click.
    presenter.view = &view;
    app.start("Sample");
    view.settle();
    qobject_cast<QAbstractButton*>(view.widget(app.form("Sample")["AskCommand"]))->click();
    ASSERT_EQ(presenter.owners.size(), 1U);
    EXPECT_EQ(presenter.owners[0], view.window("Sample"));
}

TEST(WindowDetails, FormsAndBoxesOfFixedSizeOfferNoMaximiseButton) {
    ViewFixture f;
    MessageDialog dialog(criticalBox(), nullptr);
    for (const QWidget* window :
         {static_cast<QWidget*>(f.view->window("Sample")), static_cast<QWidget*>(&dialog)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Customised, so that the window system adds no button the flags leave out.
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // Equal minimum and maximum sizes are what make a window fixed in Qt, so the missing
        // button matches a window that cannot grow.
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
    }
}

TEST(WindowDetails, EveryWindowHasANameForScreenReaders) {
    for (const std::string& name : ProgramWindow::formNames()) {
        ProgramWindow program(name);
        const std::string caption = program.form().Caption();
        // A form without a caption must still have a name to be read out, so the expected name
        // falls back to a fixed text.
        EXPECT_EQ(program.window().accessibleName().toStdString(),
                  caption.empty() ? "Find Flight Sim 2000" : caption)
            << name;
    }
    MessageDialog dialog(criticalBox(), nullptr);
    EXPECT_EQ(dialog.accessibleName(), "Program termination.");
    MessageBoxRecord untitled = criticalBox();
    // With the title gone, the name must come from the box's text instead.
    untitled.title.clear();
    EXPECT_EQ(MessageDialog(untitled, nullptr).accessibleName(),
              "I could not find the data files.");
}

}  // namespace
}  // namespace velkaro::toolkit::qt::test
