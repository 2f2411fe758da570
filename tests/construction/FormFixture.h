#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "formbase/ProgramForm.h"
#include "platform/Platform.h"
#include "program/Program.h"
#include "scenario/ScenarioMachine.h"
#include "toolkit/Form.h"

namespace velkaro::construction::testing {

// Answers each question with the next answer queued (No when none is), OK to the rest.
class QueuedPresenter : public toolkit::MessagePresenter {
  public:
    int present(const toolkit::MessageBoxRecord& box) override {
        if (box.buttons != toolkit::MessageButtons::YesNo) {
            return toolkit::mb::OK;
        }
        if (answers.empty()) {
            return toolkit::mb::No;
        }
        // Answers are used up in the order they were queued, one for each Yes/No box.
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<int> answers;
};

// Just the editor's controls that the construction forms write, and a clearing that empties
// them and is counted.
class EditorStandIn : public ProgramForm {
  public:
    explicit EditorStandIn(Program& program) : ProgramForm(program, "ModifyProcedure") {
        textBox("FixNameText").max(7).tab(0);
        textBox("DDMLatText").max(2).tab(1);
        textBox("DMMLatText").max(9).tab(2);
        textBox("DDMLongText").max(4).tab(3);
        textBox("DMMLongText").max(9).tab(4);
        // Each pair of options has its own frame, so choosing a latitude side does not disturb the
        // longitude side.
        auto& f1 = frame("Frame1");
        option("NLatOption", "North Lat").in(f1).tab(5);
        option("SLatOption", "South Lat").in(f1).tab(6);
        auto& f2 = frame("Frame2");
        option("ELongOption", "East Long").in(f2).tab(7);
        option("WLongOption", "West Long").in(f2).tab(8);
        listBox("WaypointList").tab(9);
        button("ClearDataCommand", "Clear").tab(10);
        // North and West are the resting state, which tests expect to find in an editor nothing
        // has written to.
        control("NLatOption").setValue(true);
        control("WLongOption").setValue(true);
        // Empties the text boxes only; the hemisphere options keep whatever was last chosen.
        control("ClearDataCommand").Click = [this] {
            ++clearings;
            for (const char* box :
                 {"FixNameText", "DDMLatText", "DMMLatText", "DDMLongText", "DMMLongText"}) {
                control(box).setText("");
            }
        };
        exposeVariable("Clearings", [this] { return std::to_string(clearings); });
    }
    int clearings = 0;
};

// Holds just enough for the form to open, since the tests only ask whether it is shown.
class SearchStandIn : public ProgramForm {
  public:
    explicit SearchStandIn(Program& program) : ProgramForm(program, "FindWaypointForm") {
        textBox("SearchText").tab(0);
    }
};

// A program with the real construction forms and stand-ins for the editor and the search form,
// not started: each test shows what it needs.
class ConstructionFormTest : public ::testing::Test {
  protected:
    ConstructionFormTest()
        : platform_(machine_.fileSystem(), std::make_unique<platform::MemoryRegistry>(),
                    std::make_unique<platform::FixedClock>(platform::Date{2026, 12, 18}),
                    "C:\\Velkaro"),
          program_(platform_, presenter_) {
        // Both factories have to be registered before the show below, which needs the first of
        // them. They run when a form is loaded and use program_ through the captured fixture.
        app().registerForm("ModifyProcedure", [this](toolkit::Application&) {
            return std::make_unique<EditorStandIn>(program_);
        });
        app().registerForm("FindWaypointForm", [this](toolkit::Application&) {
            return std::make_unique<SearchStandIn>(program_);
        });
        app().show("ModifyProcedure");
    }

    toolkit::Application& app() { return program_.app(); }
    SharedVariables& vars() { return program_.vars(); }
    toolkit::UserActions& user() { return program_.user(); }
    toolkit::Control& at(const char* form, const char* control) {
        return app().form(form)[control];
    }
    EditorStandIn& editor() { return app().form<EditorStandIn>("ModifyProcedure"); }

    void click(const char* form, const char* control) { user().click(at(form, control)); }
    void type(const char* form, const char* control, std::string_view text) {
        user().type(at(form, control), text);
    }
    bool hasFocus(const char* form, const char* control) {
        // The loaded test comes first, so a closed form simply answers false and its controls are
        // never looked up.
        return app().isLoaded(form) && at(form, control).hasFocus();
    }

    // The prompts of the boxes shown since the last call.
    std::vector<std::string> messages() {
        std::vector<std::string> prompts;
        const auto& history = app().messageHistory();
        // Reading starts where the last call stopped, so a loop that calls this once per case sees
        // only that case's prompts. A prompt nobody collected turns up in the next call.
        for (std::size_t i = seen_; i < history.size(); ++i) {
            prompts.push_back(history[i].prompt());
        }
        seen_ = history.size();
        return prompts;
    }

    // The order of these members matters: the platform is built from the machine's file system,
    // and the program from the platform and the presenter. Members are constructed in this order
    // and destroyed in reverse, so what the program uses outlives it.
    scenario::ScenarioMachine machine_;
    QueuedPresenter presenter_;
    platform::Platform platform_;
    Program program_;
    std::size_t seen_ = 0;
};

// Builds the indented second line of a message. The count must not be negative, because the cast
// would turn it into a huge length. Being inline lets several test files include this header
// without duplicate definitions.
inline std::string Pad(int blanks, const std::string& text) {
    return std::string(static_cast<std::size_t>(blanks), ' ') + text;
}

}  // namespace velkaro::construction::testing
