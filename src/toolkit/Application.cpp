#include "toolkit/Application.h"

#include <algorithm>
#include <stdexcept>

#include "common/VbError.h"

namespace velkaro::toolkit {

std::string MessageBoxRecord::prompt() const {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    return text;
}

namespace {

std::vector<std::string> splitLines(std::string_view prompt) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = prompt.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(prompt.substr(start));
            return lines;
        }
        lines.emplace_back(prompt.substr(start, end - start));
        start = end + 2;
    }
}

// Keeps a counter raised while a scope runs, also when it is left by an exception.
class DepthGuard {
  public:
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

  private:
    int& depth_;
};

}  // namespace

Application::Application(MessagePresenter& presenter, const FileBrowser& browser, std::string title)
    : presenter_(&presenter), browser_(browser), title_(std::move(title)) {}

Application::~Application() {
    observers_.clear();
    focus_ = nullptr;
}

void Application::registerForm(std::string name, FormFactory factory) {
    forms_[std::move(name)] = Registration{std::move(factory), nullptr};
}

bool Application::isRegistered(std::string_view name) const {
    return registration(name) != nullptr;
}

std::vector<std::string> Application::formNames() const {
    std::vector<std::string> names;
    for (const auto& [name, reg] : forms_) {
        names.push_back(name);
    }
    return names;
}

Application::Registration* Application::registration(std::string_view name) {
    const auto it = forms_.find(name);
    return it == forms_.end() ? nullptr : &it->second;
}

const Application::Registration* Application::registration(std::string_view name) const {
    const auto it = forms_.find(name);
    return it == forms_.end() ? nullptr : &it->second;
}

Form& Application::form(std::string_view name) {
    Registration* reg = registration(name);
    if (reg == nullptr) {
        throw std::out_of_range("no form named " + std::string(name));
    }
    if (ended_) {
        throw ProgramEnded{};
    }
    if (!reg->instance) {
        reg->instance = reg->factory(*this);
        Form& loaded = *reg->instance;
        for (auto* observer : observers_) {
            observer->formLoaded(loaded);
        }
        loaded.Form_Load();
        // The load handler may have unloaded the form again; a later reference loads it anew.
        if (!reg->instance) {
            return loaded;
        }
    }
    return *reg->instance;
}

bool Application::isLoaded(std::string_view name) const {
    return loadedForm(name) != nullptr;
}

Form* Application::loadedForm(std::string_view name) const {
    const Registration* reg = registration(name);
    return reg == nullptr ? nullptr : reg->instance.get();
}

bool Application::isShown(std::string_view name) const {
    const Form* form = loadedForm(name);
    return form != nullptr && form->shown_;
}

std::vector<Form*> Application::loadedForms() const {
    std::vector<Form*> forms;
    for (const auto& [name, reg] : forms_) {
        if (reg.instance) {
            forms.push_back(reg.instance.get());
        }
    }
    return forms;
}

void Application::show(std::string_view name) {
    Form& shownForm = form(name);
    if (!isLoaded(name)) {
        return;
    }
    shownForm.hideRequestedDuringLoad_ = false;
    // The form becomes the active one and takes the focus: a form opening for the first time
    // on the first control of its tab order, a form shown again or brought forward on the
    // control it last had, since hiding it kept all its state.
    shownForm.shown_ = true;
    bringToFront(shownForm);
    for (auto* observer : observers_) {
        observer->formShown(shownForm);
    }
    if (focus_ == nullptr || &focus_->form() != &shownForm) {
        if (Control* target = focusTargetIn(shownForm)) {
            setFocus(*target);
        }
    }
    if (loadedForm(name) == &shownForm) {
        shownForm.Form_Activate();
    }
}

void Application::hide(std::string_view name) {
    Form* form = loadedForm(name);
    if (form == nullptr) {
        // Hiding an unloaded form loads it, as referring to it does.
        form = &this->form(name);
    }
    form->hideRequestedDuringLoad_ = true;
    if (!form->shown_) {
        return;
    }
    takeOffScreen(*form, [&] {
        for (auto* observer : observers_) {
            observer->formHidden(*form);
        }
    });
}

// The form goes off the screen: it is no longer active, and the focus it held is dropped while
// the form goes (gone tells the observers), then given back on the form that is active then.
void Application::takeOffScreen(Form& form, const std::function<void()>& gone) {
    form.shown_ = false;
    activeOrder_.erase(std::remove(activeOrder_.begin(), activeOrder_.end(), &form),
                       activeOrder_.end());
    const bool hadFocus = focus_ != nullptr && &focus_->form() == &form;
    if (hadFocus) {
        focus_ = nullptr;
        for (auto* observer : observers_) {
            observer->focusChanged(nullptr);
        }
    }
    gone();
    if (hadFocus) {
        restoreFocus();
    }
}

// The form holding the focus went away: the focus returns to where it was on the form that is
// now active, as a window that comes to the front takes back its own focus. Nothing is left, so
// no leave handler runs.
void Application::restoreFocus() {
    Form* active = activeForm();
    Control* target = active == nullptr ? nullptr : focusTargetIn(*active);
    if (target == nullptr || focus_ != nullptr) {
        return;
    }
    focus_ = target;
    active->lastFocused_ = target;
    for (auto* observer : observers_) {
        observer->focusChanged(focus_);
    }
}

Form* Application::activeForm() const {
    for (auto it = activeOrder_.rbegin(); it != activeOrder_.rend(); ++it) {
        if ((*it)->shown_) {
            return *it;
        }
    }
    return nullptr;
}

Control* Application::focusTargetIn(const Form& form) const {
    if (form.lastFocused_ != nullptr && form.lastFocused_->canTakeFocus()) {
        return form.lastFocused_;
    }
    return firstInTabOrder(form);
}

Control* Application::firstInTabOrder(const Form& form) {
    for (Control* control : form.tabOrder()) {
        if (control->canTakeFocus() && control->isGroupEntry()) {
            return control;
        }
    }
    return nullptr;
}

void Application::bringToFront(Form& form) {
    activeOrder_.erase(std::remove(activeOrder_.begin(), activeOrder_.end(), &form),
                       activeOrder_.end());
    activeOrder_.push_back(&form);
}

void Application::unload(std::string_view name) {
    Registration* reg = registration(name);
    if (reg == nullptr || !reg->instance) {
        return;
    }
    Form& form = *reg->instance;
    form.Form_Unload();
    if (!reg->instance || reg->instance.get() != &form) {
        return;  // the unload handler has already discarded it
    }
    takeOffScreen(form, [&] {
        for (auto* observer : observers_) {
            observer->formUnloading(form);
        }
        // The form's own code may still be running (a form that unloads itself), so the
        // instance is kept until the event that unloaded it is over.
        discarded_.push_back(std::move(reg->instance));
    });
    if (eventDepth_ == 0) {
        collectGarbage();
    }
}

void Application::start(std::string_view startupForm) {
    runEvent([&] {
        Form& form = this->form(startupForm);
        if (isLoaded(startupForm) && !form.hideRequestedDuringLoad_) {
            show(startupForm);
        }
    });
}

void Application::setFocus(Control& target) {
    if (ended_ || !target.canTakeFocus() || focus_ == &target) {
        return;
    }
    Control* leaving = focus_;
    focus_ = &target;
    target.form().lastFocused_ = &target;
    bringToFront(target.form());
    for (auto* observer : observers_) {
        observer->focusChanged(focus_);
    }
    if (leaving != nullptr && leaving->LostFocus && leaveDepth_ == 0) {
        DepthGuard guard(leaveDepth_);
        leaving->LostFocus();
    }
}

int Application::MsgBox(std::string_view prompt, int style, std::string_view title) {
    if (ended_) {
        throw ProgramEnded{};
    }
    MessageBoxRecord box;
    box.lines = splitLines(prompt);
    box.title = title.empty() ? title_ : std::string(title);
    box.buttons = (style & mb::YesNo) == mb::YesNo ? MessageButtons::YesNo : MessageButtons::OK;
    box.icon = (style & mb::Critical) != 0 ? MessageIcon::Critical : MessageIcon::None;
    box.noIsDefault = box.buttons == MessageButtons::YesNo && (style & mb::DefaultButton2) != 0;
    box.answer = presenter_->present(box);
    history_.push_back(box);
    return box.answer;
}

void Application::End() {
    end(0);
}

void Application::EndOnFailure() {
    end(1);
}

void Application::end(int status) {
    if (!ended_) {
        ended_ = true;
        exitStatus_ = status;
        focus_ = nullptr;
        activeOrder_.clear();
        for (auto* observer : observers_) {
            observer->programEnded();
        }
        for (auto& [name, reg] : forms_) {
            if (reg.instance) {
                reg.instance->shown_ = false;
                discarded_.push_back(std::move(reg.instance));
            }
        }
    }
    throw ProgramEnded{};
}

bool Application::runEvent(const std::function<void()>& work) {
    if (ended_) {
        return false;
    }
    {
        DepthGuard guard(eventDepth_);
        try {
            work();
        } catch (const ProgramEnded&) {
        } catch (const VbError& error) {
            endOnUncaughtFailure(error);
        }
    }
    if (eventDepth_ == 0) {
        collectGarbage();
    }
    return !ended_;
}

void Application::endOnUncaughtFailure(const std::exception& failure) {
    // The box heads a failure with its number when it has one, as the program's handlers know
    // them; any other failure is told by its words alone.
    const auto* numbered = dynamic_cast<const VbError*>(&failure);
    const std::string heading =
        numbered == nullptr ? std::string("Run-time error:")
                            : "Run-time error '" + std::to_string(numbered->number()) + "':";
    try {
        MsgBox(heading + "\r\n\r\n" + failure.what(), mb::OKOnly | mb::Critical);
        EndOnFailure();
    } catch (const ProgramEnded&) {
        // Ended, by this failure or by an end that came before it.
    }
}

void Application::collectGarbage() {
    discarded_.clear();
}

void Application::addObserver(ApplicationObserver* observer) {
    observers_.push_back(observer);
}

void Application::removeObserver(ApplicationObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Application::notifyControl(Control& control, Property property) {
    for (auto* observer : observers_) {
        observer->controlChanged(control, property);
    }
}

void Application::notifyForm(Form& form) {
    for (auto* observer : observers_) {
        observer->formChanged(form);
    }
}

}  // namespace velkaro::toolkit
