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

// A control's border has no room to spare: its edge pixels at a fractional scale lie partly
// outside the control's area, where the rounding of that area may cut them off. So a border is
// drawn on the device pixels that lie wholly inside the control.

// The device pixels that lie wholly inside a logical rectangle, in the painter's device
// coordinates.
QRect insideDevicePixels(const QPainter& painter, const QRect& logical);

// A ring `thickness` device pixels wide along the inside of device pixels, the top and left
// sides in `lit`, the bottom and right in `dark`.
void fillDeviceRing(QPainter& painter, const QRect& device, int thickness, const QColor& lit,
                    const QColor& dark);

// A border one logical pixel wide (as lineThickness()) along the inside of a logical
// rectangle, on the device pixels wholly inside it.
void paintPixelBorder(QPainter& painter, const QRect& logical, const QColor& colour);

// A dotted ring one device pixel wide along the inside of device pixels, every other pixel in
// the colour, starting with the corners' pixels.
void dotDeviceRing(QPainter& painter, const QRect& device, const QColor& colour);

}  // namespace velkaro::toolkit::qt
