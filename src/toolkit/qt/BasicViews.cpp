#include "toolkit/qt/BasicViews.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "toolkit/qt/Drawings.h"
#include "toolkit/qt/PixelLines.h"
#include "toolkit/qt/ProgramLook.h"
#include "toolkit/qt/ViewLook.h"

namespace velkaro::toolkit::qt {

namespace {

Qt::Alignment horizontal(Alignment alignment) {
    switch (alignment) {
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::Right:
            return Qt::AlignRight;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

// --- text box -----------------------------------------------------------------------------

class TextBoxView : public QLineEdit, public ControlView {
  public:
    TextBoxView(Control& control, QWidget* parent, UserInput& input)
        : QLineEdit(parent), ControlView(control, input) {
        prepareWidget(this, control);
        setAlignment(horizontal(control.alignment()) | Qt::AlignVCenter);
        connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (control_ != nullptr) {
                input_.edited(*control_, modelText(text));
            }
        });
    }
    QWidget* widget() override { return this; }

  protected:
    void applyOwn(Property property) override {
        switch (property) {
            case Property::Text: {
                const QString text = viewText(control_->Text());
                if (this->text() != text) {
                    setText(text);
                }
                break;
            }
            case Property::Locked:
                setReadOnly(control_->Locked());
                break;
            case Property::MaxLength:
                setMaxLength(control_->MaxLength() > 0 ? control_->MaxLength() : 32767);
                break;
            case Property::BackColor:
                setColour(this, QPalette::Base, control_->BackColor());
                break;
            case Property::ForeColor:
                setColour(this, QPalette::Text, control_->ForeColor());
                break;
            default:
                break;
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (control_ != nullptr && !hasFocus()) {
            input_.focused(*control_);
        }
        QLineEdit::mousePressEvent(event);
    }
};

// --- label --------------------------------------------------------------------------------

class LabelView : public QLabel, public ControlView {
  public:
    LabelView(Control& control, QWidget* parent, UserInput& input)
        : QLabel(parent), ControlView(control, input) {
        prepareWidget(this, control);
        setTextFormat(Qt::PlainText);
        // A label of fixed size wraps its caption at blanks to its width.
        setWordWrap(true);
        setAlignment(horizontal(control.alignment()) | Qt::AlignTop);
    }
    QWidget* widget() override { return this; }

  protected:
    void applyOwn(Property property) override {
        switch (property) {
            case Property::Caption: {
                const QString caption = captionLines(control_->Caption());
                setText(control_->wordWrap() ? designedLines(caption) : caption);
                break;
            }
            case Property::BackColor:
                // A label of the form's own colour lets a picture beneath it show through.
                setAutoFillBackground(control_->BackColor() != ButtonFace);
                setColour(this, QPalette::Window, control_->BackColor());
                break;
            case Property::ForeColor:
                setColour(this, QPalette::WindowText, control_->ForeColor());
                break;
            default:
                break;
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (control_ != nullptr && event->button() == Qt::LeftButton &&
            rect().contains(event->pos())) {
            input_.clicked(*control_);
        }
    }
};

// --- buttons ------------------------------------------------------------------------------

// The caption as the button shows it: broken over lines where it does not fit.
QString fittedCaption(const Control& control, const QFont& font, int room) {
    QString shown = captionLines(control.Caption());
    if (control.wordWrap()) {
        shown = designedLines(shown);
    }
    const QFontMetrics metrics(font);
    if (metrics.boundingRect(QRect(0, 0, 10000, 10000), 0, shown).width() > room) {
        shown = wrappedCaption(shown, metrics, room);
    }
    shown.replace("&", "&&");
    return shown;
}

class CommandButtonView : public QPushButton, public ControlView {
  public:
    CommandButtonView(Control& control, QWidget* parent, UserInput& input)
        : QPushButton(parent),
          ControlView(control, input),
          square_(control.styleHint() == "square") {
        prepareWidget(this, control);
        // No button is a dialog's default: Enter presses only the button that has the focus, as
        // the model's keys say.
        setAutoDefault(false);
        connect(this, &QPushButton::clicked, this, [this] {
            if (control_ != nullptr) {
                input_.clicked(*control_);
            }
        });
    }
    QWidget* widget() override { return this; }

  protected:
    void applyOwn(Property property) override {
        switch (property) {
            case Property::Caption:
                showCaption();
                break;
            case Property::BackColor:
                if (control_->BackColor() != ButtonFace) {
                    setColour(this, QPalette::Button, control_->BackColor());
                }
                break;
            default:
                break;
        }
    }
    void place(const Geometry& geometry) override {
        ControlView::place(geometry);
        showCaption();
    }

    void paintEvent(QPaintEvent* event) override {
        if (square_) {
            paintSquare();
        } else {
            QPushButton::paintEvent(event);
        }
    }

  private:
    void showCaption() { setText(fittedCaption(*control_, font(), width() - 8)); }
    // The small captionless launch buttons: a Windows bevel, sunken while pressed, flat and
    // faded while disabled, with the dotted focus rectangle inside.
    void paintSquare() {
        QPainter p(this);
        const QPalette& colours = palette();
        const QRect inside = insideDevicePixels(p, rect());
        const int t = lineThickness(p);
        fillDevicePixels(p, inside, colours.color(QPalette::Button));
        if (!isEnabled()) {
            const QColor faded = colours.color(QPalette::Midlight);
            fillDeviceRing(p, inside, t, faded, faded);
            return;
        }
        const bool down = isDown();
        fillDeviceRing(p, inside, t, colours.color(down ? QPalette::Shadow : QPalette::Light),
                       colours.color(down ? QPalette::Light : QPalette::Shadow));
        fillDeviceRing(p, inside.adjusted(t, t, -t, -t), t,
                       colours.color(down ? QPalette::Dark : QPalette::Midlight),
                       colours.color(down ? QPalette::Midlight : QPalette::Dark));
        if (hasFocus()) {
            paintFocusRectangle(p, rect().adjusted(3, 3, -3, -3), colours.color(QPalette::Button));
        }
    }

    bool square_;
};

// Option buttons and check boxes take their state from the model alone: a click is handed on
// as the toolkit's click, and the model's Value change sets the mark.
template <class Base>
class MarkButtonView : public Base, public ControlView {
  public:
    MarkButtonView(Control& control, QWidget* parent, UserInput& input)
        : Base(parent), ControlView(control, input) {
        prepareWidget(this, control);
        Base::setAutoExclusive(false);
        QObject::connect(this, &Base::clicked, this, [this] {
            if (control_ != nullptr) {
                input_.clicked(*control_);
            }
        });
    }
    QWidget* widget() override { return this; }

  protected:
    void nextCheckState() override {}
    void applyOwn(Property property) override {
        switch (property) {
            case Property::Caption:
                showCaption();
                break;
            case Property::Value:
                Base::setChecked(control_->Value());
                break;
            case Property::ForeColor:
                setColour(this, QPalette::WindowText, control_->ForeColor());
                break;
            default:
                break;
        }
    }
    void place(const Geometry& geometry) override {
        ControlView::place(geometry);
        showCaption();
    }

  private:
    void showCaption() {
        constexpr int markRoom = 22;  // the mark and the gap before the caption
        Base::setText(fittedCaption(*control_, Base::font(), Base::width() - markRoom));
    }
};

// --- picture ------------------------------------------------------------------------------

class PictureView : public QWidget, public ControlView {
  public:
    PictureView(Control& control, QWidget* parent, UserInput& input)
        : QWidget(parent), ControlView(control, input) {
        prepareWidget(this, control);
    }
    QWidget* widget() override { return this; }

  protected:
    void applyOwn(Property property) override {
        if (property == Property::Caption) {
            update();
        }
    }
    void paintEvent(QPaintEvent*) override {
        if (control_ == nullptr) {
            return;
        }
        QPainter painter(this);
        paintDrawing(painter, rect(), drawingName(*control_));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (control_ != nullptr && event->button() == Qt::LeftButton &&
            rect().contains(event->pos())) {
            input_.clicked(*control_);
        }
    }
};

}  // namespace

ControlView* makeTextBoxView(Control& control, QWidget* parent, UserInput& input) {
    return new TextBoxView(control, parent, input);
}

ControlView* makeLabelView(Control& control, QWidget* parent, UserInput& input) {
    return new LabelView(control, parent, input);
}

ControlView* makeCommandButtonView(Control& control, QWidget* parent, UserInput& input) {
    return new CommandButtonView(control, parent, input);
}

ControlView* makeOptionButtonView(Control& control, QWidget* parent, UserInput& input) {
    return new MarkButtonView<QRadioButton>(control, parent, input);
}

ControlView* makeCheckBoxView(Control& control, QWidget* parent, UserInput& input) {
    return new MarkButtonView<QCheckBox>(control, parent, input);
}

ControlView* makePictureView(Control& control, QWidget* parent, UserInput& input) {
    return new PictureView(control, parent, input);
}

}  // namespace velkaro::toolkit::qt
