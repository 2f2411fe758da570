/*
 * Runs the program on a simulated machine so that tests can work its forms as a user would. The
 * constructor lays out folders and settings, and start() then builds the platform and the Program
 * on them and shows the menu, so it has to come before the other helpers that reach into the
 * program. create, pick and open play the menu's part by setting shared variables and showing a
 * form, while click, type and select go through the program's simulated user. Message boxes are
 * answered by ScriptedPresenter and read back from the application's history.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/Registry.h"
#include "program/Program.h"
#include "scenario/ScenarioMachine.h"

namespace velkaro::test {

// Answers questions from a queue (a question without a waiting answer fails the test) and
// OK boxes by itself.
class ScriptedPresenter : public toolkit::MessagePresenter {
  public:
    // Used from the front, one for each question. OK boxes take none, and answers left over are
    // not reported.
    std::deque<int> answers;
    int present(const toolkit::MessageBoxRecord& box) override {
        if (box.buttons == toolkit::MessageButtons::OK) {
            return toolkit::mb::OK;
        }
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << box.prompt();
            // No lets the program carry on after the failure is noted, where taking from the empty
            // queue would be undefined.
            return toolkit::mb::No;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Stands in for the main menu, so the editor can be opened the way the menu opens it.
class MenuStandIn : public toolkit::Form {
  public:
    explicit MenuStandIn(toolkit::Application& app) : toolkit::Form(app, "InitialLoad") {}
};

// A program on a fresh machine with the simulator's three procedure folders and the settings
// a start-up leaves, the menu shown.
class EditorRig {
  public:
    // The folder constants end in a backslash, so a file name can be appended directly.
    static constexpr const char* Sids = "C:\\FS2000\\Fmcwp\\navdata\\Sids\\";
    static constexpr const char* Approaches = "C:\\FS2000\\Fmcwp\\navdata\\Approaches\\";
    static constexpr const char* Stars = "C:\\FS2000\\Fmcwp\\navdata\\Stars\\";
    static constexpr const char* Ini = "C:\\Velkaro\\Velkaro.INI";

    scenario::ScenarioMachine machine;
    ScriptedPresenter presenter;
    std::unique_ptr<platform::Platform> platform;
    // Declared last so that it is destroyed first: it is built on the platform and the presenter,
    // which must outlive it.
    std::unique_ptr<Program> program;

    EditorRig() {
        for (const char* folder : {Sids, Approaches, Stars}) {
            machine.makeFolder(folder);
        }
        machine.makeFolder("C:\\Velkaro");
        // The lines hold the simulator's folder, then the default sides for latitude, longitude
        // and magnetic variation. start() sets the same values in the shared variables, so keep
        // the two in step.
        machine.writeFile(Ini, "C:\\FS2000\r\nN\r\nW\r\nW\r\n");
    }

    void start() {
        // The fixed clock keeps the date in saved procedures the same on every run, and the
        // registry is in memory, so the host's own is not touched.
        platform = std::make_unique<platform::Platform>(
            machine.fileSystem(), std::make_unique<platform::MemoryRegistry>(),
            std::make_unique<platform::FixedClock>(platform::Date{2026, 12, 18}), "C:\\Velkaro");
        program = std::make_unique<Program>(*platform, presenter);
        program->setProblemReporter([](const std::string&) {});
        app().registerForm("InitialLoad", [](toolkit::Application& a) {
            return std::make_unique<MenuStandIn>(a);
        });
        // The settings file is not read here, so what it would supply is set by hand, before the
        // menu is shown.
        auto& v = vars();
        v.VersionText = "2.35";
        v.IniFileName = Ini;
        v.FS2000Path = "C:\\FS2000";
        v.DefaultLatHemisphere = "N";
        v.DefaultLongHemisphere = "W";
        v.DefaultMagVarSide = "W";
        app().start("InitialLoad");
    }

    toolkit::Application& app() { return program->app(); }
    SharedVariables& vars() { return program->vars(); }

    // What the menu's create and modify buttons do.
    void create(const char* kind, const char* folder) {
        vars().ProcedureKind = kind;
        vars().ProcedureFolder = folder;
        app().runEvent([&] {
            app().show("ModifyProcedure");
            // Only kind "E" leaves this box usable. For other kinds it is cleared and disabled.
            auto& check = app().form("ModifyProcedure")["RwySpecificCheck"];
            if (std::string(kind) == "E") {
                check.setEnabled(true);
                check.setValue(false);
            } else {
                check.setValue(false);
                check.setEnabled(false);
            }
        });
    }
    void pick(const char* kind, const char* folder) {
        vars().ProcedureKind = kind;
        vars().ProcedureFolder = folder;
        app().runEvent([&] {
            // Unloading first makes the form load anew, so its list cannot be one filled for an
            // earlier folder.
            app().unload("PickFile");
            app().show("PickFile");
        });
    }
    void open(const char* kind, const char* folder, const char* fileName) {
        pick(kind, folder);
        const auto& list = app().form("PickFile")["FileList"];
        for (int i = 0; i < list.ListCount(); ++i) {
            // The name must match exactly, case included.
            if (list.List(i) == fileName) {
                select("PickFile", "FileList", i);
                return;
            }
        }
        ADD_FAILURE() << fileName << " is not listed";
    }

    toolkit::Control& editor(const char* control) {
        // The form must be loaded. A save that succeeds unloads it, so do not call this
        // afterwards.
        return app().loadedForm("ModifyProcedure")->control(control);
    }
    void click(const char* control) { program->user().click(editor(control)); }
    // Text arrives one character at a time, so a box that tests each change does so for every
    // character.
    void type(const char* control, const std::string& text) {
        program->user().type(editor(control), text);
    }
    void select(const char* form, const char* control, int index) {
        program->user().select(app().loadedForm(form)->control(control), index);
    }
    std::string variable(const char* name) {
        // Values come back as text, such as "True". The name must exist, as the result is
        // dereferenced unchecked.
        return *app().loadedForm("ModifyProcedure")->variable(name);
    }
    std::vector<std::string> lastMessage() const {
        const auto& history = program->app().messageHistory();
        // Before any message this is an empty list, so a comparison fails cleanly instead of
        // reading from an empty history.
        return history.empty() ? std::vector<std::string>{} : history.back().lines;
    }
    std::size_t messageCount() const { return program->app().messageHistory().size(); }

    // For files named in UTF-8 on disk: the first line of one, its CR kept, and how many
    // entries a host folder holds.
    static std::string firstLineOnDisk(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::string first;
        std::getline(in, first);
        return first;
    }
    static std::ptrdiff_t entriesOnDisk(const std::filesystem::path& folder) {
        // Counts entries of any kind directly in the folder, without going into subfolders.
        return std::distance(std::filesystem::directory_iterator(folder),
                             std::filesystem::directory_iterator());
    }

    // Types one waypoint into the boxes (the boxes checked as they are left) and adds it.
    void addFix(const char* name, const char* latDeg, const char* latMin, const char* lonDeg,
                const char* lonMin) {
        // Degrees and minutes are typed without a sign, and the chosen hemisphere options supply
        // it.
        type("FixNameText", name);
        type("DDMLatText", latDeg);
        type("DMMLatText", latMin);
        type("DDMLongText", lonDeg);
        type("DMMLongText", lonMin);
        click("AddWaypointCommand");
    }
};

}  // namespace velkaro::test
