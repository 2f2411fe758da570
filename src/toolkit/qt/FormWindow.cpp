#include "toolkit/qt/FormWindow.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>

#include "toolkit/qt/ProgramLook.h"
#include "toolkit/qt/ViewLook.h"
#include "toolkit/qt/WindowPlacement.h"

namespace velkaro::toolkit::qt {

FormWindow::FormWindow(Form& form, UserInput& input)
    : QWidget(nullptr), form_(&form), input_(input) {
    setObjectName(QString::fromStdString(form.name()));
    // A form keeps its designed size: its title bar offers no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::NoFocus);
    // The program's own colours, also where something changed the application's meanwhile.
    setPalette(programPalette());
    setAutoFillBackground(true);
    installEventFilter(this);
    for (const auto& control : form.controls()) {
        ensureView(*control);
    }
    stackControls();
    applyForm();
}

FormWindow::~FormWindow() {
    detach();
}

ControlView* FormWindow::ensureView(Control& control) {
    if (const auto it = views_.find(&control); it != views_.end()) {
        return it->second;
    }
    // A frame's controls are placed inside the frame's widget, so the frame comes first.
    QWidget* parent = this;
    if (Control* container = control.container()) {
        parent = ensureView(*container)->widget();
    }
    ControlView* view = makeControlView(control, parent, input_);
    view->widget()->installEventFilter(this);
    views_[&control] = view;
    ordered_.push_back(view);
    return view;
}

// Pictures lie at the bottom, then the lines, then the labels, and the other controls above
// them in the order the form lays them out, as the drawn controls of a Windows form lie under
// its windowed ones.
void FormWindow::stackControls() {
    auto layer = [](ControlKind kind) {
        switch (kind) {
            case ControlKind::Picture:
                return 0;
            case ControlKind::Line:
                return 1;
            case ControlKind::Label:
                return 2;
            default:
                return 3;
        }
    };
    for (int level = 0; level <= 3; ++level) {
        for (ControlView* view : ordered_) {
            if (layer(view->control()->kind()) == level) {
                view->widget()->raise();
            }
        }
    }
}

ControlView* FormWindow::view(const Control& control) const {
    if (form_ == nullptr) {
        return nullptr;
    }
    const auto it = views_.find(&control);
    return it == views_.end() ? nullptr : it->second;
}

void FormWindow::applyForm() {
    if (form_ == nullptr) {
        return;
    }
    setWindowTitle(titleBarText(form_->Caption()));
    setAccessibleName(accessibleWindowName(*form_));
    setFixedSize(pixels(form_->Width()), pixels(form_->Height()));
}

void FormWindow::detach() {
    form_ = nullptr;
    for (ControlView* view : ordered_) {
        view->detach();
    }
    views_.clear();
}

void FormWindow::closeByProgram() {
    closingByProgram_ = true;
    close();
}

void FormWindow::showPlaced(const FormWindow* opener) {
    if (!isVisible()) {
        if (!placed_) {
            const bool overOpener = opener != nullptr && opener->placed();
            placeCentred(*this, overOpener ? opener->lastFrame() : QRect(),
                         overOpener ? opener->lastFrameMargins() : frameMarginsLike(nullptr));
            placed_ = true;
        } else if (keptFrame_.isValid()) {
            // The frame goes back where it was, pulled onto the screen; the client area is
            // placed, as its own offset within the frame is known and the frame is not yet.
            const QPoint frame = keptOnScreen(keptFrame_.topLeft(), keptFrame_.size(),
                                              availableScreenArea(keptFrame_));
            setGeometry(QRect(frame + (keptClient_.topLeft() - keptFrame_.topLeft()), size()));
        }
    }
    show();
}

QRect FormWindow::lastFrame() const {
    return isVisible() || !keptFrame_.isValid() ? frameGeometry() : keptFrame_;
}

QSize FormWindow::lastFrameMargins() const {
    // The window manager frames every window alike, so another shown window tells as well.
    const QSize margins = isVisible() || !keptFrame_.isValid()
                              ? frameGeometry().size() - size()
                              : keptFrame_.size() - keptClient_.size();
    return margins != QSize(0, 0) ? margins : frameMarginsLike(nullptr);
}

void FormWindow::hidePlaced() {
    if (isVisible()) {
        keptFrame_ = frameGeometry();
        keptClient_ = geometry();
    }
    hide();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (closingByProgram_ || form_ == nullptr) {
        event->accept();
        return;
    }
    // The close box unloads the form through the model; the window goes when the model says so.
    event->ignore();
    input_.closeRequested(*form_);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab) {
            if (form_ != nullptr) {
                input_.tabbed();
            }
            return true;
        }
        if (key == Qt::Key_Backtab) {
            return true;  // the toolkit's tab order runs forward only
        }
        // Arrow keys would move Qt's focus between option buttons behind the model's back.
        const bool arrow =
            key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
        if (arrow && (qobject_cast<QAbstractButton*>(watched) != nullptr)) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velkaro::toolkit::qt
