/*
 * Paints the decorative pictures with QPainter calls alone, without image files. paintDrawing()
 * chooses a scene by name, and the scene's helpers paint from back to front, later shapes covering
 * earlier ones. Positions are mostly fractions of the area, turned into points by at(), so a scene
 * stretches with its rectangle. The helpers share the painter's pen, brush and font and often
 * leave them changed; paintDrawing() saves the painter's state before and restores it after.
 */
#include "toolkit/qt/Drawings.h"

#include <cmath>
#include <numbers>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace velkaro::toolkit::qt {

namespace {

// A point of the area by its fractions of width and height.
QPointF at(const QRectF& r, double x, double y) {
    // In an area 400 by 300 with its corner at 0,0, the fractions 0.5 and 0.25 give the point
    // 200,75. y grows downwards, so "horizon - 0.27" lies above the horizon.
    return {r.left() + x * r.width(), r.top() + y * r.height()};
}

// Fills only the part above the horizon; paintGround() fills the rest.
void paintSky(QPainter& p, const QRectF& r, double horizon) {
    QLinearGradient sky(at(r, 0, 0), at(r, 0, horizon));
    sky.setColorAt(0.0, QColor(0x14, 0x2c, 0x5a));
    sky.setColorAt(0.6, QColor(0x4f, 0x7c, 0xb8));
    sky.setColorAt(1.0, QColor(0xf3, 0xc2, 0x82));
    p.fillRect(QRectF(r.topLeft(), at(r, 1, horizon)), sky);

    const QPointF sun = at(r, 0.16, horizon - 0.06);
    // The glow's radius is a share of the width: 132 in an area 600 wide. In all but very narrow
    // areas it reaches below the horizon, where paintGround() later covers it.
    QRadialGradient glow(sun, r.width() * 0.22);
    glow.setColorAt(0.0, QColor(255, 244, 214, 230));
    glow.setColorAt(0.12, QColor(255, 226, 160, 200));
    glow.setColorAt(1.0, QColor(255, 200, 120, 0));
    // This pen stays set for paintMountains(), which sets none of its own and would otherwise
    // outline its shapes.
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, r.width() * 0.22, r.width() * 0.22);
}

void paintMountains(QPainter& p, const QRectF& r, double horizon) {
    QPainterPath far;
    far.moveTo(at(r, 0, horizon));
    // Pairs of x and an offset from the horizon, where negative is up: with the horizon at 0.62,
    // the pair 0.22, -0.08 gives a point at 0.54 of the height. The path starts and ends on the
    // horizon, so the ridge has a level base.
    const double farRidge[][2] = {{0.05, -0.05}, {0.12, -0.03}, {0.22, -0.08}, {0.3, -0.04},
                                  {0.4, -0.07},  {0.5, -0.03},  {0.58, -0.06}, {0.7, -0.02},
                                  {0.8, -0.05},  {0.9, -0.03},  {1.0, -0.06}};
    for (const auto& point : farRidge) {
        far.lineTo(at(r, point[0], horizon + point[1]));
    }
    far.lineTo(at(r, 1, horizon));
    far.closeSubpath();
    p.setBrush(QColor(0x6a, 0x78, 0x9a));
    p.drawPath(far);

    // A lone volcano with a snow cap, as the Cascades show one on a clear day.
    const QPointF peak = at(r, 0.66, horizon - 0.27);
    QPainterPath volcano;
    volcano.moveTo(at(r, 0.42, horizon));
    // The left slope ends at peak, the short line to 0.68 makes a flat summit, and the second
    // curve runs down to the horizon again.
    volcano.cubicTo(at(r, 0.55, horizon - 0.08), at(r, 0.62, horizon - 0.22), peak);
    volcano.lineTo(at(r, 0.68, horizon - 0.27));
    volcano.cubicTo(at(r, 0.72, horizon - 0.2), at(r, 0.8, horizon - 0.07), at(r, 0.93, horizon));
    volcano.closeSubpath();
    p.setBrush(QColor(0x4c, 0x5a, 0x7a));
    p.drawPath(volcano);

    QPainterPath snow;
    // The cap uses the same summit points as the volcano, so the two outlines meet at the top.
    snow.moveTo(at(r, 0.605, horizon - 0.19));
    snow.cubicTo(at(r, 0.63, horizon - 0.24), at(r, 0.645, horizon - 0.26), peak);
    snow.lineTo(at(r, 0.68, horizon - 0.27));
    snow.cubicTo(at(r, 0.7, horizon - 0.24), at(r, 0.715, horizon - 0.21),
                 at(r, 0.73, horizon - 0.18));
    // The lower edge runs back to the left, up and down between 0.17 and 0.2 above the horizon,
    // which gives the snow its jagged rim.
    snow.lineTo(at(r, 0.7, horizon - 0.2));
    snow.lineTo(at(r, 0.675, horizon - 0.175));
    snow.lineTo(at(r, 0.65, horizon - 0.2));
    snow.lineTo(at(r, 0.625, horizon - 0.17));
    snow.closeSubpath();
    p.setBrush(QColor(0xee, 0xf1, 0xf6));
    p.drawPath(snow);
}

// Must run after the sky and before the runway: it covers the sun's glow below the horizon and
// would paint over the strip.
void paintGround(QPainter& p, const QRectF& r, double horizon) {
    QLinearGradient ground(at(r, 0, horizon), at(r, 0, 1));
    ground.setColorAt(0.0, QColor(0x3d, 0x55, 0x3a));
    ground.setColorAt(1.0, QColor(0x1f, 0x2f, 0x1f));
    p.fillRect(QRectF(at(r, 0, horizon), r.bottomRight()), ground);
}

// A runway seen from the approach: it narrows towards a point on the horizon.
void paintRunway(QPainter& p, const QRectF& r, double horizon) {
    const QPointF farLeft = at(r, 0.335, horizon + 0.01);
    const QPointF farRight = at(r, 0.365, horizon + 0.01);
    const QPointF nearLeft = at(r, 0.12, 1.0);
    const QPointF nearRight = at(r, 0.52, 1.0);
    QPolygonF strip;
    // The corners go round the strip in order; swapping the last two would make its sides cross.
    // The width shrinks from 0.4 of the area at the near edge to 0.03 at the far end.
    strip << farLeft << farRight << nearRight << nearLeft;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x4d, 0x52));
    p.drawPolygon(strip);

    p.setPen(QPen(QColor(0xe8, 0xe8, 0xe0), 1.2));
    p.drawLine(farLeft, nearLeft);
    p.drawLine(farRight, nearRight);

    // Centre-line dashes, longer and wider as they come nearer.
    auto lerp = [](QPointF a, QPointF b, double t) { return a + (b - a) * t; };
    const QPointF farMid = lerp(farLeft, farRight, 0.5);
    const QPointF nearMid = lerp(nearLeft, nearRight, 0.5);
    for (int i = 0; i < 9; ++i) {
        // Nine equal steps are bent by the power 1.8, which crowds the dashes towards the far end.
        // The first runs from about 0.001 to 0.007 of the centre line with a pen of about 0.6, the
        // last from about 0.84 to 0.91 with a pen of about 2.9.
        const double t0 = std::pow((i + 0.15) / 9.0, 1.8);
        const double t1 = std::pow((i + 0.55) / 9.0, 1.8);
        p.setPen(QPen(QColor(0xf4, 0xf4, 0xee), 0.6 + 2.5 * t1));
        p.drawLine(lerp(farMid, nearMid, t0), lerp(farMid, nearMid, t1));
    }

    // Approach lights either side of the far threshold.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 170));
    for (int i = 0; i < 6; ++i) {
        // The step of 0.016 gives 0.3, 0.316 and 0.332 on the left. The next, 0.348, would fall on
        // the runway, so it and those after it move by 0.035 to 0.383, 0.399 and 0.415, past the
        // right edge at 0.365.
        const double x = 0.3 + i * 0.016;
        p.drawEllipse(at(r, x > 0.34 ? x + 0.035 : x, horizon + 0.012), 1.3, 1.3);
    }
}

// A twin-engine airliner climbing away, as a silhouette.
void paintAirliner(QPainter& p, const QRectF& r) {
    // The aircraft is drawn in units of its own, about 100 from nose to tail with the nose at +x,
    // and scaled to a fifth of the area's width: a width of 600 gives a scale of 1.2.
    const double size = r.width() * 0.2;
    p.save();
    // Qt applies these to a point in reverse: scale first, then the turn, then the move. The
    // negative angle turns anticlockwise on the screen and lifts the nose.
    p.translate(at(r, 0.3, 0.33));
    p.rotate(-12);
    p.scale(size / 100.0, size / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x22, 0x33));

    QPainterPath body;
    body.moveTo(-50, 0);
    body.cubicTo(-48, -5, -40, -6, -30, -6);
    body.lineTo(38, -6);
    body.cubicTo(46, -6, 52, -3, 54, 0);
    body.cubicTo(52, 3, 46, 5, 38, 5);
    body.lineTo(-30, 5);
    body.cubicTo(-42, 5, -48, 3, -50, 0);
    p.drawPath(body);

    QPolygonF wing;
    wing << QPointF(-2, 1) << QPointF(14, 1) << QPointF(-14, 34) << QPointF(-22, 34);
    p.drawPolygon(wing);
    QPolygonF farWing;
    farWing << QPointF(0, -3) << QPointF(12, -3) << QPointF(-4, -22) << QPointF(-10, -22);
    p.drawPolygon(farWing);
    QPolygonF fin;
    fin << QPointF(-36, -5) << QPointF(-46, -5) << QPointF(-56, -28) << QPointF(-49, -28);
    p.drawPolygon(fin);
    QPolygonF tailplane;
    tailplane << QPointF(-38, 2) << QPointF(-46, 2) << QPointF(-56, 14) << QPointF(-51, 14);
    p.drawPolygon(tailplane);
    p.drawRoundedRect(QRectF(-8, 10, 14, 6), 3, 3);

    p.setBrush(QColor(0xff, 0x4a, 0x3a));
    // Sits on the wing's outer edge, which runs from -22 to -14 at y 34.
    p.drawEllipse(QPointF(-21, 34), 1.8, 1.8);
    p.restore();
}

void paintTitle(QPainter& p, const QRectF& r) {
    QFont title;
    title.setFamilies({"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
    title.setStyleHint(QFont::SansSerif);
    title.setBold(true);
    title.setItalic(true);
    // 11% of the height, but at least 12 pixels: a height of 300 gives 33, and a height of 100
    // would give 11 and gets 12.
    title.setPixelSize(std::max(12, static_cast<int>(r.height() * 0.11)));
    p.setFont(title);
    const QPointF origin = at(r, 0.04, 0.16);
    // The translucent dark copy goes first, 2 pixels right and down, so that the light text lies
    // over it as over a shadow. Both are placed by their baseline.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(origin + QPointF(2, 2), "Velkaro");
    p.setPen(QColor(0xff, 0xfa, 0xee));
    p.drawText(origin, "Velkaro");

    QFont line = title;
    line.setBold(false);
    line.setPixelSize(std::max(9, static_cast<int>(r.height() * 0.04)));
    p.setFont(line);
    p.setPen(QColor(0xdc, 0xe6, 0xf5));
    p.drawText(at(r, 0.045, 0.22), "Terminal procedures for the 767");
}

// The order is from back to front, and the helpers share one horizon so that sky, ridge, ground
// and runway meet on the same line.
void paintMenuScene(QPainter& p, const QRectF& r) {
    constexpr double horizon = 0.62;
    paintSky(p, r, horizon);
    paintMountains(p, r, horizon);
    paintGround(p, r, horizon);
    paintRunway(p, r, horizon);
    paintAirliner(p, r);
    paintTitle(p, r);
}

// A runway seen from above on a grass field, its threshold and number at the near end. The file
// picker's caption and box stand on the upper left of it and its list on the right, so the
// runway crosses the lower part and the grass under the caption stays light enough for black
// text to read.
void paintRunwayPlan(QPainter& p, const QRectF& r) {
    QLinearGradient grass(r.topLeft(), r.bottomRight());
    grass.setColorAt(0.0, QColor(0x7c, 0x9e, 0x62));
    grass.setColorAt(1.0, QColor(0x4b, 0x6b, 0x3c));
    p.fillRect(r, grass);

    p.save();
    p.translate(at(r, 0.55, 0.78));
    // Turned 80 degrees clockwise, the strip lies almost flat: its local bottom, the near end,
    // points left and slightly down. Everything up to restore() is drawn in these turned
    // coordinates.
    p.rotate(80);
    const double length = r.height() * 1.3;
    const double width = r.width() * 0.14;
    // Centred on the origin, so the strip turns about its middle.
    const QRectF strip(-width / 2, -length / 2, width, length);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x55, 0x58, 0x5d));
    p.drawRect(strip);
    p.setPen(QPen(QColor(0xf0, 0xf0, 0xea), std::max(1.0, width * 0.03)));
    p.drawLine(QPointF(strip.left() + 2, strip.top()), QPointF(strip.left() + 2, strip.bottom()));
    p.drawLine(QPointF(strip.right() - 2, strip.top()), QPointF(strip.right() - 2, strip.bottom()));
    // Dashes of 3.5% of the length start every 7%, from 5% to 68%. The last ends at 71.5%, clear
    // of the number, which starts at 78%.
    for (double y = strip.top() + length * 0.05; y < strip.bottom() - length * 0.3;
         y += length * 0.07) {
        p.drawLine(QPointF(0, y), QPointF(0, y + length * 0.035));
    }
    // Threshold bars and the designator at the near end.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xf0, 0xea));
    const double bar = width / 11.0;
    for (int i = 0; i < 8; ++i) {
        // Bars 0.7 wide start every 1.2 units, which leaves gaps of 0.5; the extra 0.6 from the
        // fifth bar on widens the middle gap to 1.1 and parts them into two groups of four.
        const double x = strip.left() + bar * (1.2 + i * 1.2 + (i >= 4 ? 0.6 : 0));
        p.drawRect(QRectF(x, strip.bottom() - length * 0.1, bar * 0.7, length * 0.08));
    }
    QFont number;
    number.setStyleHint(QFont::SansSerif);
    number.setBold(true);
    number.setPixelSize(std::max(8, static_cast<int>(width * 0.45)));
    p.setFont(number);
    p.setPen(QColor(0xf0, 0xf0, 0xea));
    p.drawText(QRectF(strip.left(), strip.bottom() - length * 0.22, width, length * 0.1),
               Qt::AlignCenter, "16");
    p.restore();
}

void paintRose(QPainter& p, const QPointF& centre, double radius) {
    p.setPen(QPen(QColor(0x5a, 0x6e, 0x8c), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const double angle = degrees * std::numbers::pi / 180.0;
        const double inner = degrees % 90 == 0 ? 0.8 : 0.92;
        // Sine for x and minus cosine for y make 0 point up and the angles run clockwise, as on a
        // compass: 90 gives 1,0, to the right. The four main directions get the longer ticks, from
        // 0.8 of the radius instead of 0.92.
        const QPointF direction(std::sin(angle), -std::cos(angle));
        p.drawLine(centre + direction * radius * inner, centre + direction * radius);
    }
    p.setPen(Qt::NoPen);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double angle = quarter * std::numbers::pi / 2.0;
        const QPointF tip(std::sin(angle), -std::cos(angle));
        // At right angles to tip, so the two base corners lie evenly on either side of the centre.
        // Only the pointer for quarter 0, which points up, is red.
        const QPointF side(std::cos(angle), std::sin(angle));
        QPolygonF point;
        point << centre + tip * radius * 0.75 << centre + side * radius * 0.12
              << centre - side * radius * 0.12;
        p.setBrush(quarter == 0 ? QColor(0xb0, 0x3a, 0x2e) : QColor(0x3c, 0x4f, 0x6e));
        p.drawPolygon(point);
    }
}

// Any other picture: a quiet compass rose.
void paintCompassRose(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(0xe4, 0xea, 0xf2));
    // Measured by the shorter side so that the circle fits: an area 400 by 300 gives a radius of
    // 126.
    paintRose(p, r.center(), std::min(r.width(), r.height()) * 0.42);
}

// A chart of a DME arc: the navaid at the centre of a rose and an arc flown around it. The
// arc designer's boxes run down its left edge (to 16% of its width) and its frames fill its
// right side (from 54%), so the rose stands in the open ground between them, clear of both.
void paintArcChart(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(0xe4, 0xea, 0xf2));
    const QPointF centre = at(r, 0.35, 0.56);
    // The centre at 0.35 is midway between 0.16 and 0.54. A radius of at most 0.16 of the width
    // keeps the rose between 0.19 and 0.51, and the height limit keeps it between 0.3 and 0.82
    // from the top.
    const double roseRadius = std::min(r.width() * 0.16, r.height() * 0.26);
    paintRose(p, centre, roseRadius);
    const double radius = roseRadius * 0.7;
    QPen arc(QColor(0xd0, 0x7a, 0x1e), 2.0, Qt::DashLine);
    p.setPen(arc);
    p.setBrush(Qt::NoBrush);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // drawArc() counts in sixteenths of a degree, anticlockwise from the right, unlike the compass
    // angles of paintRose(): this arc runs from 20 to 130 degrees, over the top of the centre.
    p.drawArc(circle, 20 * 16, 110 * 16);
    QPolygonF hexagon;
    for (int corner = 0; corner < 6; ++corner) {
        const double angle = corner * std::numbers::pi / 3.0;
        hexagon << centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.12;
    }
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), 1.5));
    p.setBrush(QColor(0xf4, 0xf7, 0xfb));
    // Drawn last, so the hexagon covers the point where the rose's four pointers meet.
    p.drawPolygon(hexagon);
}

}  // namespace

void paintDrawing(QPainter& painter, const QRect& area, std::string_view name) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Needed because shapes can run past the area, such as the runway plan's strip, which is 1.3
    // times as long as the area is high.
    painter.setClipRect(area);
    if (name == "menu") {
        // QRectF's right and bottom are the true edges, while QRect's lie one pixel short, so the
        // fraction 1 reaches the full width and height.
        paintMenuScene(painter, QRectF(area));
    } else if (name == "dme-arc-chart") {
        paintArcChart(painter, QRectF(area));
    } else if (name == "runway") {
        paintRunwayPlan(painter, QRectF(area));
    } else {
        paintCompassRose(painter, QRectF(area));
    }
    painter.restore();
}

}  // namespace velkaro::toolkit::qt
