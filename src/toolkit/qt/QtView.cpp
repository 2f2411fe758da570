#include "toolkit/qt/QtView.h"

#include <exception>
#include <iostream>

#include <QApplication>
#include <QThread>

namespace velkaro::toolkit::qt {

namespace {

// Raises a counter while a scope runs.
class Raised {
  public:
    explicit Raised(int& counter) : counter_(counter) { ++counter_; }
    ~Raised() { --counter_; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

  private:
    int& counter_;
};

// Names the window of the action being run for as long as it runs, however the action ends.
class ActingWindow {
  public:
    ActingWindow(QPointer<FormWindow>& slot, FormWindow* window) : slot_(slot) { slot_ = window; }
    ~ActingWindow() { slot_ = nullptr; }
    ActingWindow(const ActingWindow&) = delete;
    ActingWindow& operator=(const ActingWindow&) = delete;

  private:
    QPointer<FormWindow>& slot_;
};

// Raises and activates a window; the offscreen platform has no stacking to change.
void bringForward(QWidget* window) {
    if (QGuiApplication::platformName() != "offscreen") {
        window->raise();
    }
    window->activateWindow();
}

}  // namespace

QtView::QtView(Application& app, UserActions& user) : app_(app), user_(user) {
    app_.addObserver(this);
    // Forms loaded before the view came: their windows now.
    for (Form* form : app_.loadedForms()) {
        createWindow(*form);
    }
    syncFocus();
}

QtView::~QtView() {
    app_.removeObserver(this);
    for (auto& [form, window] : windows_) {
        window->detach();
        delete window;
    }
    for (const QPointer<FormWindow>& window : dropped_) {
        delete window.data();
    }
}

FormWindow* QtView::window(std::string_view formName) const {
    const Form* form = app_.loadedForm(formName);
    if (form == nullptr) {
        return nullptr;
    }
    const auto it = windows_.find(form);
    return it == windows_.end() ? nullptr : it->second;
}

ControlView* QtView::viewOf(const Control& control) const {
    const auto it = windows_.find(&control.form());
    return it == windows_.end() ? nullptr : it->second->view(control);
}

QWidget* QtView::widget(const Control& control) const {
    ControlView* view = viewOf(control);
    return view == nullptr ? nullptr : view->widget();
}

FormWindow* QtView::createWindow(Form& form) {
    if (const auto it = windows_.find(&form); it != windows_.end()) {
        return it->second;
    }
    Raised mirroring(mirroring_);
    auto* window = new FormWindow(form, *this);
    windows_[&form] = window;
    if (form.shown()) {
        window->showPlaced(nullptr);
    }
    return window;
}

void QtView::dropWindow(const Form& form) {
    const auto it = windows_.find(&form);
    if (it == windows_.end()) {
        return;
    }
    FormWindow* window = it->second;
    windows_.erase(it);
    window->detach();
    window->hide();
    // The window may be the sender of the event that unloaded its form: Qt deletes it later.
    window->deleteLater();
    dropped_.emplace_back(window);
}

void QtView::settle() {
    syncFocus();
    endIfNoWindowShown();
}

QWidget* QtView::messageOwner() const {
    if (actingWindow_ != nullptr && actingWindow_->isVisible()) {
        return actingWindow_.data();
    }
    auto* active = dynamic_cast<FormWindow*>(QApplication::activeWindow());
    return active != nullptr && active->isVisible() ? active : nullptr;
}

void QtView::syncFocus() {
    Control* focus = app_.focus();
    if (focus == nullptr) {
        return;
    }
    ControlView* view = viewOf(*focus);
    if (view == nullptr) {
        return;
    }
    Raised mirroring(mirroring_);
    QWidget* target = view->widget();
    QWidget* top = target->window();
    if (top->isVisible() && !top->isActiveWindow()) {
        bringForward(top);
    }
    if (top->focusWidget() != target || !target->hasFocus()) {
        target->setFocus(Qt::OtherFocusReason);
    }
    // Qt draws the focus of a button, an option or a check box only after a focus move by the
    // keyboard. Here every focus move is the model's, so the window always shows where it is.
    if (!top->testAttribute(Qt::WA_KeyboardFocusChange)) {
        top->setAttribute(Qt::WA_KeyboardFocusChange);
        target->update();
    }
}

void QtView::endIfNoWindowShown() {
    if (!endWhenNoWindowShown_ || app_.ended()) {
        return;
    }
    for (const Form* form : app_.loadedForms()) {
        if (form->shown()) {
            return;
        }
    }
    app_.runEvent([this] { app_.End(); });
}

// --- the model's changes ------------------------------------------------------------------

void QtView::formLoaded(Form& form) {
    createWindow(form);
}

void QtView::formUnloading(Form& form) {
    dropWindow(form);
}

void QtView::formShown(Form& form) {
    FormWindow* window = createWindow(form);
    Raised mirroring(mirroring_);
    window->showPlaced(openerWindow(*window));
    bringForward(window);
}

// A form opened by the person's action opens over the window the action was done in; one
// opened otherwise over the window that is active.
const FormWindow* QtView::openerWindow(const FormWindow& shown) const {
    const QWidget* candidates[] = {actingWindow_.data(), QApplication::activeWindow()};
    for (const QWidget* candidate : candidates) {
        const auto* window = dynamic_cast<const FormWindow*>(candidate);
        if (window != nullptr && window != &shown && window->placed()) {
            return window;
        }
    }
    return nullptr;
}

void QtView::formHidden(Form& form) {
    if (const auto it = windows_.find(&form); it != windows_.end()) {
        it->second->hidePlaced();
    }
}

void QtView::formChanged(Form& form) {
    if (const auto it = windows_.find(&form); it != windows_.end()) {
        it->second->applyForm();
    }
}

void QtView::controlChanged(Control& control, Property property) {
    if (ControlView* view = viewOf(control)) {
        Raised mirroring(mirroring_);
        view->apply(property);
    }
}

void QtView::focusChanged(Control* control) {
    if (control != nullptr) {
        syncFocus();
    }
}

void QtView::programEnded() {
    while (!windows_.empty()) {
        dropWindow(*windows_.begin()->first);
    }
    // Leave the event loop when one runs; a program that ends during start-up never enters it.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::quit();
    }
}

// --- the person's input -------------------------------------------------------------------

template <class Action>
void QtView::act(Form* from, Control* target, Action&& action) {
    // Input that arrives while the model is busy (a message box's own event loop) or while
    // the view mirrors a change is not the person's: it is dropped.
    if (acting_ > 0 || mirroring_ > 0 || app_.ended()) {
        return;
    }
    ControlView* view = target == nullptr ? nullptr : viewOf(*target);
    const QPointer<QWidget> targetWidget = view == nullptr ? nullptr : view->widget();
    const auto fromWindow = windows_.find(from);
    {
        Raised acting(acting_);
        ActingWindow naming(actingWindow_,
                            fromWindow == windows_.end() ? nullptr : fromWindow->second);
        try {
            action();
        } catch (const ActionRefused&) {
            // A control that became unusable before Qt delivered the input: nothing happens.
        } catch (const std::exception& failure) {
            // A failure no handler took: the program must not run on after it.
            std::cerr << "velkaro: " << failure.what() << '\n';
            app_.endOnUncaughtFailure(failure);
        }
    }
    if (app_.ended()) {
        return;
    }
    showModelState(view, targetWidget);
    syncFocus();
    endIfNoWindowShown();
}

// The widget may show what the model refused (a typed text, a mark): show the model's.
void QtView::showModelState(ControlView* view, const QPointer<QWidget>& widget) {
    if (view != nullptr && !widget.isNull() && view->control() != nullptr) {
        Raised mirroring(mirroring_);
        view->applyAll();
    }
}

void QtView::clicked(Control& control) {
    act(&control.form(), &control, [&] { user_.click(control); });
}

void QtView::edited(Control& textBox, const std::string& text) {
    act(&textBox.form(), &textBox, [&] { user_.edit(textBox, text); });
}

void QtView::focused(Control& control) {
    act(&control.form(), &control, [&] {
        if (control.takesFocus()) {
            user_.focus(control);
        }
    });
}

void QtView::tabbed(Form& from, bool backwards) {
    act(&from, app_.focus(), [&] { user_.tabIn(from, backwards); });
}

void QtView::keyPressed(Form& from, Key key) {
    act(&from, app_.focus(), [&] { user_.keyIn(from, key); });
}

void QtView::characterPressed(Form& from, char character) {
    act(&from, app_.focus(), [&] { user_.characterIn(from, character); });
}

void QtView::selected(Control& list, int index) {
    act(&list.form(), &list, [&] { user_.select(list, index); });
}

void QtView::opened(Control& folderList, int index) {
    // Qt delivered the double click's first press as a click already.
    act(&folderList.form(), &folderList, [&] { user_.open(folderList, index, false); });
}

void QtView::driveChosen(Control& driveList, const std::string& drive) {
    act(&driveList.form(), &driveList, [&] { user_.chooseDrive(driveList, drive); });
}

void QtView::closeRequested(Form& form) {
    act(&form, nullptr, [&] { user_.close(form); });
}

}  // namespace velkaro::toolkit::qt
