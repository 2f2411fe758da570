#include "toolkit/qt/WindowPlacement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

namespace velkaro::toolkit::qt {

QPoint keptOnScreen(const QPoint& place, const QSize& frame, const QRect& screen) {
    const int x = std::max(screen.left(), std::min(place.x(), screen.right() + 1 - frame.width()));
    const int y = std::max(screen.top(), std::min(place.y(), screen.bottom() + 1 - frame.height()));
    return {x, y};
}

QPoint centredPlace(const QSize& frame, const QRect& over, const QRect& screen) {
    const QRect area = over.isValid() ? over : screen;
    const QPoint centred(area.left() + (area.width() - frame.width()) / 2,
                         area.top() + (area.height() - frame.height()) / 2);
    return keptOnScreen(centred, frame, screen);
}

QRect availableScreenArea(const QRect& around) {
    const QScreen* best = QGuiApplication::primaryScreen();
    int bestOverlap = 0;
    if (around.isValid()) {
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QRect overlap = screen->geometry().intersected(around);
            const int area = overlap.isValid() ? overlap.width() * overlap.height() : 0;
            if (area > bestOverlap) {
                bestOverlap = area;
                best = screen;
            }
        }
    }
    return best == nullptr ? QRect(0, 0, 1024, 768) : best->availableGeometry();
}

}  // namespace velkaro::toolkit::qt
