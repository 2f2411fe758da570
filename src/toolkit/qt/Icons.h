#pragma once

#include <QPixmap>

namespace velkaro::toolkit::qt {

// The program's own small pictures, drawn rather than taken from the desktop's icon theme so
// that they look the same everywhere.

// A manila folder, open or closed, size pixels square.
QPixmap folderPixmap(bool open, int size);
// The message boxes' critical sign: a white cross on a red disc, size pixels square.
QPixmap criticalPixmap(int size);

}  // namespace velkaro::toolkit::qt
