#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "formbase/ProgramForm.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Registry.h"
#include "program/Program.h"
#include "scenario/ScenarioMachine.h"
#include "toolkit/MessageBox.h"

namespace velkaro::searchtest {

// The boxes the search hands a pick into, under the receiving forms' names. Each leave handler
// writes "box=text" into the shared log, so a test sees which checks the focus walk ran.
class StandInEditor : public ProgramForm {
  public:
    StandInEditor(Program& program, std::vector<std::string>& log)
        : ProgramForm(program, "ModifyProcedure") {
        int tab = 0;
        // The order of this list is the tab order, and the numbers are the longest text each box
        // takes, such as nine characters for minutes.
        for (auto [name, length] : {std::pair{"FixNameText", 7},
                                    {"DDMLatText", 2},
                                    {"DMMLatText", 9},
                                    {"DDMLongText", 4},
                                    {"DMMLongText", 9},
                                    {"Alt1Text", 5},
                                    {"NAVIDText", 4},
                                    {"FreqText", 6}}) {
            auto& box = textBox(name).max(length).tab(tab++);
            // The box is captured by reference, so the entry shows its text at the moment it is
            // left and not at construction.
            box.LostFocus = [&log, &box] { log.push_back(box.name() + "=" + box.Text()); };
        }
        // Each pair of options sits in its own frame, which keeps the choice of latitude side
        // independent of the longitude side.
        auto& frame1 = frame("Frame1");
        option("NLatOption", "North Lat").in(frame1).tab(tab++);
        option("SLatOption", "South Lat").in(frame1).tab(tab++);
        auto& frame2 = frame("Frame2");
        option("ELongOption", "East Long").in(frame2).tab(tab++);
        option("WLongOption", "West Long").in(frame2).tab(tab++);
        // North and West are the starting state, which the tests expect to find in an editor that
        // received nothing.
        control("NLatOption").setValue(true);
        control("WLongOption").setValue(true);
    }
};

// Holds only what a start point touches: the buttons and labels it disables, the caption it fills
// and the course box that receives the focus.
class StandInCreator : public ProgramForm {
  public:
    explicit StandInCreator(Program& program) : ProgramForm(program, "CreateWaypointForm") {
        button("NavaidCommand", "").tab(0);
        button("FixCommand", "").tab(1);
        button("RunwayCommand", "").tab(2);
        textBox("TrueCourseText").max(3).tab(3);
        label("Label1", "Navaid");
        label("Label2", "Fix");
        label("Label3", "Airport");
        label("SelectedText", "");
    }
};

class StandInArcDesigner : public ProgramForm {
  public:
    explicit StandInArcDesigner(Program& program) : ProgramForm(program, "AddARC") {
        // The box and Label4 start hidden, so a test can see the transfer reveal them.
        textBox("ArcLabelText").tab(0).setVisible(false);
        textBox("ArcStartText").tab(1);
        label("Label4", "ARC Label Will Be").setVisible(false);
    }
};

// A program on an empty machine with the search form and the stand-ins; the navigation tables
// are filled directly by each test.
class FindWaypointTest : public ::testing::Test {
  protected:
    FindWaypointTest()
        : platform_(machine_.fileSystem(), std::make_unique<platform::MemoryRegistry>(),
                    std::make_unique<platform::FixedClock>(platform::Date{2026, 12, 18}),
                    "C:\\Velkaro"),
          program_(platform_, presenter_) {
        auto& app = program_.app();
        // Registering stores a factory and creates nothing. A receiver counts as loaded only after
        // a test shows it, which lets the tests check that a transfer does not open one.
        // FindWaypointForm is not registered here, because the program brings its own.
        app.registerForm("ModifyProcedure", [this](toolkit::Application&) {
            return std::make_unique<StandInEditor>(program_, leaveLog_);
        });
        app.registerForm("CreateWaypointForm", [this](toolkit::Application&) {
            return std::make_unique<StandInCreator>(program_);
        });
        app.registerForm("AddARC", [this](toolkit::Application&) {
            return std::make_unique<StandInArcDesigner>(program_);
        });
    }

    SharedVariables& vars() { return program_.vars(); }
    toolkit::Application& app() { return program_.app(); }
    toolkit::Form& search() { return app().form("FindWaypointForm"); }
    toolkit::Form& editor() { return app().form("ModifyProcedure"); }

    // What an opener does: set the purpose, then show the search modeless.
    void openSearch(const std::string& purpose) {
        // The purpose has to be set before the form is shown, since opening reads it. If the form
        // is already open, a changed purpose resets it and the same purpose leaves it as it is.
        vars().SearchPurpose = purpose;
        app().runEvent([&] { app().show("FindWaypointForm"); });
    }
    void searchFor(std::string_view text) {
        // Typing appends to what the box holds, so the old text has to go first.
        program_.user().erase(search()["SearchText"]);
        program_.user().type(search()["SearchText"], text);
        program_.user().click(search()["SearchCommand"]);
    }
    // Lines count from zero. A search with a single hit needs no call, because that line is
    // already selected.
    void pick(int line) { program_.user().select(search()["WaypointListBox"], line); }
    void transfer() { program_.user().click(search()["AddWaypoint"]); }
    std::vector<std::string> listLines(std::string_view name) {
        std::vector<std::string> lines;
        auto& list = search()[name];
        for (int i = 0; i < list.ListCount(); ++i) {
            lines.push_back(list.List(i));
        }
        return lines;
    }

    void addFix(std::string_view id, std::string_view lat, std::string_view lon) {
        vars().Fixes.push_back(FixRecord{id, lat, lon});
        // This is the index of the last record, not the count, and must follow the table: after
        // the first fix it is 0.
        vars().LastFixIndex = static_cast<std::int32_t>(vars().Fixes.size()) - 1;
    }
    void addNavaid(std::string_view id, std::string_view freq, std::string_view lat,
                   std::string_view lon) {
        vars().Navaids.push_back(NavaidRecord{id, freq, lat, lon});
        vars().LastNavaidIndex = static_cast<std::int32_t>(vars().Navaids.size()) - 1;
    }
    void addRunway(std::string_view id, std::string_view lat, std::string_view lon,
                   std::int16_t elevation) {
        // The elevation is a number here, while the position is passed as text, which lets a test
        // enter unreadable coordinates.
        vars().Airports.push_back(AirportRecord{id, lat, lon, elevation});
        vars().LastAirportIndex = static_cast<std::int32_t>(vars().Airports.size()) - 1;
    }

    // Members are built in the order declared: platform_ takes its file system from machine_, and
    // program_ is given platform_ and presenter_. Moving one of them up would hand over an object
    // that does not exist yet.
    scenario::ScenarioMachine machine_;
    platform::Platform platform_;
    toolkit::DefaultPresenter presenter_;
    Program program_;
    // Entries pile up across forms and rounds, so a test clears it just before the transfer it
    // wants to observe.
    std::vector<std::string> leaveLog_;
};

}  // namespace velkaro::searchtest
