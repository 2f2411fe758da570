/*
 * Draws the program's forms to images and judges their look by comparing pixels. A window or
 * widget is pictured twice with one thing changed, such as a widget hidden or a caption blanked,
 * and the pixels that differ are taken as that thing's own drawing. The tests apply this to a
 * frame lying over a picture, to focus marks and to label captions. Hidden widgets and blanked
 * captions are put back at once, because later pictures are taken from the same live window.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "ProgramWindows.h"
#include "toolkit/qt/ProgramLook.h"
#include "toolkit/qt/ViewLook.h"

namespace velkaro::toolkit::qt::test {
namespace {

// The pixels in which two pictures of one size differ.
std::vector<QPoint> differences(const QImage& a, const QImage& b) {
    // The size of a bounds both loops, so b must be at least as large. Points come out row by row
    // from the top.
    std::vector<QPoint> points;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                points.emplace_back(x, y);
            }
        }
    }
    return points;
}

// A colour's relative luminance and the contrast ratio of two colours, as the accessibility
// guidelines define them.
double luminance(QRgb colour) {
    // Each channel is scaled to 0 to 1 and made linear before weighting. The weights add up to 1,
    // so white gives 1 and black gives 0.
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

// The lighter colour goes on top, so the order of the arguments does not matter. Results run from
// 1 for equal colours to 1.05 / 0.05 = 21 for black on white.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The window drawn with one of its widgets hidden.
QImage withoutWidget(ProgramWindow& program, QWidget& widget) {
    // The widget is left shown whatever its state was before, so it should be visible on entry.
    widget.hide();
    const QImage image = renderedAt(program.window(), 1.0);
    widget.show();
    return image;
}

TEST(FormLook, AFrameOverAPictureHidesItOnlyInsideItsBorder) {
    ProgramWindow program("AddARC");
    QWidget& frame = *program.widget("Frame2");  // "Magnetic Variation" on the chart
    const QImage shown = renderedAt(program.window(), 1.0);
    const QImage hidden = withoutWidget(program, frame);
    // The pictures are of the whole window at scale 1, so the frame's place in window coordinates
    // is also its place in pixels.
    const QRect area(frame.mapTo(&program.window(), QPoint(0, 0)), frame.size());
    const QRgb border = programPalette().color(QPalette::Dark).rgb();
    // Walks down a column near the right edge, clear of the caption, to find the row of the
    // frame's top line. That line lies somewhat below the widget's top; the limit of 12 pixels
    // also catches a line that was not found.
    int line = area.top();
    while (line < area.bottom() && shown.pixel(area.right() - 4, line) != border) {
        ++line;
    }
    ASSERT_LT(line, area.top() + 12);
    // Above the top line, right of the caption, the picture shows unchanged.
    for (int y = area.top(); y < line; ++y) {
        for (int x = area.left() + area.width() * 3 / 4; x <= area.right(); ++x) {
            ASSERT_EQ(shown.pixel(x, y), hidden.pixel(x, y)) << x << "," << y;
        }
    }
    // Inside, the frame's own colour covers the picture.
    const QPoint inside = area.bottomLeft() + QPoint(4, -4);
    EXPECT_EQ(QColor(shown.pixel(inside)), programPalette().color(QPalette::Window));
    // The picture must have another colour at this point, or the check above would also pass for a
    // frame that lets it show through.
    EXPECT_NE(shown.pixel(inside), hidden.pixel(inside));
}

// Pictures of a focused control with and without the focus, and without its caption.
struct FocusPictures {
    QImage focused;
    QImage unfocused;
    QImage uncaptioned;
};

// The caption is blanked after the focus has gone, so that unfocused and uncaptioned differ by the
// text alone. The uncaptioned picture stays null for a widget that is neither a push button nor a
// combo box.
FocusPictures focusPictures(ProgramWindow& program, Control& control, double scale) {
    QWidget& widget = *program.view().widget(control);
    FocusPictures pictures;
    widget.setFocus(Qt::OtherFocusReason);
    // The focus change is let through before the picture is taken, so that the mark is drawn in
    // it.
    QApplication::processEvents();
    EXPECT_TRUE(widget.hasFocus());
    pictures.focused = renderedAt(widget, scale);
    widget.clearFocus();
    pictures.unfocused = renderedAt(widget, scale);
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        const QString caption = button->text();
        button->setText("");
        pictures.uncaptioned = renderedAt(widget, scale);
        button->setText(caption);
    } else if (auto* drives = qobject_cast<QComboBox*>(&widget)) {
        const QString drive = drives->currentText();
        // The current item's text is blanked and the index left where it is, so no other drive
        // gets selected.
        drives->setItemText(drives->currentIndex(), "");
        pictures.uncaptioned = renderedAt(widget, scale);
        drives->setItemText(drives->currentIndex(), drive);
    }
    return pictures;
}

TEST(FormLook, AFocusMarkSharesNoPixelWithTheCaption) {
    int captions = 0;
    for (const std::string& name : ProgramWindow::formNames()) {
        ProgramWindow program(name);
        for (const auto& control : program.form().controls()) {
            const bool captioned =
                control->kind() == ControlKind::CommandButton && !control->Caption().empty();
            const bool drives = control->kind() == ControlKind::DriveList;
            QWidget* widget = program.view().widget(*control);
            // A disabled or hidden control cannot take the focus that focusPictures expects it to
            // have.
            if (!(captioned || drives) || !widget->isVisibleTo(&program.window()) ||
                !control->Enabled()) {
                continue;
            }
            ++captions;
            // At fractional scales edges fall between device pixels, where a gap that is clear at
            // scale 1 can close up.
            for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
                SCOPED_TRACE(name + " " + control->name() + " at " + std::to_string(scale));
                const FocusPictures pictures = focusPictures(program, *control, scale);
                const std::vector<QPoint> mark = differences(pictures.focused, pictures.unfocused);
                const std::vector<QPoint> ink =
                    differences(pictures.unfocused, pictures.uncaptioned);
                // If either set were empty, the two could share nothing and the check below would
                // pass without testing anything.
                EXPECT_FALSE(mark.empty());
                EXPECT_FALSE(ink.empty());
                std::vector<QPoint> shared;
                std::copy_if(mark.begin(), mark.end(), std::back_inserter(shared),
                             [&](const QPoint& p) {
                                 return std::find(ink.begin(), ink.end(), p) != ink.end();
                             });
                // The streamed text is evaluated when the expectation fails, so front is not
                // called on an empty vector.
                EXPECT_TRUE(shared.empty()) << shared.size() << " shared, first at "
                                            << shared.front().x() << "," << shared.front().y();
            }
        }
    }
    EXPECT_GT(captions, 0);
}

TEST(FormLook, EveryCaptionContrastsWithWhatLiesBehindIt) {
    for (const std::string& name : ProgramWindow::formNames()) {
        ProgramWindow program(name);
        const QImage shown = renderedAt(program.window(), 1.0);
        for (const auto& control : program.form().controls()) {
            QWidget* widget = program.view().widget(*control);
            if (control->kind() != ControlKind::Label || control->Caption().empty() ||
                !widget->isVisibleTo(&program.window())) {
                continue;
            }
            SCOPED_TRACE(name + " " + control->name());
            const QImage behind = withoutWidget(program, *widget);
            // A disabled caption is drawn in the palette's grey.
            const QRgb text =
                control->Enabled()
                    ? viewColour(control->ForeColor()).rgb()
                    : widget->palette().color(QPalette::Disabled, QPalette::WindowText).rgb();
            const QRgb fill = widget->palette().color(QPalette::Window).rgb();
            // 21 is the highest ratio there is, so the first pixel compared can only lower it or
            // leave it.
            double least = 21;
            for (const QPoint& ink : differences(shown, behind)) {
                // A label that fills its background covers what lies behind, so its fill counts.
                // Otherwise it is the pixel seen there with the label hidden. The full text colour
                // is used, not the drawn pixel, so smoothed letter edges do not lower the ratio.
                const QRgb back = widget->autoFillBackground() ? fill : behind.pixel(ink);
                least = std::min(least, contrast(text, back));
            }
            // 4.5 is the guidelines' minimum for text of normal size. On white, grey 118 passes
            // with about 4.54 and grey 119 fails with about 4.48.
            EXPECT_GE(least, 4.5);
        }
    }
}

}  // namespace
}  // namespace velkaro::toolkit::qt::test
