#include <algorithm>
#include <cmath>
#include <optional>

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include "ProgramWindows.h"

namespace velkaro::toolkit::qt::test {
namespace {

// The scales a laptop's screen commonly has, with the halves and quarters between.
constexpr double Scales[] = {1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

bool bordered(ControlKind kind) {
    switch (kind) {
        case ControlKind::ListBox:
        case ControlKind::FileList:
        case ControlKind::FolderList:
        case ControlKind::DriveList:
        case ControlKind::TextBox:
        case ControlKind::CommandButton:
            return true;
        default:
            return false;
    }
}

bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 10 && std::abs(qGreen(a) - qGreen(b)) <= 10 &&
           std::abs(qBlue(a) - qBlue(b)) <= 10;
}

// The device pixels that lie wholly inside a logical rectangle of the window at a scale.
QRect devicePixelsOf(const QRect& logical, double scale) {
    const QRectF scaled(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale);
    const QPoint first(static_cast<int>(std::ceil(scaled.left() - 1e-6)),
                       static_cast<int>(std::ceil(scaled.top() - 1e-6)));
    const QPoint end(static_cast<int>(std::floor(scaled.right() + 1e-6)),
                     static_cast<int>(std::floor(scaled.bottom() + 1e-6)));
    return {first, end - QPoint(1, 1)};
}

enum class Side { Top, Left, Right, Bottom };
constexpr Side Sides[] = {Side::Top, Side::Left, Side::Right, Side::Bottom};

const char* nameOf(Side side) {
    switch (side) {
        case Side::Top:
            return "top";
        case Side::Left:
            return "left";
        case Side::Right:
            return "right";
        case Side::Bottom:
            return "bottom";
    }
    return "";
}

bool horizontal(Side side) {
    return side == Side::Top || side == Side::Bottom;
}

// One side of a control's border as the design's own scale shows it: its colour, its distance
// in from the control's edge and the logical run it covers along the side.
struct BorderSide {
    Side side;
    QRgb colour;
    int depth;
    int first;
    int last;
};

// The pixel `depth` in from one side of an area, `along` on the run of that side.
QRgb pixelAt(const QImage& image, const QRect& area, Side side, int depth, int along) {
    switch (side) {
        case Side::Top:
            return image.pixel(along, area.top() + depth);
        case Side::Bottom:
            return image.pixel(along, area.bottom() - depth);
        case Side::Left:
            return image.pixel(area.left() + depth, along);
        case Side::Right:
            return image.pixel(area.right() - depth, along);
    }
    return 0;
}

// The side of the border found in the picture at scale 1: the first pixel in from the middle
// of the side that stands out from the window (a bevel's lit side is lighter than it), and the
// run of its colour through it.
std::optional<BorderSide> borderSide(const QImage& atOne, const QRect& area, Side side,
                                     QRgb window) {
    const int middle = horizontal(side) ? area.center().x() : area.center().y();
    const int begin = horizontal(side) ? area.left() : area.top();
    const int end = horizontal(side) ? area.right() : area.bottom();
    for (int depth = 0; depth < 3; ++depth) {
        const QRgb colour = pixelAt(atOne, area, side, depth, middle);
        if (std::abs(qGray(colour) - qGray(window)) < 12) {
            continue;
        }
        int first = middle;
        while (first > begin && near(pixelAt(atOne, area, side, depth, first - 1), colour)) {
            --first;
        }
        int last = middle;
        while (last < end && near(pixelAt(atOne, area, side, depth, last + 1), colour)) {
            ++last;
        }
        return BorderSide{side, colour, depth, first, last};
    }
    return std::nullopt;
}

// Of the device lines near the scaled place of a border's side, the best one's share of pixels
// in the border's colour along the side's scaled run.
double shownShare(const QImage& image, double scale, const QRect& area, const BorderSide& border) {
    const QRect device = devicePixelsOf(area, scale);
    const int begin = static_cast<int>(std::ceil(border.first * scale));
    const int end = static_cast<int>(std::floor((border.last + 1) * scale));
    const int reach = static_cast<int>(std::ceil((border.depth + 1) * scale)) + 1;
    double best = 0;
    for (int depth = -1; depth < reach; ++depth) {
        int hits = 0;
        for (int along = begin; along < end; ++along) {
            const QPoint p = [&] {
                switch (border.side) {
                    case Side::Top:
                        return QPoint(along, device.top() + depth);
                    case Side::Bottom:
                        return QPoint(along, device.bottom() - depth);
                    case Side::Left:
                        return QPoint(device.left() + depth, along);
                    case Side::Right:
                        break;
                }
                return QPoint(device.right() - depth, along);
            }();
            hits += image.valid(p) && near(image.pixel(p), border.colour) ? 1 : 0;
        }
        best = std::max(best, end > begin ? static_cast<double>(hits) / (end - begin) : 0.0);
    }
    return best;
}

QRect areaOf(ProgramWindow& program, QWidget& widget) {
    return {widget.mapTo(&program.window(), QPoint(0, 0)), widget.size()};
}

TEST(ScaledBorders, EveryControlsBorderShowsWholeOnEachSideAtEveryScale) {
    int sides = 0;
    for (const std::string& name : ProgramWindow::formNames()) {
        ProgramWindow program(name);
        const QImage atOne = renderedAt(program.window(), 1.0);
        std::vector<std::pair<std::string, std::pair<QRect, BorderSide>>> borders;
        const QRgb window = program.window().palette().color(QPalette::Window).rgb();
        for (const auto& control : program.form().controls()) {
            QWidget* widget = program.view().widget(*control);
            if (!bordered(control->kind()) || !widget->isVisibleTo(&program.window())) {
                continue;
            }
            const QRect area = areaOf(program, *widget);
            for (const Side side : Sides) {
                const std::string what = name + " " + control->name() + " " + nameOf(side);
                const std::optional<BorderSide> border = borderSide(atOne, area, side, window);
                EXPECT_TRUE(border.has_value()) << what << " has no border at scale 1";
                if (border) {
                    borders.push_back({what, {area, *border}});
                }
            }
        }
        for (const double scale : Scales) {
            const QImage image = renderedAt(program.window(), scale);
            for (const auto& [what, border] : borders) {
                EXPECT_GE(shownShare(image, scale, border.first, border.second), 0.95)
                    << what << " at " << scale;
                ++sides;
            }
        }
    }
    EXPECT_GT(sides, 100);
}

// The pixels in which two pictures of one size differ, and the rectangle round them.
struct Difference {
    std::vector<QPoint> points;
    QRect bounds;
};

Difference differenceOf(const QImage& a, const QImage& b, const QRect& within) {
    Difference d;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (a.valid(x, y) && a.pixel(x, y) != b.pixel(x, y)) {
                d.points.emplace_back(x, y);
                d.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return d;
}

// The share of one side of the rectangle round a focus mark that the mark covers.
double sideShare(const Difference& mark, Side side) {
    const QRect& r = mark.bounds;
    const int count = static_cast<int>(
        std::count_if(mark.points.begin(), mark.points.end(), [&](const QPoint& p) {
            switch (side) {
                case Side::Top:
                    return p.y() == r.top();
                case Side::Bottom:
                    return p.y() == r.bottom();
                case Side::Left:
                    return p.x() == r.left();
                case Side::Right:
                    break;
            }
            return p.x() == r.right();
        }));
    return static_cast<double>(count) / (horizontal(side) ? r.width() : r.height());
}

TEST(ScaledBorders, EveryFocusMarkShowsAllFourSidesInsideItsControlAtEveryScale) {
    int marks = 0;
    for (const std::string& name : ProgramWindow::formNames()) {
        ProgramWindow program(name);
        for (const auto& control : program.form().controls()) {
            QWidget* widget = program.view().widget(*control);
            if (!bordered(control->kind()) || !widget->isVisibleTo(&program.window()) ||
                !control->Enabled()) {
                continue;
            }
            const QRect area = areaOf(program, *widget);
            for (const double scale : Scales) {
                SCOPED_TRACE(name + " " + control->name() + " at " + std::to_string(scale));
                widget->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                const QImage focused = renderedAt(program.window(), scale);
                widget->clearFocus();
                QApplication::processEvents();
                const QImage unfocused = renderedAt(program.window(), scale);
                const QRect device = devicePixelsOf(area, scale);
                const Difference mark =
                    differenceOf(focused, unfocused, device.adjusted(-4, -4, 4, 4));
                ASSERT_FALSE(mark.points.empty());
                EXPECT_TRUE(device.contains(mark.bounds));
                for (const Side side : Sides) {
                    EXPECT_GE(sideShare(mark, side), 0.4) << nameOf(side);
                }
                ++marks;
            }
        }
    }
    EXPECT_GT(marks, 20);
}

}  // namespace
}  // namespace velkaro::toolkit::qt::test
