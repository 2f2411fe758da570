#include "toolkit/qt/PixelLines.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace velkaro::toolkit::qt {

namespace {

// The painter's scale along each axis, for the unrotated transforms the forms paint with.
double scaleOf(const QPainter& painter) {
    const QTransform& toDevice = painter.deviceTransform();
    return std::max(std::abs(toDevice.m11()), std::abs(toDevice.m22()));
}

}  // namespace

int lineThickness(const QPainter& painter) {
    // The small allowance keeps a scale of 2 computed as 1.9999... at two device pixels.
    return std::max(1, static_cast<int>(std::floor(scaleOf(painter) + 0.01)));
}

QRect deviceLine(const QPainter& painter, const QPoint& from, const QPoint& to, int thickness) {
    const QTransform& toDevice = painter.deviceTransform();
    const QPoint first(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
    const QPoint last(std::max(from.x(), to.x()), std::max(from.y(), to.y()));
    const QRectF area = toDevice.mapRect(QRectF(QPointF(first), QPointF(last) + QPointF(1, 1)));
    const bool horizontal = last.y() == first.y();
    // Across the line: the device pixels whose middle band holds the run's scaled middle.
    const double middle = horizontal ? area.center().y() : area.center().x();
    const int across = static_cast<int>(std::floor(middle - thickness / 2.0 + 0.5));
    if (horizontal) {
        const int left = static_cast<int>(std::lround(area.left()));
        const int right = std::max(left + 1, static_cast<int>(std::lround(area.right())));
        return {left, across, right - left, thickness};
    }
    const int top = static_cast<int>(std::lround(area.top()));
    const int bottom = std::max(top + 1, static_cast<int>(std::lround(area.bottom())));
    return {across, top, thickness, bottom - top};
}

void fillDevicePixels(QPainter& painter, const QRect& device, const QColor& colour) {
    if (device.isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The inverse transform gives the logical rectangle whose edges lie on these device
    // pixels' edges, so the fill takes exactly them.
    const QRectF logical = painter.deviceTransform().inverted().mapRect(QRectF(device));
    painter.fillRect(logical, colour);
    painter.restore();
}

void drawPixelLine(QPainter& painter, const QPoint& from, const QPoint& to, const QColor& colour) {
    const int thickness = lineThickness(painter);
    if (from.x() == to.x() || from.y() == to.y()) {
        fillDevicePixels(painter, deviceLine(painter, from, to, thickness), colour);
        return;
    }
    painter.save();
    QPen pen(colour, thickness);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLine(QPointF(from) + QPointF(0.5, 0.5), QPointF(to) + QPointF(0.5, 0.5));
    painter.restore();
}

QRect insideDevicePixels(const QPainter& painter, const QRect& logical) {
    const QRectF area = painter.deviceTransform().mapRect(QRectF(logical));
    // The allowance keeps an edge that lies on a pixel's edge, computed as a hair off it, there.
    constexpr double hair = 1e-6;
    const int left = static_cast<int>(std::ceil(area.left() - hair));
    const int top = static_cast<int>(std::ceil(area.top() - hair));
    const int right = static_cast<int>(std::floor(area.right() + hair));
    const int bottom = static_cast<int>(std::floor(area.bottom() + hair));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void fillDeviceRing(QPainter& painter, const QRect& device, int thickness, const QColor& lit,
                    const QColor& dark) {
    const int t = std::min({thickness, device.width() / 2, device.height() / 2});
    if (t <= 0) {
        fillDevicePixels(painter, device, lit);
        return;
    }
    fillDevicePixels(painter, QRect(device.left(), device.top(), device.width(), t), lit);
    fillDevicePixels(painter, QRect(device.left(), device.top(), t, device.height()), lit);
    fillDevicePixels(painter, QRect(device.left(), device.bottom() - t + 1, device.width(), t),
                     dark);
    fillDevicePixels(painter, QRect(device.right() - t + 1, device.top(), t, device.height()),
                     dark);
}

void paintPixelBorder(QPainter& painter, const QRect& logical, const QColor& colour) {
    fillDeviceRing(painter, insideDevicePixels(painter, logical), lineThickness(painter), colour,
                   colour);
}

void dotDeviceRing(QPainter& painter, const QRect& device, const QColor& colour) {
    // The pixels of a checkerboard that lie on the ring, so that the dots run on unbroken
    // round the corners.
    auto dot = [&](int x, int y) {
        if ((x - device.left() + y - device.top()) % 2 == 0) {
            fillDevicePixels(painter, QRect(x, y, 1, 1), colour);
        }
    };
    for (int x = device.left(); x <= device.right(); ++x) {
        dot(x, device.top());
        if (device.height() > 1) {
            dot(x, device.bottom());
        }
    }
    for (int y = device.top() + 1; y < device.bottom(); ++y) {
        dot(device.left(), y);
        if (device.width() > 1) {
            dot(device.right(), y);
        }
    }
}

}  // namespace velkaro::toolkit::qt
