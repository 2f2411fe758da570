#pragma once

#include <string_view>

class QPainter;
class QRect;

namespace velkaro::toolkit::qt {

// The program's decorative pictures, drawn by name into the rectangle: "menu" is the main
// menu's airfield scene, "runway" a runway seen from above, "dme-arc-chart" a compass rose with an
// arc around its navaid; any other name gets a plain compass rose.
void paintDrawing(QPainter& painter, const QRect& area, std::string_view name);

}  // namespace velkaro::toolkit::qt
