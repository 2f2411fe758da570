#pragma once

#include <QRect>

class QScreen;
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

}  // namespace velkaro::toolkit::qt
