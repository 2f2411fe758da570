#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "program/Program.h"
#include "scenario/ScenarioMachine.h"
#include "toolkit/MessageBox.h"

// A seeded random walk over the program's forms, the way a careless person uses them, with the
// program's invariants checked after every step.
namespace velkaro::soak {

// Answers every question Yes or No by the seed and counts the boxes of the current step, so
// that a handler that keeps showing boxes is caught instead of spinning.
class SeededPresenter : public toolkit::MessagePresenter {
  public:
    explicit SeededPresenter(std::mt19937& random) : random_(random) {}
    int present(const toolkit::MessageBoxRecord& box) override;

    std::function<void(const std::string&)> told;  // each box and its answer, for the history
    int boxesThisStep = 0;
    std::vector<std::string> runTimeErrors;  // "Run-time error" boxes of the current step

  private:
    std::mt19937& random_;
};

// The sample folder's navigation data and procedures, read from the source tree.
struct SampleData {
    std::filesystem::path navdataFolder;       // demo/.../FMCWP/navdata on the host
    std::map<std::string, std::string> files;  // relative path ("Sids\\X.wsd") -> bytes
    std::vector<std::string> identifiers;      // fix, navaid and airport codes, for typing
};
const SampleData& sampleData();

class SoakRun {
  public:
    static constexpr const char* NavdataFolder = "C:\\FS2000\\FMCWP\\navdata";
    static constexpr const char* SettingsFile = "C:\\Velkaro\\Velkaro.INI";
    static constexpr const char* SimulatorKey =
        "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0";

    explicit SoakRun(std::uint32_t seed);
    ~SoakRun();

    // Runs the steps; returns the first invariant break with the seed, step and recent
    // actions, or nothing when every step kept the invariants.
    std::optional<std::string> run(int steps);

    int restarts() const { return restarts_; }
    int actionsTaken() const { return actions_; }
    // How often each form was shown and each control acted on, and the most waypoints held:
    // to see what the walk reaches.
    const std::map<std::string, int>& coverage() const { return coverage_; }

  private:
    struct Failure {
        std::string what;
    };

    void startProgram(bool first);
    void step();
    void act();
    struct Planned {
        std::string form;
        std::string control;
        std::optional<std::string> text;  // a box's new text, or nothing for a click
    };
    void planFilling(toolkit::Form& form);
    bool followPlan();
    bool answerRefusal();
    void clickTracked(toolkit::Control& c);
    int boxesLastStep_ = 0;
    void checkInvariants();
    void checkEditor(toolkit::Form& editor);
    void checkProcedureFolders();
    void checkSettingsFile();
    [[noreturn]] void fail(const std::string& what);
    void note(std::string action);
    std::string report(const std::string& what) const;
    std::string randomText();
    std::string fittingText(const std::string& box);  // a value such a box expects
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::uint32_t seed_;
    std::mt19937 random_;
    SeededPresenter presenter_;
    scenario::ScenarioMachine machine_;
    Program* program_ = nullptr;
    int step_ = 0;
    int restarts_ = 0;
    int actions_ = 0;
    std::map<std::string, int> coverage_;
    // Pairs (line text, record name) that a Modify made: it renames the record and leaves the
    // line as it was, so from then on the two differ by design.
    std::set<std::pair<std::string, std::string>> renamed_;
    std::map<std::string, std::string> checkedFiles_;
    std::deque<Planned> plan_;  // procedure file -> bytes last accepted

    // The watchdog thread reads these to report a step that never returns.
    mutable std::mutex historyMutex_;
    std::deque<std::string> history_;
    std::atomic<int> watchedStep_{-1};
    std::atomic<std::int64_t> stepStartedMs_{0};
    std::mutex finishMutex_;
    std::condition_variable finishSignal_;
    bool finished_ = false;
    std::thread watchdog_;
    void watch();
};

}  // namespace velkaro::soak
