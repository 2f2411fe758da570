/*
 * Paints the folder and critical pictures in code. Each painter begins with a cleared pixmap that
 * already carries its device pixel ratio, then draws in logical coordinates, so the shapes need no
 * scaling for the display. The folder icon gathers one such pixmap per ratio.
 */
#include "toolkit/qt/Icons.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace velkaro::toolkit::qt {

namespace {

QPixmap transparentPixmap(int size, double devicePixelRatio) {
    // Rounds up so that a fractional product still covers the whole picture: 15 at 1.25 is 18.75,
    // giving 19 pixels.
    const int device = static_cast<int>(std::ceil(size * devicePixelRatio));
    QPixmap pixmap(device, device);
    // Must be set before a painter opens on the pixmap, or the drawing would fill only part of it
    // at ratios above 1.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QPixmap folderPixmap(bool open, int size, double devicePixelRatio) {
    QPixmap pixmap = transparentPixmap(size, devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes are laid out on a 16-unit grid; size 32 gives s = 2, while the outline stays one
    // logical pixel wide.
    const double s = size / 16.0;
    const QColor outline(0x8a, 0x6a, 0x1e);
    const QColor back(0xe8, 0xc2, 0x5a);
    const QColor front(0xf6, 0xd8, 0x7a);
    p.setPen(QPen(outline, 1.0));
    // The back of the folder with its tab.
    QPainterPath rear;
    rear.moveTo(1.5 * s, 3.5 * s);
    rear.lineTo(6.0 * s, 3.5 * s);
    rear.lineTo(7.5 * s, 5.0 * s);
    rear.lineTo(14.5 * s, 5.0 * s);
    rear.lineTo(14.5 * s, 13.5 * s);
    rear.lineTo(1.5 * s, 13.5 * s);
    rear.closeSubpath();
    p.setBrush(back);
    p.drawPath(rear);
    // The front flap: upright when closed, tilted forward when open.
    QPolygonF flap;
    if (open) {
        flap << QPointF(3.5 * s, 7.5 * s) << QPointF(15.5 * s, 7.5 * s)
             << QPointF(13.5 * s, 13.5 * s) << QPointF(1.5 * s, 13.5 * s);
    } else {
        flap << QPointF(1.5 * s, 6.5 * s) << QPointF(14.5 * s, 6.5 * s)
             << QPointF(14.5 * s, 13.5 * s) << QPointF(1.5 * s, 13.5 * s);
    }
    p.setBrush(front);
    p.drawPolygon(flap);
    return pixmap;
}

QIcon folderIcon(bool open, int size) {
    QIcon icon;
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        // Size 16 yields pixmaps of 16, 20, 24, 28, 32, 40 and 48 device pixels.
        icon.addPixmap(folderPixmap(open, size, ratio));
    }
    return icon;
}

QPixmap criticalPixmap(int size, double devicePixelRatio) {
    QPixmap pixmap = transparentPixmap(size, devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the outline, half of which falls outside the disc.
    const QRectF disc(1.0, 1.0, size - 2.0, size - 2.0);
    QRadialGradient shade(disc.center() - QPointF(size * 0.15, size * 0.15), size * 0.6);
    shade.setColorAt(0.0, QColor(0xf2, 0x5c, 0x4c));
    shade.setColorAt(1.0, QColor(0xb8, 0x1c, 0x12));
    p.setPen(QPen(QColor(0x8c, 0x12, 0x0a), 1.0));
    p.setBrush(shade);
    p.drawEllipse(disc);
    const double arm = size * 0.2;
    const QPointF c = disc.center();
    p.setPen(QPen(Qt::white, size * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
    p.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
    return pixmap;
}

}  // namespace velkaro::toolkit::qt
