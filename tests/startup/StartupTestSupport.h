#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/VbError.h"
#include "formbase/ProgramForm.h"
#include "platform/TempFolder.h"
#include "program/Program.h"

namespace velkaro::test {

// A machine built by hand, for what a scenario machine cannot stage: a program folder that is
// missing or cannot be written. Drive C: is a fresh temporary folder.
class HandMadeMachine {
  public:
    HandMadeMachine() {
        platform::DriveMap drives;
        drives.map('C', folder.path());
        auto registry = std::make_unique<platform::MemoryRegistry>();
        registryView = registry.get();
        platform_ = std::make_unique<platform::Platform>(
            platform::FileSystem(drives), std::move(registry),
            std::make_unique<platform::FixedClock>(platform::Date{2026, 12, 18}), "C:\\Velkaro");
    }
    platform::Platform& platform() { return *platform_; }
    Program& start() {
        program_ = std::make_unique<Program>(*platform_, presenter);
        program_->setProblemReporter([this](const std::string& text) { problems.push_back(text); });
        program_->start();
        return *program_;
    }

    platform::test::TempFolder folder;
    platform::MemoryRegistry* registryView = nullptr;
    toolkit::DefaultPresenter presenter;
    std::vector<std::string> problems;

  private:
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<Program> program_;
};

// Stand-ins for the editor and the file picker, with only what the menu touches.
class StandInEditor : public ProgramForm {
  public:
    explicit StandInEditor(Program& program) : ProgramForm(program, "ModifyProcedure") {
        checkBox("RwySpecificCheck", "Runway Specific");
        control("RwySpecificCheck").Click = [this] { ++checkClicks; };
    }
    void Form_Load() override {
        app().hide("InitialLoad");
        // Leaves the box ticked and disabled, so that the menu's settings must undo both.
        control("RwySpecificCheck").setValue(true);
        control("RwySpecificCheck").setEnabled(false);
        checkClicks = 0;
    }
    int checkClicks = 0;
};

// Lists its folder; fails with the number it is told to, as a picker's load may.
class StandInPicker : public ProgramForm {
  public:
    StandInPicker(Program& program, int failure, int* unloads)
        : ProgramForm(program, "PickFile"), failure_(failure), unloads_(unloads) {
        add(toolkit::ControlKind::FileList, "File1");
    }
    void Form_Load() override {
        if (failure_ != 0) {
            throw VbError(failure_, "stand-in");
        }
        control("File1").setPath(vars().ProcedureFolder);
    }
    void Form_Unload() override { ++*unloads_; }

  private:
    int failure_;
    int* unloads_;
};

}  // namespace velkaro::test
