#include "toolkit/qt/FormWindow.h"

#include <optional>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "toolkit/qt/BasicViews.h"
#include "toolkit/qt/BorderViews.h"
#include "toolkit/qt/ListViews.h"
#include "toolkit/qt/ProgramLook.h"
#include "toolkit/qt/ViewLook.h"
#include "toolkit/qt/WindowPlacement.h"

namespace velkaro::toolkit::qt {

namespace {

// The widget for a control of any kind, as a child of parent (the window or the frame that
// contains it).
ControlView* makeControlView(Control& control, QWidget* parent, UserInput& input) {
    ControlView* view = nullptr;
    switch (control.kind()) {
        case ControlKind::TextBox:
            view = makeTextBoxView(control, parent, input);
            break;
        case ControlKind::Label:
            view = makeLabelView(control, parent, input);
            break;
        case ControlKind::CommandButton:
            view = makeCommandButtonView(control, parent, input);
            break;
        case ControlKind::OptionButton:
            view = makeOptionButtonView(control, parent, input);
            break;
        case ControlKind::CheckBox:
            view = makeCheckBoxView(control, parent, input);
            break;
        case ControlKind::Frame:
            view = makeFrameView(control, parent, input);
            break;
        case ControlKind::Line:
            view = makeLineView(control, parent, input);
            break;
        case ControlKind::Picture:
            view = makePictureView(control, parent, input);
            break;
        case ControlKind::ListBox:
        case ControlKind::FileList:
            view = makeListView(control, parent, input);
            break;
        case ControlKind::FolderList:
            view = makeFolderListView(control, parent, input);
            break;
        case ControlKind::DriveList:
            view = makeDriveListView(control, parent, input);
            break;
    }
    view->widget()->setObjectName(QString::fromStdString(control.name()));
    view->applyAll();
    return view;
}

}  // namespace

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

namespace {

std::optional<Key> modelKey(int qtKey) {
    static constexpr std::pair<int, Key> keys[] = {
        {Qt::Key_Up, Key::Up},         {Qt::Key_Down, Key::Down},
        {Qt::Key_Left, Key::Left},     {Qt::Key_Right, Key::Right},
        {Qt::Key_Home, Key::Home},     {Qt::Key_End, Key::End},
        {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown},
        {Qt::Key_Space, Key::Space},   {Qt::Key_Return, Key::Enter},
        {Qt::Key_Enter, Key::Enter},   {Qt::Key_Escape, Key::Escape},
    };
    for (const auto& [qt, key] : keys) {
        if (qt == qtKey) {
            return key;
        }
    }
    return std::nullopt;
}

// Ctrl, Alt or the Meta key held: the key is a command, not a plain key.
bool commandHeld(const QKeyEvent& press) {
    return press.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// A plain letter or digit, without Ctrl or Alt, as the Windows-1252 character the model's
// texts are made of ("É" too); 0 for any other key and for a letter Windows-1252 lacks.
char plainCharacter(const QKeyEvent& press) {
    if (commandHeld(press)) {
        return 0;
    }
    const QString text = press.text();
    if (text.size() != 1 || !text[0].isLetterOrNumber()) {
        return 0;
    }
    // A letter Windows-1252 cannot hold comes back as "?", which is no letter.
    const std::string character = modelText(text);
    return character.size() == 1 && character[0] != '?' ? character[0] : 0;
}

}  // namespace

// Every key goes to the model, which decides what it does on the focused control; Qt's own
// handling (its focus chain, its option groups, its list selection) never runs. A text box
// keeps the keys that edit its text or move its caret, and its edits reach the model.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || form_ == nullptr) {
        return QWidget::eventFilter(watched, event);
    }
    const auto& press = *static_cast<QKeyEvent*>(event);
    const int key = press.key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        const bool backwards =
            key == Qt::Key_Backtab || press.modifiers().testFlag(Qt::ShiftModifier);
        input_.tabbed(*form_, backwards);
        return true;
    }
    // A key a text box passes over comes back here through its parents: not the control's own.
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr) {
        return qobject_cast<QLineEdit*>(watched) == nullptr;
    }
    const auto modelled = commandHeld(press) ? std::nullopt : modelKey(key);
    const char character = plainCharacter(press);
    if (modelled) {
        // Holding Space or Enter presses a button once; held arrows go on moving.
        const bool presses = *modelled == Key::Space || *modelled == Key::Enter;
        if (!(presses && press.isAutoRepeat())) {
            input_.keyPressed(*form_, *modelled);
        }
        return true;
    }
    if (character != 0) {
        input_.characterPressed(*form_, character);
        return true;
    }
    // The drive list opens its drop-down (Alt+Down, F4), whose choice reaches the model as a
    // click does. Any other key is dropped: Qt would move a list's selection behind the model.
    return qobject_cast<QComboBox*>(watched) == nullptr;
}

}  // namespace velkaro::toolkit::qt
