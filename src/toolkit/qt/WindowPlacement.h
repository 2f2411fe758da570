#pragma once

#include <QRect>

class QWidget;

namespace velkaro::toolkit::qt {

// Where a window of the given frame size opens: centred over the opener's frame, or over the
// screen when there is no opener, and moved as little as needed to lie wholly on the screen.
// Returns the frame's top-left corner.
QPoint centredPlace(const QSize& frame, const QRect& over, const QRect& screen);

// Moves a point so that a frame of this size starting there lies on the screen (its top-left
// corner first, when the frame is larger than the screen).
QPoint keptOnScreen(const QPoint& place, const QSize& frame, const QRect& screen);

// The free area of the screen the rectangle lies on most, else of the primary screen.
QRect availableScreenArea(const QRect& around);

// How much larger than its client area a window's frame will be, before the window is shown
// and the window manager has framed it: as much as the given window's frame, or else any
// shown window's (the window manager frames them alike); nothing when no window is shown.
QSize frameMarginsLike(const QWidget* window);

// Places a window that is about to be shown for the first time, centred as centredPlace() has
// it over the frame `over` (or the screen when it is not valid), taking its own frame to be
// `margins` larger than its client area. When that is not known (no margins), it is centred
// once more as soon as the window manager has framed it.
void placeCentred(QWidget& window, const QRect& over, const QSize& margins);

}  // namespace velkaro::toolkit::qt
