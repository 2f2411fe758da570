#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

#include "ProgramWindows.h"
#include "toolkit/qt/ProgramLook.h"
#include "toolkit/qt/ViewLook.h"

namespace velkaro::toolkit::qt::test {
namespace {

// One straight line of a window: the logical pixels from `from` to `to` (both ends included,
// in the window's coordinates) in one colour, less the pixels of a gap a caption stands in.
struct WindowLine {
    std::string what;
    QPoint from;
    QPoint to;
    QColor colour;
    int gap = 0;
};

// The share of the line's pixels that are meant to show: all but its caption's gap.
double drawnShare(const WindowLine& line) {
    const QPoint span = line.to - line.from;
    const int length = std::max(std::abs(span.x()), std::abs(span.y())) + 1;
    return static_cast<double>(length - line.gap) / length;
}

bool near(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) <= 8 &&
           std::abs(qGreen(pixel) - colour.green()) <= 8 &&
           std::abs(qBlue(pixel) - colour.blue()) <= 8;
}

// How much of the line the image shows at the scale: of the device rows (or columns) that the
// line's logical row (or column) scales to, the best one's share of pixels in the line's colour
// along the line's scaled length.
double shownShare(const QImage& image, double scale, const WindowLine& line) {
    const bool horizontal = line.from.y() == line.to.y();
    const int across = horizontal ? line.from.y() : line.from.x();
    const int first =
        horizontal ? std::min(line.from.x(), line.to.x()) : std::min(line.from.y(), line.to.y());
    const int last =
        horizontal ? std::max(line.from.x(), line.to.x()) : std::max(line.from.y(), line.to.y());
    const int begin = static_cast<int>(std::ceil(first * scale));
    const int end = static_cast<int>(std::floor((last + 1) * scale));
    const int limit = horizontal ? image.width() : image.height();
    const int bandLimit = horizontal ? image.height() : image.width();
    double best = 0;
    for (int band = static_cast<int>(std::floor(across * scale));
         band < std::min(bandLimit, static_cast<int>(std::ceil((across + 1) * scale))); ++band) {
        int hits = 0;
        int count = 0;
        for (int along = begin; along < std::min(end, limit); ++along, ++count) {
            const QRgb pixel = horizontal ? image.pixel(along, band) : image.pixel(band, along);
            hits += near(pixel, line.colour) ? 1 : 0;
        }
        best = std::max(best, count == 0 ? 0.0 : static_cast<double>(hits) / count);
    }
    return best;
}

// The row of a frame's top line: the row near its top with the most of the border's colour.
int frameTopRow(const QImage& image, const QRect& frame, const QColor& colour) {
    int bestRow = frame.top();
    int bestHits = -1;
    for (int y = frame.top(); y < frame.top() + std::min(frame.height(), 16); ++y) {
        int hits = 0;
        for (int x = frame.left(); x <= frame.right(); ++x) {
            hits += near(image.pixel(x, y), colour) ? 1 : 0;
        }
        if (hits > bestHits) {
            bestHits = hits;
            bestRow = y;
        }
    }
    return bestRow;
}

// The Line controls where the design puts them, and the four sides of each frame's border.
std::vector<WindowLine> windowLines(ProgramWindow& program, const QImage& atOne) {
    std::vector<WindowLine> lines;
    QWidget& window = program.window();
    for (const auto& control : program.form().controls()) {
        QWidget* widget = program.view().widget(*control);
        if (widget == nullptr || !widget->isVisibleTo(&window)) {
            continue;
        }
        const std::string name = control->name();
        if (control->kind() == ControlKind::Line) {
            const Geometry& g = control->geometry();
            QWidget* container = widget->parentWidget();
            const QPoint from = container->mapTo(&window, QPoint(pixels(g.left), pixels(g.top)));
            const QPoint to = container->mapTo(
                &window, QPoint(pixels(g.left + g.width), pixels(g.top + g.height)));
            lines.push_back({name, from, to, viewColour(control->ForeColor())});
        } else if (control->kind() == ControlKind::Frame) {
            const QRect frame(widget->mapTo(&window, QPoint(0, 0)), widget->size());
            const QColor dark = programPalette().color(QPalette::Dark);
            const int top = frameTopRow(atOne, frame, dark);
            const int right = frame.right() - 1;
            const int bottom = frame.bottom() - 1;
            // The caption stands in a gap of the top line, with 2 pixels either side.
            const QString caption = captionLines(control->Caption());
            const int gap =
                caption.isEmpty() ? 0 : QFontMetrics(widget->font()).horizontalAdvance(caption) + 4;
            lines.push_back({name + " top", {frame.left(), top}, {right, top}, dark, gap});
            lines.push_back({name + " left", {frame.left(), top}, {frame.left(), bottom}, dark});
            lines.push_back({name + " right", {right, top}, {right, bottom}, dark});
            lines.push_back({name + " bottom", {frame.left(), bottom}, {right, bottom}, dark});
        }
    }
    return lines;
}

TEST(ScaledLines, EveryLineOfEveryFormShowsAtItsScaledPlaceAtEveryScale) {
    int checked = 0;
    for (const std::string& name : ProgramWindow::formNames()) {
        SCOPED_TRACE(name);
        ProgramWindow program(name);
        const QImage atOne = renderedAt(program.window(), 1.0);
        for (const WindowLine& line : windowLines(program, atOne)) {
            SCOPED_TRACE(line.what);
            const double plain = shownShare(atOne, 1.0, line);
            // Whole at the design's own scale, as far as no caption stands in it, so that the
            // scaled drawings are held to nearly all of it.
            EXPECT_GE(plain, 0.9 * drawnShare(line));
            for (const double scale : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
                SCOPED_TRACE(scale);
                EXPECT_GE(shownShare(renderedAt(program.window(), scale), scale, line),
                          plain - 0.05);
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);  // the editor's dividers and the frames of five forms
}

TEST(ScaledLines, NoControlTouchesALineOrIsHiddenUnderOne) {
    for (const std::string& name : ProgramWindow::formNames()) {
        SCOPED_TRACE(name);
        ProgramWindow program(name);
        const std::vector<WindowLine> lines =
            windowLines(program, renderedAt(program.window(), 1.0));
        for (const auto& control : program.form().controls()) {
            QWidget* widget = program.view().widget(*control);
            const ControlKind kind = control->kind();
            const bool drawn = kind == ControlKind::Line || kind == ControlKind::Frame ||
                               kind == ControlKind::Picture || kind == ControlKind::Label;
            if (drawn || !widget->isVisibleTo(&program.window())) {
                continue;
            }
            // The control with the blank pixel round it that keeps it apart from a line.
            const QRect area = QRect(widget->mapTo(&program.window(), QPoint(0, 0)), widget->size())
                                   .adjusted(-1, -1, 1, 1);
            for (const WindowLine& line : lines) {
                EXPECT_FALSE(area.intersects(QRect(line.from, line.to).normalized()))
                    << control->name() << " touches " << line.what;
            }
        }
    }
}

}  // namespace
}  // namespace velkaro::toolkit::qt::test
