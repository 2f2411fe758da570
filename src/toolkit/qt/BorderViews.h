#pragma once

#include "toolkit/qt/ControlViews.h"

namespace velkaro::toolkit::qt {

// The controls that draw a form's straight lines, on whole device pixels at every scale.

// Frame: an etched border with the caption in its top line.
ControlView* makeFrameView(Control& control, QWidget* parent, UserInput& input);
// Line: a line between two points of its container.
ControlView* makeLineView(Control& control, QWidget* parent, UserInput& input);

}  // namespace velkaro::toolkit::qt
