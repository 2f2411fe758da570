/*
 * Works out where a window opens and moves it there, in coordinates that include the window's
 * frame. placeCentred() picks the screen by the opener's rectangle, adds the expected frame
 * margins to the client size, centres the result and pushes it back onto the screen. Without known
 * margins it leaves a filter on the window, which repeats the centring once a real frame can be
 * measured.
 */
#include "toolkit/qt/WindowPlacement.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace velkaro::toolkit::qt {

// QRect's right() and bottom() are the last pixel inside, hence the + 1. On a screen 1024 wide
// starting at 0, a frame of 300 placed at 900 moves to 1024 - 300 = 724. The outer max comes last,
// so a frame that is too large still starts at the screen's corner.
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
            // Strictly greater, so on a tie the screen listed first stays, and without any overlap
            // the primary one does.
            if (area > bestOverlap) {
                bestOverlap = area;
                best = screen;
            }
        }
    }
    return best == nullptr ? QRect(0, 0, 1024, 768) : best->availableGeometry();
}

QSize frameMarginsLike(const QWidget* window) {
    auto margins = [](const QWidget* shown) {
        return shown->frameGeometry().size() - shown->size();
    };
    if (window != nullptr && window->isVisible()) {
        return margins(window);
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        // A window without margins may not be framed yet and tells nothing, so the search goes on.
        if (other->isVisible() && other->isWindow() && margins(other) != QSize(0, 0)) {
            return margins(other);
        }
    }
    return {0, 0};
}

namespace {

// Watches a window until it has a frame, then centres it by that frame and goes.
class CentreWhenFramed : public QObject {
  public:
    CentreWhenFramed(QWidget& window, const QRect& over)
        : QObject(&window), window_(window), over_(over) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Show;
        const QRect frame = window_.frameGeometry();
        if (moved && frame.size() != window_.size()) {
            // The filter comes off before the move, since the move raises another Move event that
            // would lead back here. Deletion waits for the event loop because this object is still
            // handling the event.
            window_.removeEventFilter(this);
            window_.move(centredPlace(frame.size(), over_, availableScreenArea(over_)));
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
    QRect over_;
};

}  // namespace

void placeCentred(QWidget& window, const QRect& over, const QSize& margins) {
    window.move(centredPlace(window.size() + margins, over, availableScreenArea(over)));
    if (margins == QSize(0, 0)) {
        new CentreWhenFramed(window, over);
    }
}

}  // namespace velkaro::toolkit::qt
