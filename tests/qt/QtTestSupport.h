#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "support/NoFiles.h"
#include "toolkit/Application.h"
#include "toolkit/FileBrowser.h"
#include "toolkit/UserActions.h"
#include "toolkit/qt/QtView.h"

namespace velkaro::toolkit::qt::test {

// The one QApplication the Qt tests share (offscreen platform, set by CTest), made by main.
QApplication& qtApplication();

using testsupport::NoFiles;

// Answers each box from a script and keeps what it was asked.
class ScriptedPresenter : public MessagePresenter {
  public:
    int present(const MessageBoxRecord& box) override {
        asked.push_back(box);
        if (box.buttons == MessageButtons::OK || answers.empty()) {
            return box.buttons == MessageButtons::OK ? mb::OK : mb::No;
        }
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    std::vector<int> answers;
    std::vector<MessageBoxRecord> asked;
};

// What the test form's handlers did, kept outside the form, which an unload discards.
struct Trace {
    int nameChanges = 0;
    int saves = 0;
    int answer = 0;
    bool unloaded = false;
};

// A small form with one control of each kind the tests drive: a box whose Change counts, a box
// whose leave handler refuses anything but digits, a button, options in a frame and beside it,
// a question, a button that ends the program, a label, a check box, a small square button and a
// button that opens the second form.
class SampleForm : public Form {
  public:
    SampleForm(Application& app, Trace& trace);
    void Form_Unload() override { trace_.unloaded = true; }

  private:
    Trace& trace_;
};

// An application with the sample form (and a second one) and a Qt view over it.
struct ViewFixture {
    ViewFixture();
    ~ViewFixture();
    Control& control(const std::string& name) { return app.form("Sample")[name]; }
    QWidget* widget(const std::string& name) { return view->widget(control(name)); }
    template <class W>
    W* widgetAs(const std::string& name) {
        return qobject_cast<W*>(widget(name));
    }

    ScriptedPresenter presenter;
    NoFiles browser;
    Application app{presenter, browser};
    UserActions user{app};
    Trace trace;
    std::unique_ptr<QtView> view;
};

}  // namespace velkaro::toolkit::qt::test
