// velkaro-screens OUTDIR: renders every form of the program, as it looks when it has just been
// loaded, to OUTDIR/<Form>.png, so that the look can be reviewed without a display.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QPixmap>

#include "program/Program.h"
#include "scenario/SampleMachine.h"
#include "toolkit/qt/ProgramLook.h"
#include "toolkit/qt/QtView.h"

namespace {

namespace fs = std::filesystem;
using velkaro::scenario::ScenarioMachine;

// A failed start is printed but does not decide the result: the caller gets whatever program the
// machine then holds, and must test it for null.
velkaro::Program* startProgram(ScenarioMachine& machine,
                               velkaro::toolkit::MessagePresenter& presenter) {
    try {
        machine.start(presenter);
    } catch (const std::exception& failure) {
        std::cerr << "velkaro-screens: start-up failed: " << failure.what() << '\n';
    }
    return machine.program();
}

// Renders one form on a machine of its own, so that every form starts from a fresh program.
bool renderForm(const std::string& name, const fs::path& demoPrefix, const fs::path& outFolder) {
    ScenarioMachine machine;
    velkaro::scenario::installSampleSimulator(machine, demoPrefix);
    velkaro::toolkit::DefaultPresenter presenter;
    velkaro::Program* program = startProgram(machine, presenter);
    if (program == nullptr) {
        return false;
    }
    auto& app = program->app();
    // Attached before the form loads, because the form's window is looked up in this view
    // afterwards.
    velkaro::toolkit::qt::QtView view(app, program->user());
    velkaro::scenario::chooseNewDepartureUnlessChosen(*program);
    // Asking for the form by name loads it. The load runs as an event, and ended() tells
    // afterwards whether it ended the program.
    app.runEvent([&] { app.form(name); });
    velkaro::toolkit::qt::FormWindow* window = view.window(name);
    if (app.ended() || window == nullptr) {
        std::cerr << "velkaro-screens: " << name << ": the program ended while it loaded\n";
        return false;
    }
    window->show();
    // No event loop runs here, so the events that show() has queued are handled now, before the
    // picture is taken.
    QApplication::processEvents();
    const fs::path file = outFolder / (name + ".png");
    if (!window->grab().save(QString::fromStdString(file.string()), "PNG")) {
        std::cerr << "velkaro-screens: cannot write " << file << '\n';
        return false;
    }
    std::cout << file.string() << '\n';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: velkaro-screens OUTDIR\n";
        return 2;
    }
    // Qt reads this variable when QApplication is constructed, so it must be set before that. A
    // value the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    velkaro::toolkit::qt::prepareProgramLook();
    QApplication qt(argc, argv);
    velkaro::toolkit::qt::applyProgramLook(qt);
    const fs::path outFolder = argv[1];
    const fs::path demoPrefix = VELKARO_DEMO_PREFIX;
    fs::create_directories(outFolder);

    // The form names come from a machine that lives only in the inner block; they are copied out,
    // and each form is then rendered on another machine.
    std::vector<std::string> names;
    {
        ScenarioMachine machine;
        velkaro::toolkit::DefaultPresenter presenter;
        velkaro::scenario::installSampleSimulator(machine, demoPrefix);
        if (velkaro::Program* program = startProgram(machine, presenter)) {
            names = program->app().formNames();
        }
    }
    // A form that fails is counted and the rest are still rendered; one failure is enough for exit
    // status 1.
    int failures = 0;
    for (const std::string& name : names) {
        if (!renderForm(name, demoPrefix, outFolder)) {
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
