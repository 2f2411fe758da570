#include "toolkit/qt/ProgramLook.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "toolkit/qt/PixelLines.h"
#include "toolkit/qt/ViewLook.h"

namespace velkaro::toolkit::qt {

namespace {

// Windows' own system colours for a light desktop.
constexpr std::uint32_t ButtonFaceColour = ButtonFace;
constexpr std::uint32_t WindowColour = 0xFFFFFF;
constexpr std::uint32_t TextColour = 0x000000;
constexpr std::uint32_t GrayTextColour = 0x6D6D6D;
constexpr std::uint32_t HighlightColour = 0x0078D7;
constexpr std::uint32_t ButtonLightColour = 0xE3E3E3;
constexpr std::uint32_t ButtonShadowColour = 0xA0A0A0;
constexpr std::uint32_t DarkShadowColour = 0x696969;

// The logical pixels a caption's ink takes, found by drawing it alone at the painter's scale:
// the glyphs' real shapes, not their line boxes. Empty when nothing was drawn.
template <class Draw>
QRect inkOf(const QPainter& painter, const QRect& area, Draw&& draw) {
    const double scale = std::max(std::abs(painter.deviceTransform().m11()), 1.0);
    QImage mask((QSizeF(area.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (mask.isNull()) {
        return {};
    }
    mask.fill(Qt::transparent);
    mask.setDevicePixelRatio(scale);
    {
        QPainter maskPainter(&mask);
        maskPainter.setFont(painter.font());
        maskPainter.translate(-area.topLeft());
        draw(maskPainter);
    }
    int left = mask.width();
    int top = mask.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < mask.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    auto logical = [scale](int device) { return static_cast<int>(std::floor(device / scale)); };
    return QRect(QPoint(logical(left), logical(top)), QPoint(logical(right), logical(bottom)))
        .translated(area.topLeft());
}

// A focus rectangle where it is wanted, with each side moved out as far as needed (but not past
// the limit) to leave a blank pixel between it and the caption's ink.
QRect clearOf(const QRect& wanted, const QRect& limit, const QRect& ink) {
    if (ink.isEmpty()) {
        return wanted;
    }
    constexpr int room = 2;
    return QRect(QPoint(std::max(limit.left(), std::min(wanted.left(), ink.left() - room)),
                        std::max(limit.top(), std::min(wanted.top(), ink.top() - room))),
                 QPoint(std::min(limit.right(), std::max(wanted.right(), ink.right() + room)),
                        std::min(limit.bottom(), std::max(wanted.bottom(), ink.bottom() + room))));
}

// The line round a text box, a button or the drive list, and the lighter one round a list: the
// shades Fusion gives them, taken from the colour of the form behind.
QColor outlineOf(const QPalette& palette) {
    return palette.color(QPalette::Window).darker(140);
}

QColor listOutlineOf(const QPalette& palette) {
    return outlineOf(palette).lighter(108);
}

// A flat face with its border on whole device pixels: a button's or the drive list's, a
// little darker while pressed.
void paintFace(QPainter& painter, const QStyleOption& option) {
    const bool pressed = (option.state & QStyle::State_Sunken) != 0;
    const QColor face = option.palette.color(QPalette::Button);
    fillDevicePixels(painter, insideDevicePixels(painter, option.rect),
                     pressed ? face.darker(110) : face);
    const QColor outline = outlineOf(option.palette);
    paintPixelBorder(painter, option.rect,
                     (option.state & QStyle::State_Enabled) != 0 ? outline : outline.lighter(120));
}

// The width of a button's or a drop-down list's border, which a focus rectangle stays inside.
constexpr int BorderWidth = 2;

}  // namespace

QPalette programPalette() {
    QPalette palette;
    const struct {
        QPalette::ColorRole role;
        std::uint32_t enabled;
        std::uint32_t disabled;
    } colours[] = {
        {QPalette::Window, ButtonFaceColour, ButtonFaceColour},
        {QPalette::WindowText, TextColour, GrayTextColour},
        {QPalette::Base, WindowColour, ButtonFaceColour},
        {QPalette::AlternateBase, 0xF7F7F7, ButtonFaceColour},
        {QPalette::ToolTipBase, 0xFFFFE1, 0xFFFFE1},
        {QPalette::ToolTipText, TextColour, TextColour},
        {QPalette::PlaceholderText, GrayTextColour, GrayTextColour},
        {QPalette::Text, TextColour, GrayTextColour},
        {QPalette::Button, ButtonFaceColour, ButtonFaceColour},
        {QPalette::ButtonText, TextColour, GrayTextColour},
        {QPalette::BrightText, 0xFFFFFF, 0xFFFFFF},
        {QPalette::Light, 0xFFFFFF, 0xFFFFFF},
        {QPalette::Midlight, ButtonLightColour, ButtonLightColour},
        {QPalette::Mid, ButtonShadowColour, ButtonShadowColour},
        {QPalette::Dark, ButtonShadowColour, ButtonShadowColour},
        {QPalette::Shadow, DarkShadowColour, DarkShadowColour},
        {QPalette::Highlight, HighlightColour, 0xBFBFBF},
        {QPalette::HighlightedText, 0xFFFFFF, 0xFFFFFF},
        {QPalette::Link, 0x0066CC, GrayTextColour},
        {QPalette::LinkVisited, 0x800080, GrayTextColour},
    };
    for (const auto& c : colours) {
        palette.setColor(QPalette::Active, c.role, viewColour(c.enabled));
        palette.setColor(QPalette::Inactive, c.role, viewColour(c.enabled));
        palette.setColor(QPalette::Disabled, c.role, viewColour(c.disabled));
    }
    return palette;
}

void prepareProgramLook() {
    QGuiApplication::setDesktopSettingsAware(false);
}

void applyProgramLook(QApplication& application) {
    // The application owns its style; setting the style before the palette keeps the style
    // from replacing the palette with its own.
    QApplication::setStyle(new ProgramStyle);
    QApplication::setPalette(programPalette());
    QApplication::setFont(viewFont({}));
    // Windows menus (a text box's context menu) show no icons; the theme's would not match.
    application.setAttribute(Qt::AA_DontShowIconsInMenus);
}

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
        const QColor background = focus != nullptr && focus->backgroundColor.isValid()
                                      ? focus->backgroundColor
                                      : option->palette.color(QPalette::Window);
        paintFocusRectangle(*painter, option->rect, background);
        return;
    }
    switch (element) {
        case PE_Frame:
            if (qobject_cast<const QAbstractItemView*>(widget) != nullptr) {
                paintPixelBorder(*painter, option->rect, listOutlineOf(option->palette));
                return;
            }
            break;
        case PE_FrameLineEdit: {
            fillDevicePixels(*painter, insideDevicePixels(*painter, option->rect),
                             option->palette.color(QPalette::Base));
            const bool focused = (option->state & State_HasFocus) != 0;
            paintPixelBorder(
                *painter, option->rect,
                focused ? option->palette.color(QPalette::Highlight) : outlineOf(option->palette));
            return;
        }
        case PE_PanelButtonCommand:
            paintFace(*painter, *option);
            return;
        default:
            break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Fusion only tints a focused button's outline; Windows draws the dotted rectangle inside,
    // and here it never runs through the caption of a small button.
    if (element == CE_PushButton && (option->state & State_HasFocus) != 0) {
        const QRect ink = inkOf(*painter, option->rect, [&](QPainter& mask) {
            proxy()->drawControl(CE_PushButtonLabel, option, &mask, widget);
        });
        const QRect& r = option->rect;
        const QRect inside =
            clearOf(r.adjusted(4, 4, -4, -4),
                    r.adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth), ink);
        paintFocusRectangle(*painter, inside, option->palette.color(QPalette::Button));
    }
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control == CC_ComboBox && combo != nullptr && !combo->editable) {
        paintFace(*painter, *option);
        QStyleOption arrow = *option;
        arrow.rect = subControlRect(control, option, SC_ComboBoxArrow, widget);
        proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    // The drive list marks its focus round the chosen drive, as the other controls do, clear
    // of the drive's name.
    if (control == CC_ComboBox && combo != nullptr && (option->state & State_HasFocus) != 0) {
        const QRect field = subControlRect(control, option, SC_ComboBoxEditField, widget);
        const QRect ink = inkOf(*painter, option->rect, [&](QPainter& mask) {
            proxy()->drawControl(CE_ComboBoxLabel, combo, &mask, widget);
        });
        const QRect& r = option->rect;
        const QRect limit(QPoint(r.left() + BorderWidth, r.top() + BorderWidth),
                          QPoint(field.right() + 1, r.bottom() - BorderWidth));
        const QRect around = clearOf(field.adjusted(-1, -1, 1, 1), limit, ink);
        paintFocusRectangle(*painter, around, option->palette.color(QPalette::Button));
    }
}

void ProgramStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                const QPalette& palette, bool enabled, const QString& text,
                                QPalette::ColorRole textRole) const {
    // Disabled text is etched: a light copy one pixel down and right under the grey text.
    if (!enabled && textRole != QPalette::NoRole && !text.isEmpty()) {
        painter->save();
        painter->setPen(palette.color(QPalette::Light));
        painter->drawText(rect.translated(1, 1), flags, text);
        painter->restore();
    }
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

void paintFocusRectangle(QPainter& painter, const QRect& rect, const QColor& background) {
    dotDeviceRing(painter, insideDevicePixels(painter, rect),
                  background.lightness() < 128 ? Qt::white : Qt::black);
}

}  // namespace velkaro::toolkit::qt
