#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/FileBrowser.h"
#include "toolkit/Form.h"
#include "toolkit/MessageBox.h"

namespace velkaro::toolkit {

// Thrown by Application::End and EndOnFailure: unwinds every handler up to the user action that
// started them, so that no further handler runs. Deliberately not a std::exception.
struct ProgramEnded {};

// Told of every change the model makes, so that a window can mirror it at once.
class ApplicationObserver {
  public:
    virtual ~ApplicationObserver() = default;
    virtual void formLoaded(Form&) {}
    virtual void formUnloading(Form&) {}
    virtual void formShown(Form&) {}
    virtual void formHidden(Form&) {}
    virtual void formChanged(Form&) {}
    virtual void controlChanged(Control&, Property) {}
    virtual void focusChanged(Control*) {}
    virtual void programEnded() {}
};

// The forms toolkit: the forms by name, the one focus owner, message boxes, ending the program.
class Application {
  public:
    using FormFactory = std::function<std::unique_ptr<Form>(Application&)>;

    Application(MessagePresenter& presenter, const FileBrowser& browser,
                std::string title = "Velkaro");
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const std::string& title() const { return title_; }
    const FileBrowser& fileBrowser() const { return browser_; }
    void setPresenter(MessagePresenter& presenter) { presenter_ = &presenter; }

    void registerForm(std::string name, FormFactory factory);
    bool isRegistered(std::string_view name) const;
    std::vector<std::string> formNames() const;

    // Referring to a form loads it when it is not loaded: its load handler runs, it stays hidden.
    Form& form(std::string_view name);
    template <class F>
    F& form(std::string_view name) {
        return dynamic_cast<F&>(form(name));
    }
    bool isLoaded(std::string_view name) const;
    Form* loadedForm(std::string_view name) const;
    template <class F>
    F* loaded(std::string_view name) const {
        return dynamic_cast<F*>(loadedForm(name));
    }
    bool isShown(std::string_view name) const;
    std::vector<Form*> loadedForms() const;

    // Modeless: loads the form if needed, shows it or brings it forward, and returns at once.
    // A form brought forward takes the focus back to where it last was on it.
    void show(std::string_view name);
    // Hiding or unloading the form that holds the focus gives it back, without running any
    // handler, to where it last was on the form that is active then.
    void hide(std::string_view name);
    // Runs the unload handler and discards the form; an unloaded form does nothing.
    void unload(std::string_view name);
    // Starts the program: loads the start-up form and shows it unless its load hid it.
    void start(std::string_view startupForm);

    // The focus owner for the whole application, or null.
    Control* focus() const { return focus_; }
    // Moves the focus, running the leave handler of the control that loses it. A focus move made
    // inside a leave handler does not run a further leave handler, so two boxes that refuse
    // each other's values cannot hand the focus back and forth without end.
    void setFocus(Control& target);
    // The shown form that was shown, brought forward or given the focus last, or null.
    Form* activeForm() const;
    // Where the focus goes when the form becomes active: the control that last had the focus
    // on it, or when that one cannot take it now the first of its tab order that can; null for
    // none.
    Control* focusTargetIn(const Form& form) const;

    // A modal message box: the prompt's lines are joined by CR LF; an empty title shows the
    // application's. Returns 1, 6 or 7.
    int MsgBox(std::string_view prompt, int style = mb::OKOnly, std::string_view title = {});
    const std::vector<MessageBoxRecord>& messageHistory() const { return history_; }

    // Ends the program at once because the user ended it: every form is dropped without its
    // unload handling.
    [[noreturn]] void End();
    // Ends the program the same way after a failure it cannot go on from, so that whoever
    // started the program can tell from its exit status.
    [[noreturn]] void EndOnFailure();
    bool ended() const { return ended_; }
    // The status the program exits with: 0 while it runs and after End, 1 after EndOnFailure.
    // Only the first end counts: a later End or EndOnFailure changes nothing.
    int exitStatus() const { return exitStatus_; }

    // Runs a piece of work the way the event loop runs a handler: the end of the program stops
    // it quietly; an uncaught failure shows the error box and ends the program. Returns false
    // when the program has ended.
    bool runEvent(const std::function<void()>& work);
    // The error box for a failure that no handler took, then the end with status 1. runEvent
    // does this for a failure told by number; the window's event loop does it for any other
    // failure that reaches it, a fault of the program that must not let it run on.
    void endOnUncaughtFailure(const std::exception& failure);

    void addObserver(ApplicationObserver* observer);
    void removeObserver(ApplicationObserver* observer);

    // Used by controls and forms to tell the observers.
    void notifyControl(Control& control, Property property);
    void notifyForm(Form& form);
    bool insideLeaveHandler() const { return leaveDepth_ > 0; }

  private:
    struct Registration {
        FormFactory factory;
        std::unique_ptr<Form> instance;
    };
    Registration* registration(std::string_view name);
    const Registration* registration(std::string_view name) const;
    void takeOffScreen(Form& form, const std::function<void()>& gone);
    void restoreFocus();
    void bringToFront(Form& form);
    // The first control of the form's tab order that can take the focus, or null.
    static Control* firstInTabOrder(const Form& form);
    void collectGarbage();
    [[noreturn]] void end(int status);

    MessagePresenter* presenter_;
    const FileBrowser& browser_;
    std::string title_;
    std::map<std::string, Registration, std::less<>> forms_;
    std::vector<std::unique_ptr<Form>> discarded_;  // unloaded while their code may still run
    std::vector<ApplicationObserver*> observers_;
    std::vector<MessageBoxRecord> history_;
    std::vector<Form*> activeOrder_;  // the shown forms, the most recently active last
    Control* focus_ = nullptr;
    int leaveDepth_ = 0;
    int eventDepth_ = 0;
    bool ended_ = false;
    int exitStatus_ = 0;
};

}  // namespace velkaro::toolkit
