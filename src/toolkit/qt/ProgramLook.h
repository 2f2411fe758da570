#pragma once

#include <QPalette>
#include <QProxyStyle>

class QApplication;

namespace velkaro::toolkit::qt {

// The program draws with its own style and colours whatever the desktop's theme: the forms were
// designed for the light Windows colours, and a dark theme would hide their frame captions and
// option marks. Fusion draws the controls; this style changes what a Windows form shows
// differently: a dotted focus rectangle on every kind of control and etched disabled text.
class ProgramStyle : public QProxyStyle {
  public:
    ProgramStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole) const override;
};

// The classic light Windows colours, with grey text for disabled controls.
QPalette programPalette();

// Call before the QApplication exists: the desktop's fonts and colours are not taken.
void prepareProgramLook();
// The program's style, colours and the forms' font for every window and message box. Call once
// the QApplication exists and before any window does.
void applyProgramLook(QApplication& application);

// A dotted focus rectangle, black on a light background and white on a dark one, as Windows
// marks the control that has the focus.
void paintFocusRectangle(QPainter& painter, const QRect& rect, const QColor& background);

}  // namespace velkaro::toolkit::qt
