#pragma once

#include <QIcon>
#include <QPixmap>

namespace velkaro::toolkit::qt {

// The program's own small pictures, drawn rather than taken from the desktop's icon theme so
// that they look the same everywhere.

// Each picture is drawn for a device pixel ratio: size logical pixels square, with as many
// device pixels as the ratio gives, so that a scaled display shows it sharp rather than a
// small picture enlarged.

// A manila folder, open or closed.
QPixmap folderPixmap(bool open, int size, double devicePixelRatio);
// The folder drawn for every ratio a display is commonly scaled to, from 1 to 3; an icon
// drawn at a ratio between them takes the next larger one.
QIcon folderIcon(bool open, int size);
// The message boxes' critical sign: a white cross on a red disc.
QPixmap criticalPixmap(int size, double devicePixelRatio);

}  // namespace velkaro::toolkit::qt
