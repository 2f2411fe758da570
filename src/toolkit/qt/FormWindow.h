#pragma once

#include <map>
#include <vector>

#include <QWidget>

#include "toolkit/Form.h"
#include "toolkit/qt/ControlViews.h"
#include "toolkit/qt/UserInput.h"

namespace velkaro::toolkit::qt {

// The top-level window of one loaded form, with a widget for each of its controls. Its close
// box asks the model (the form's unload decides); every key but those a text box edits with is
// handed to the model, which decides what it does.
class FormWindow : public QWidget {
  public:
    FormWindow(Form& form, UserInput& input);
    ~FormWindow() override;

    // The form, or null once it has been unloaded.
    Form* form() const { return form_; }
    ControlView* view(const Control& control) const;
    const std::vector<ControlView*>& views() const { return ordered_; }

    // The caption and the client area's size.
    void applyForm();
    // The form is going away: the window forgets it and every control, so that nothing the
    // window still receives can reach them.
    void detach();
    // Closes the window without asking the model (the model has already let the form go).
    void closeByProgram();
    // Shows the window: the first time centred over the window it was opened from (or over the
    // screen without one), afterwards where it was when it was hidden; always wholly on the
    // screen.
    void showPlaced(const FormWindow* opener);
    // Hides the window, keeping its place to come back to.
    void hidePlaced();
    // Whether the window has been shown and so has a place of its own.
    bool placed() const { return placed_; }
    // The window's frame where it is, or where it was last when hidden; and how much larger
    // than the client area the frame was.
    QRect lastFrame() const;
    QSize lastFrameMargins() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ControlView* ensureView(Control& control);
    void stackControls();

    Form* form_;
    UserInput& input_;
    std::map<const Control*, ControlView*> views_;
    std::vector<ControlView*> ordered_;
    bool closingByProgram_ = false;
    bool placed_ = false;
    // Where the window was when it was last hidden: its frame and its client area. A hidden
    // window has no frame, so the frame's place is taken while it still has one.
    QRect keptFrame_;
    QRect keptClient_;
};

}  // namespace velkaro::toolkit::qt
