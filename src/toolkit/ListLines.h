#pragma once

#include "toolkit/Control.h"

namespace velkaro::toolkit {

// The height of a folder list's folder icons, in pixels.
inline constexpr int FolderIconPixels = 16;

// The height of every line of a list, in twips, as a Windows list of its kind draws them: a line
// of its font (13 pixels for the 8.25-point font), on a folder list at least its icons' height.
// The window draws the lines at just this height, so what it shows is what the keys page by.
int lineHeight(const Control& list);

// The lines a list shows at once, from its height and its line height: what PageUp and
// PageDown go by.
int visibleLines(const Control& list);

}  // namespace velkaro::toolkit
