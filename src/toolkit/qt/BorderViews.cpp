#include "toolkit/qt/BorderViews.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QStyle>

#include "toolkit/qt/PixelLines.h"
#include "toolkit/qt/ViewLook.h"

namespace velkaro::toolkit::qt {

namespace {

// --- frame --------------------------------------------------------------------------------

// Drawn as Windows draws a frame: an etched line round it whose top runs through the middle
// of the caption, which stands in a gap of the line near the left. The frame paints its own
// colour only inside the line, so a picture beneath it still shows round the caption; a frame
// without a caption has its line along its top edge, clear of the controls near its top.
class FrameView : public QGroupBox, public ControlView {
  public:
    FrameView(Control& control, QWidget* parent, UserInput& input)
        : QGroupBox(parent),
          ControlView(control, input),
          bordered_(control.styleHint() != "noframe") {
        prepareWidget(this, control);
    }
    QWidget* widget() override { return this; }

  protected:
    void applyOwn(Property property) override {
        if (property == Property::Caption) {
            caption_ = captionLines(control_->Caption());
            setTitle(literalCaption(control_->Caption()));
            update();
        } else if (property == Property::BackColor && control_->BackColor() != ButtonFace) {
            setColour(this, QPalette::Window, control_->BackColor());
        }
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics metrics(font());
        constexpr int indent = 8;
        constexpr int gap = 2;
        const QRect text(indent, 0, metrics.horizontalAdvance(caption_) + 2 * gap,
                         metrics.height());
        if (bordered_) {
            paintBorder(p, caption_.isEmpty() ? 0 : metrics.height() / 2, text);
        } else {
            p.fillRect(rect(), palette().color(QPalette::Window));
        }
        if (!caption_.isEmpty()) {
            style()->drawItemText(&p, text, Qt::AlignCenter, palette(), isEnabled(), caption_,
                                  QPalette::WindowText);
        }
    }

  private:
    // The dark line with the light one a line's width below and right of it, on whole device
    // pixels, and the frame's colour within.
    void paintBorder(QPainter& p, int lineY, const QRect& text) {
        const int t = lineThickness(p);
        const int right = width() - 2;
        const int bottom = height() - 2;
        const QRect top = deviceLine(p, {0, lineY}, {right, lineY}, t);
        const QRect sides[] = {
            deviceLine(p, {0, lineY}, {0, bottom}, t),
            deviceLine(p, {right, lineY}, {right, bottom}, t),
            deviceLine(p, {0, bottom}, {right, bottom}, t),
        };
        fillDevicePixels(p, QRect(top.topLeft(), sides[2].bottomRight() + QPoint(t, t)),
                         palette().color(QPalette::Window));
        // The top line leaves a gap for the caption.
        QRect before = top;
        QRect after;
        if (!caption_.isEmpty()) {
            const QRect gap = deviceLine(p, {text.left(), lineY}, {text.right(), lineY}, t);
            before.setRight(gap.left() - 1);
            after = QRect(QPoint(gap.right() + 1, top.top()), top.bottomRight());
        }
        const QPoint etch(t, t);
        for (const auto& [colour, shift] : {std::pair{palette().color(QPalette::Dark), QPoint()},
                                            std::pair{palette().color(QPalette::Light), etch}}) {
            for (const QRect& line : {before, after, sides[0], sides[1], sides[2]}) {
                fillDevicePixels(p, line.translated(shift), colour);
            }
        }
    }

    bool bordered_;
    QString caption_;
};

// --- line ---------------------------------------------------------------------------------

// A line runs from (left, top) to (left + width, top + height) of its container. The widget
// covers the logical pixels between the two ends with one more on every side, so that the
// device pixels the line takes at any scale lie well inside it.
class LineView : public QWidget, public ControlView {
  public:
    LineView(Control& control, QWidget* parent, UserInput& input)
        : QWidget(parent), ControlView(control, input) {
        prepareWidget(this, control);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QWidget* widget() override { return this; }

  protected:
    void applyOwn(Property property) override {
        if (property == Property::ForeColor) {
            update();
        }
    }
    void place(const Geometry& geometry) override {
        from_ = QPoint(pixels(geometry.left), pixels(geometry.top));
        to_ =
            QPoint(pixels(geometry.left + geometry.width), pixels(geometry.top + geometry.height));
        setGeometry(QRect(from_, to_).normalized().adjusted(-1, -1, 2, 2));
        update();
    }
    void paintEvent(QPaintEvent*) override {
        if (control_ == nullptr) {
            return;
        }
        QPainter painter(this);
        const QPoint origin = geometry().topLeft();
        drawPixelLine(painter, from_ - origin, to_ - origin, viewColour(control_->ForeColor()));
    }

  private:
    QPoint from_;
    QPoint to_;
};

}  // namespace

ControlView* makeFrameView(Control& control, QWidget* parent, UserInput& input) {
    return new FrameView(control, parent, input);
}

ControlView* makeLineView(Control& control, QWidget* parent, UserInput& input) {
    return new LineView(control, parent, input);
}

}  // namespace velkaro::toolkit::qt
