#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

class QPainter;

namespace velkaro::toolkit::qt {

// The forms' lines are one logical pixel wide. Drawn with a pen of that width at a fractional
// scale they fall between device pixels, and the rounding of a thin widget's area can cut them
// away altogether; so they are filled on whole device pixels instead, at their scaled place.

// How many device pixels a line of one logical pixel takes at the painter's scale: the whole
// number that fits in one logical pixel, and never less than one.
int lineThickness(const QPainter& painter);

// The device pixels of a horizontal or vertical run of logical pixels from `from` to `to`, both
// ends included: along it from the scaled start of the first to the scaled end of the last,
// across it `thickness` device pixels round the scaled middle of the run.
QRect deviceLine(const QPainter& painter, const QPoint& from, const QPoint& to, int thickness);

// Fills whole device pixels, given in the painter's device coordinates.
void fillDevicePixels(QPainter& painter, const QRect& device, const QColor& colour);

// A line of logical pixels (as deviceLine()) filled in the colour; a slanted one is drawn as
// a line of the same thickness between the scaled middles of its ends.
void drawPixelLine(QPainter& painter, const QPoint& from, const QPoint& to, const QColor& colour);

}  // namespace velkaro::toolkit::qt
