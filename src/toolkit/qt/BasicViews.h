#pragma once

#include "toolkit/qt/ControlViews.h"

namespace velkaro::toolkit::qt {

// The controls that each show as one Qt widget of the same kind.

// Text box: a line edit whose edits reach the model.
ControlView* makeTextBoxView(Control& control, QWidget* parent, UserInput& input);
// Label: a caption, wrapped at blanks to its width.
ControlView* makeLabelView(Control& control, QWidget* parent, UserInput& input);
// Command button: a push button, or a small square bevel without a caption.
ControlView* makeCommandButtonView(Control& control, QWidget* parent, UserInput& input);
// Option button and check box: a mark that only the model's Value sets.
ControlView* makeOptionButtonView(Control& control, QWidget* parent, UserInput& input);
ControlView* makeCheckBoxView(Control& control, QWidget* parent, UserInput& input);
// Picture: one of the program's drawings.
ControlView* makePictureView(Control& control, QWidget* parent, UserInput& input);

}  // namespace velkaro::toolkit::qt
