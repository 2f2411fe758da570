/*
 * Builds the forms, the application and the view that the Qt tests run against, and runs the
 * tests. main makes the one QApplication before any fixture; a ViewFixture then registers two
 * forms, lays a QtView over its application and starts the sample form. The form's handlers write
 * to the fixture's Trace, where a test reads what they did.
 */
#include "QtTestSupport.h"

#include <gtest/gtest.h>

#include "toolkit/qt/ProgramLook.h"

namespace velkaro::toolkit::qt::test {

// Needs the QApplication that main makes, since the instance is dereferenced at once.
QApplication& qtApplication() {
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

namespace {

bool allDigits(const std::string& text) {
    // Empty text has no other character either, so it counts as digits and an empty DegreesText
    // can be left.
    return text.find_first_not_of("0123456789") == std::string::npos;
}

class OtherForm : public Form {
  public:
    explicit OtherForm(Application& app) : Form(app, "Other") {
        setCaption("Other");
        button("OkCommand", "OK").at(120, 120, 1200, 360).tab(0);
    }
};

}  // namespace

SampleForm::SampleForm(Application& app, Trace& trace) : Form(app, "Sample"), trace_(trace) {
    setCaption("Sample");
    setSize(6000, 4500);
    textBox("NameText").at(120, 120, 1500, 285).max(4).tab(0);
    textBox("DegreesText").at(120, 500, 1500, 285).max(3).tab(1);
    button("SaveCommand", "Save").at(1800, 120, 1200, 360).tab(2);
    auto& frame = this->frame("HemisphereFrame", "Hemisphere");
    frame.at(120, 1000, 2400, 1400);
    // Positions inside a frame count from the frame's corner: 120 and 240 twips put this option 8
    // and 16 pixels in.
    option("NorthOption", "North").in(frame).at(120, 240, 1800, 285).tab(3);
    option("SouthOption", "South").in(frame).at(120, 600, 1800, 285).tab(4);
    option("EastOption", "East").in(frame).at(120, 960, 1800, 285).tab(5);
    option("LooseOption", "Beside the frame").at(2700, 1000, 2000, 285).tab(6);
    button("AskCommand", "Ask").at(1800, 500, 1200, 360).tab(7);
    button("EndCommand", "End").at(3100, 120, 1200, 360).tab(8);
    label("StatusLabel", "Ready").at(120, 2600, 4000, 285);
    listBox("PickList").at(3100, 1400, 1800, 1200).tab(9);
    checkBox("MarkCheck", "Marked").at(120, 3000, 1800, 285).tab(10);
    button("LaunchCommand", "").at(2100, 3000, 255, 255).style("square").tab(11);
    button("OpenCommand", "Open").at(2700, 3000, 1200, 360).tab(12);

    control("NameText").Change = [this] { ++trace_.nameChanges; };
    control("DegreesText").LostFocus = [this] {
        Control& box = control("DegreesText");
        if (!allDigits(box.Text())) {
            this->app().MsgBox("Degrees are digits.", mb::OKOnly, "Correct to continue.");
            box.SetFocus();
        }
    };
    control("SaveCommand").Click = [this] { ++trace_.saves; };
    control("AskCommand").Click = [this] {
        trace_.answer = this->app().MsgBox("Go on?", mb::YesNo | mb::Critical | mb::DefaultButton2);
    };
    control("EndCommand").Click = [this] { this->app().End(); };
    control("OpenCommand").Click = [this] { this->app().show("Other"); };
}

ViewFixture::ViewFixture() {
    qtApplication();
    app.registerForm("Sample",
                     [this](Application& a) { return std::make_unique<SampleForm>(a, trace); });
    app.registerForm("Other", [](Application& a) { return std::make_unique<OtherForm>(a); });
    // The view is made before the start, so it is already there when the first form loads.
    view = std::make_unique<QtView>(app, user);
    app.start("Sample");
    view->settle();
}

ViewFixture::~ViewFixture() {
    // The view goes first, while the app and user it was built on still live.
    view.reset();
}

}  // namespace velkaro::toolkit::qt::test

// The Qt tests share one QApplication, made before any test and gone after the last.
// They need no display: the offscreen platform, also when the test list is read at build time.
int main(int argc, char** argv) {
    // Qt reads this variable when QApplication is made, so it is set before that; a platform
    // chosen from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    velkaro::toolkit::qt::prepareProgramLook();
    QApplication application(argc, argv);
    velkaro::toolkit::qt::applyProgramLook(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
