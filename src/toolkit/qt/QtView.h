#pragma once

#include <map>
#include <string_view>
#include <vector>

#include <QPointer>

#include "toolkit/Application.h"
#include "toolkit/UserActions.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/UserInput.h"

namespace velkaro::toolkit::qt {

// The desktop view of the forms toolkit: a window for each loaded form, shown while the form
// is shown, mirroring every change the model makes at once. The person's input goes only
// through the toolkit's user actions, and after each one Qt's focus follows the model's.
class QtView : public ApplicationObserver, private UserInput {
  public:
    QtView(Application& app, UserActions& user);
    ~QtView() override;
    QtView(const QtView&) = delete;
    QtView& operator=(const QtView&) = delete;

    // The window of a loaded form, or null.
    FormWindow* window(std::string_view formName) const;
    // The widget of a control of a loaded form, or null.
    QWidget* widget(const Control& control) const;

    // When no window is left open after an action (a window closed that opens no other), the
    // program ends rather than running on with nothing on the screen.
    void setEndWhenNoWindowShown(bool ends) { endWhenNoWindowShown_ = ends; }
    // Brings Qt's focus to the model's focus owner; the program calls it after start-up.
    void settle();
    // The window a message box belongs over: the shown window of the person's action being
    // run, else the active form's, else none.
    QWidget* messageOwner() const;

    // --- ApplicationObserver ------------------------------------------------------------
    void formLoaded(Form& form) override;
    void formUnloading(Form& form) override;
    void formShown(Form& form) override;
    void formHidden(Form& form) override;
    void formChanged(Form& form) override;
    void controlChanged(Control& control, Property property) override;
    void focusChanged(Control* control) override;
    void programEnded() override;

  private:
    // --- UserInput ----------------------------------------------------------------------
    void clicked(Control& control) override;
    void edited(Control& textBox, const std::string& text) override;
    void focused(Control& control) override;
    void tabbed(Form& from, bool backwards) override;
    void keyPressed(Form& from, Key key) override;
    void characterPressed(Form& from, char character) override;
    void selected(Control& list, int index) override;
    void opened(Control& folderList, int index) override;
    void driveChosen(Control& driveList, const std::string& drive) override;
    void closeRequested(Form& form) override;

    // Runs the person's action on the model; from is the form it was done in (the opener of
    // any window it shows), target the control it was aimed at.
    template <class Action>
    void act(Form* from, Control* target, Action&& action);
    const FormWindow* openerWindow(const FormWindow& shown) const;
    ControlView* viewOf(const Control& control) const;
    FormWindow* createWindow(Form& form);
    void dropWindow(const Form& form);
    [[gnu::noinline]] void showModelState(ControlView* view, const QPointer<QWidget>& widget);
    void syncFocus();
    void endIfNoWindowShown();

    Application& app_;
    UserActions& user_;
    std::map<const Form*, FormWindow*> windows_;
    std::vector<QPointer<FormWindow>> dropped_;  // closed, waiting for Qt to delete them
    QPointer<FormWindow> actingWindow_;          // the window of the action being run
    int acting_ = 0;
    int mirroring_ = 0;
    bool endWhenNoWindowShown_ = false;
};

}  // namespace velkaro::toolkit::qt
