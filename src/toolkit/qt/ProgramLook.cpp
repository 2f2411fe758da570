#include "toolkit/qt/ProgramLook.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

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
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Fusion only tints a focused button's outline; Windows draws the dotted rectangle inside.
    if (element == CE_PushButton && (option->state & State_HasFocus) != 0) {
        const QRect inside = option->rect.adjusted(4, 4, -4, -4);
        paintFocusRectangle(*painter, inside, option->palette.color(QPalette::Button));
    }
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // The drive list marks its focus round the chosen drive, as the other controls do.
    if (control == CC_ComboBox && (option->state & State_HasFocus) != 0) {
        const QRect field = subControlRect(control, option, SC_ComboBoxEditField, widget);
        paintFocusRectangle(*painter, field.adjusted(-1, -1, 1, 1),
                            option->palette.color(QPalette::Button));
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
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(background.lightness() < 128 ? Qt::white : Qt::black, 0);
    pen.setDashPattern({1.0, 1.0});
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

}  // namespace velkaro::toolkit::qt
