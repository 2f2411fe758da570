/*
 * Drives the program with random user actions for a given number of steps and tests a set of
 * invariants after each one. A step restarts an ended program, carries on a planned form filling,
 * mends the box a message sent the focus back to, or rolls a new action. Choices come from
 * generators fed by the seed, so adding, removing or reordering a draw changes what a seed does. A
 * broken invariant is thrown by fail and caught in run, which turns it into a report with the
 * latest actions. A second thread watches the time a step takes and aborts the process when it
 * hangs.
 */
#include "soak/SoakRun.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "common/VbError.h"
#include "procedure/ProcedureFormat.h"
#include "toolkit/UserActions.h"

namespace velkaro::soak {

namespace fs = std::filesystem;
using toolkit::Control;
using toolkit::ControlKind;
using toolkit::Form;

namespace {

// The number of notes a report can show; older ones are dropped as new ones arrive.
constexpr std::size_t HistoryLength = 20;
// More boxes than this in one step means a handler that keeps asking: a hang with a face.
constexpr int BoxesPerStepLimit = 500;
// The constructor makes these folders and checkProcedureFolders demands that they stay. The
// spelling of "Approaches" is compared there as well, to choose how a file is read, so a change
// here must be made there too.
constexpr const char* ProcedureFolders[] = {"Sids", "Stars", "Approaches"};

// The steady clock never jumps when the system time is set, so a clock change cannot look like a
// hang.
std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Binary mode keeps CR LF pairs as they are, which the byte-for-byte comparisons and the end-line
// check rely on. A file that cannot be opened gives an empty text, not an error.
std::string readHostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string withoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// A text as a scenario file writes it, so that a reported action can be replayed.
std::string quoted(const std::string& text) {
    // Quotes are doubled inside the outer pair: say "hi" becomes "say ""hi""".
    std::string out = "\"";
    for (const char ch : text) {
        out += ch;
        if (ch == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

// The FORM.CONTROL form that scenario commands take, for example ModifyProcedure.FixNameText.
std::string nameOf(const Control& control) {
    return control.form().name() + "." + control.name();
}

fs::path sourceFolder() {
    // A set, non-empty variable wins. Otherwise the root is found by climbing from
    // tests/soak/SoakRun.cpp over soak and tests, so moving this file to another depth breaks the
    // fallback.
    if (const char* dir = std::getenv("VELKARO_SOURCE_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

SampleData loadSampleData() {
    SampleData data;
    data.navdataFolder =
        sourceFolder() / "demo" / "prefix" / "drive_c" / "FS2000" / "FMCWP" / "navdata";
    // A missing demo folder makes the iterator throw, so a run cannot go ahead without its sample
    // data.
    for (const auto& entry : fs::recursive_directory_iterator(data.navdataFolder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::string relative = fs::relative(entry.path(), data.navdataFolder).generic_string();
        // Keys use backslashes, as in Sids\NAME, because the constructor appends them to a Windows
        // path and checkProcedureFolders looks files up in the same form.
        std::replace(relative.begin(), relative.end(), '/', '\\');
        data.files[relative] = readHostFile(entry.path());
    }
    // The codes of the data lines, so that typed names sometimes match the navigation data.
    std::set<std::string> codes;
    for (const char* table : {"wpNavFIX.txt", "wpNavAID.txt", "wpNavAPT.txt"}) {
        std::istringstream lines(data.files[table]);
        std::string line;
        while (std::getline(lines, line)) {
            // Comment lines and lines too short to hold a code are passed over. The length test
            // comes first, so line[0] is not read on an empty line.
            if (line.size() < 28 || line[0] == ';') {
                continue;
            }
            std::string code;
            // The code starts at index 24, counted from zero, and ends at the first character that
            // is neither letter nor digit, which also keeps a carriage return out.
            for (std::size_t i = 24;
                 i < line.size() && std::isalnum(static_cast<unsigned char>(line[i])); ++i) {
                code += line[i];
            }
            if (!code.empty()) {
                codes.insert(code);
                // The first four characters go in as well: a code KSEA16R also yields KSEA. For
                // codes of four characters or fewer this is the same text, and the set keeps it
                // once.
                codes.insert(code.substr(0, 4));
            }
        }
    }
    // The set hands the codes over sorted and without duplicates, so an index drawn from a seed
    // names the same code as long as the sample files stay the same.
    data.identifiers.assign(codes.begin(), codes.end());
    return data;
}

}  // namespace

// Loaded on first use and then shared by all runs in the process, so the disk is read once.
// Callers get it const because the checks compare against these bytes.
const SampleData& sampleData() {
    static const SampleData data = loadSampleData();
    return data;
}

// Stands in for the user at message boxes. It counts them and collects run-time errors for
// checkInvariants rather than failing here, since the call comes from within the program's own
// code.
int SeededPresenter::present(const toolkit::MessageBoxRecord& box) {
    ++boxesThisStep;
    if (!box.lines.empty() && box.lines.front().starts_with("Run-time error")) {
        runTimeErrors.push_back(box.prompt());
    }
    int answer = toolkit::mb::OK;
    if (box.buttons == toolkit::MessageButtons::YesNo) {
        // Only a Yes/No box draws a random number; other boxes are answered OK without touching
        // the generator.
        answer = std::uniform_int_distribution<int>(0, 1)(random_) == 0 ? toolkit::mb::Yes
                                                                        : toolkit::mb::No;
    }
    // Three boxes of a step are noted at most. A handler that keeps asking would otherwise push
    // the actions leading up to it out of the short history.
    if (told && boxesThisStep <= 3) {
        told("#   box " + quoted(box.lines.empty() ? std::string() : box.lines.front()) +
             " answered " + std::to_string(answer));
    }
    return answer;
}

// Lays out the machine completely before any program starts: sample data, the three procedure
// folders, a long procedure, a second drive, settings and registry.
SoakRun::SoakRun(std::uint32_t seed) : seed_(seed), random_(seed), presenter_(random_) {
    const SampleData& data = sampleData();
    for (const auto& [relative, bytes] : data.files) {
        machine_.writeFile(std::string(NavdataFolder) + "\\" + relative, bytes);
    }
    for (const char* folder : ProcedureFolders) {
        machine_.makeFolder(std::string(NavdataFolder) + "\\" + folder);
    }
    // A procedure of our own two waypoints short of the table's capacity, so that adding and
    // arcs meet the limit.
    std::string longProcedure = "; Velkaro soak procedure near the limit\r\n\r\n";
    // Each waypoint gets its own name and latitude: i = 0 gives LIM0 at 47.100 and i = 5 gives
    // LIM5 at 47.105. Two free places remain, so a third added waypoint no longer fits.
    for (int i = 0; i < WaypointCapacity - 2; ++i) {
        longProcedure += "W,LIM" + std::to_string(i) + ",,0,47." + std::to_string(100 + i) +
                         ",-122.25,0,0,0,0,0,\r\n";
    }
    longProcedure += "\r\n" + std::string(procedure::EndLine) + "\r\n";
    machine_.writeFile(std::string(NavdataFolder) + "\\Stars\\KLIM-LONG1.wst", longProcedure);
    machine_.addDrive('D');
    machine_.makeFolder("D:\\Games\\FS2000");
    machine_.writeFile(SettingsFile, "C:\\FS2000\r\nN\r\nW\r\nW\r\n");
    machine_.registry().setString(SimulatorKey, "path", "C:\\FS2000");
    presenter_.told = [this](const std::string& text) { note(text); };
    // The thread comes last because it reads members at once and must find them set up.
    watchdog_ = std::thread([this] { watch(); });
}

// The flag is set under the mutex the watchdog waits with, so the signal cannot fall between its
// test and its wait. The join is required: destroying a thread that is still joinable terminates
// the process.
SoakRun::~SoakRun() {
    {
        std::lock_guard lock(finishMutex_);
        finished_ = true;
    }
    finishSignal_.notify_all();
    watchdog_.join();
}

void SoakRun::watch() {
    const char* limitText = std::getenv("VELKARO_SOAK_STEP_SECONDS");
    // The limit is given in seconds and is 60 when the variable is not set.
    const std::int64_t limitMs = (limitText != nullptr ? std::atoll(limitText) : 60) * 1000;
    std::unique_lock lock(finishMutex_);
    // Wakes twice a second to look at the clock, and at once when the destructor signals. A hang
    // is therefore noticed up to half a second after the limit has passed.
    while (!finishSignal_.wait_for(lock, std::chrono::milliseconds(500),
                                   [this] { return finished_; })) {
        const int step = watchedStep_.load();
        // A negative step number means that no step is under way, so time spent between steps is
        // not held against the program.
        if (step >= 0 && nowMs() - stepStartedMs_.load() > limitMs) {
            std::cerr << report("step did not return within " + std::to_string(limitMs / 1000) +
                                " seconds (a hang)")
                      << std::endl;
            // A step that does not return cannot be interrupted from this thread, so the process
            // ends once the report is written. The seed and step in the report are what is needed
            // to repeat the run.
            std::abort();
        }
    }
}

// Callers note an action before they perform it, so an action that hangs or throws is already the
// last entry of the report. With the trace variable set, actions are also printed as they come,
// beyond the length of the history.
void SoakRun::note(std::string action) {
    static const bool trace = std::getenv("VELKARO_SOAK_TRACE") != nullptr;
    if (trace) {
        std::cout << step_ << ": " << action << std::endl;
    }
    std::lock_guard lock(historyMutex_);
    history_.push_back(std::move(action));
    // One entry came in, so taking out one is enough to keep the limit.
    if (history_.size() > HistoryLength) {
        history_.pop_front();
    }
}

std::string SoakRun::report(const std::string& what) const {
    std::ostringstream out;
    out << "seed " << seed_ << ", step " << step_ << ": " << what << "\nlast actions:\n";
    // The watchdog may build a report while the main thread is adding a note, so the list is read
    // under its mutex.
    std::lock_guard lock(historyMutex_);
    for (const std::string& action : history_) {
        out << "  " << action << "\n";
    }
    return out.str();
}

// Throwing leaves the step at the first broken rule, before later actions can blur what caused it.
void SoakRun::fail(const std::string& what) {
    throw Failure{what};
}

// Returns nothing when the steps went through, otherwise the report. The step counter is left
// where the failure struck, so report names the right step.
std::optional<std::string> SoakRun::run(int steps) {
    try {
        startProgram(true);
        checkInvariants();
        for (step_ = 1; step_ <= steps; ++step_) {
            // The start time is stored before the step number. In the other order the watchdog
            // could pair the new step with the previous step's start and see a hang that is not
            // there.
            stepStartedMs_ = nowMs();
            watchedStep_ = step_;
            step();
            watchedStep_ = -1;
        }
    } catch (const Failure& failure) {
        // The failed step is over; without this the watchdog would go on timing it while the
        // object lives.
        watchedStep_ = -1;
        return report(failure.what);
    }
    return std::nullopt;
}

void SoakRun::startProgram(bool first) {
    presenter_.boxesThisStep = 0;
    presenter_.runTimeErrors.clear();
    // Renamed pairs belong to the editor of the program that ended, and mean nothing to the new
    // one.
    renamed_.clear();
    if (first) {
        note("start");
        program_ = &machine_.start(presenter_);
        return;
    }
    ++restarts_;
    // What is left of the plan was meant for forms of the ended program.
    plan_.clear();
    // Now and then the next start finds no settings file, and sometimes also a registry that
    // points nowhere or holds nothing, so that the start-up's repair and the folder chooser get
    // their turn.
    const int variant = below(10);
    // Draws 0 to 5 leave the settings alone, and 6 to 9 remove them. Of those, 6 and 7 keep a good
    // registry value, 8 points it at C:\NOWHERE and 9 empties the whole registry.
    if (variant >= 6) {
        if (const auto host = machine_.fileSystem().findExisting(SettingsFile)) {
            fs::remove(*host);
        }
    }
    if (variant == 9) {
        machine_.registry() = platform::MemoryRegistry();
        note("restart without settings or registry value");
    } else {
        machine_.registry().setString(SimulatorKey, "path",
                                      variant == 8 ? "C:\\NOWHERE" : "C:\\FS2000");
        note(variant == 8   ? "restart without settings, registry elsewhere"
             : variant >= 6 ? "restart without settings"
                            : "restart");
    }
    // The machine hands out a new program, so pointers into the old one, such as forms and
    // controls, must not be used past this line.
    program_ = &machine_.restart(presenter_);
    // The bad or absent value is meant for the start-up alone, so the good one is put back as soon
    // as that is done.
    machine_.registry().setString(SimulatorKey, "path", "C:\\FS2000");
}

// One step does one thing: restarting uses up the whole step, a waiting plan goes before mending a
// refused box, and a random action comes last. The box count is cleared first and kept afterwards,
// because the next step's answerRefusal asks whether this one showed a box.
void SoakRun::step() {
    presenter_.boxesThisStep = 0;
    presenter_.runTimeErrors.clear();
    if (program_->app().ended()) {
        startProgram(false);
    } else if (!followPlan() && !answerRefusal()) {
        act();
    }
    boxesLastStep_ = presenter_.boxesThisStep;
    checkInvariants();
}

// Chooses a value by the name of the box, so that enough entries are accepted for the program to
// get past its input checks. Boxes with no rule here get randomText.
std::string SoakRun::fittingText(const std::string& box) {
    // Both ends are included: number(0, 59) draws from 60 values. Minutes get decimals half of the
    // time, as in 7 or 7.35.
    auto number = [&](int low, int high) { return std::to_string(low + below(high - low + 1)); };
    auto minutes = [&] { return number(0, 59) + (below(2) == 0 ? "." + number(0, 99) : ""); };
    auto oneOf = [&](std::initializer_list<const char*> texts) {
        return std::string(texts.begin()[below(static_cast<int>(texts.size()))]);
    };
    const auto& ids = sampleData().identifiers;
    if (box == "SearchText" || box == "FixNameText" || box == "WaypointIDText" ||
        box == "NAVIDText") {
        return ids.empty() ? "SEA"
                           : ids[static_cast<std::size_t>(below(static_cast<int>(ids.size())))];
    }
    if (box == "AptNameText" || box == "PickICAO")
        return oneOf({"KSEA", "KSFO", "KPDX", "K", "KS", "ZZZZ"});
    if (box == "BasicNameText")
        return oneOf({"HAROB6", "GLASR1", "BTG3", "ILS16R", "DYAMD", "TEST1"});
    if (box == "TransitionText")
        return oneOf({"SEA", "10R", "16L", "BTG", "OLM"});
    if (box == "FreqText")
        return oneOf({"116.80", "113.40", "110.60", "108.2", "117"});
    // The degree boxes must be tested before the minute boxes: DDMLatText also contains "MLat" and
    // would otherwise be given minutes up to 59 instead of degrees up to 89.
    if (box == "DDMLatText" || box == "DLatCenterText")
        return number(0, 89);
    if (box == "DDMLongText" || box == "DLongCenterText")
        return number(0, 179);
    if (box.find("MLat") != std::string::npos || box.find("MLong") != std::string::npos)
        return minutes();
    // Steps of 500 from 1000 (500 * 2) to 17500 (500 * 35).
    if (box == "Alt1Text" || box == "Alt2Text")
        return std::to_string(500 * (2 + below(34)));
    if (box == "AirspeedText")
        return number(150, 350);
    if (box == "ArcStartText" || box == "ArcEndText" || box == "TrueCourseText")
        return number(0, 360);
    if (box == "ArcRadiusText" || box == "DistText")
        return number(1, 40);
    if (box == "MagVarText")
        return number(0, 20);
    if (box == "ArcLabelText")
        return oneOf({"ARC", "D", "SEA", "LONGLABEL", "ARCLABELX", ""});
    return randomText();
}

// Mixes awkward texts with believable ones, to reach both the refusals and the code behind them.
// The result may be empty or consist of blanks.
std::string SoakRun::randomText() {
    static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static const std::string mixed = "ABCXYZabcxyz0123456789 -+.,eE";
    // Edge cases for number parsing: signs without digits, a decimal comma, several points,
    // exponents, and values at or just past a bound such as 360 and 361. 1e308 still fits a
    // double, while 1e999 overflows it.
    static const char* const fixed[] = {
        "",  " ",  "   ", "-",   ".",     "+",   ",",  "1e5",  "2E-3",  "1e308", "1e999", "-0",
        "0", "00", "-.",  "1,5", "1.2.3", "--5", "5-", " 12 ", "99999", "-999",  "360",   "361"};
    static const char* const plausible[] = {
        "47",   "46",  "-47",   "122",    "-122",   "27.5", "30",   "15.25",
        "59.9", "60",  "116.8", "110.60", "113.40", "250",  "5000", "11000",
        "090",  "270", "10",    "12.5",   "N",      "W",    "E",    "S",
        "ARC",  "DME", "KSEA",  "KSFO",   "KPDX",   "16R",  "28L",  "HAROB6"};
    auto pick = [&](const std::string& from, int length) {
        std::string text;
        for (int i = 0; i < length; ++i) {
            text += from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
        }
        return text;
    };
    switch (below(10)) {
        case 0:
            return fixed[below(static_cast<int>(std::size(fixed)))];
        case 1:
            return pick(letters, 1 + below(6));
        case 2:
            return pick("0123456789", 1 + below(5));
        case 3:
            return std::string(below(2) == 0 ? "-" : "+") + pick("0123456789", 1 + below(3)) +
                   (below(2) == 0 ? "." + pick("0123456789", 1 + below(4)) : "");
        case 4:
            // Between 20 and 60 characters, to try boxes with more text than they would normally
            // get.
            return pick(mixed, 20 + below(41));
        case 5: {
            const auto& ids = sampleData().identifiers;
            return ids.empty() ? "SEA"
                               : ids[static_cast<std::size_t>(below(static_cast<int>(ids.size())))];
        }
        case 6:
            // Up to three leading blanks, then one to six characters that may hold several points
            // or nothing but points.
            return std::string(static_cast<std::size_t>(below(4)), ' ') +
                   pick("0123456789.", 1 + below(6));
        // Draws 7, 8 and 9 end here, so three texts in ten are plausible ones.
        default:
            return plausible[below(static_cast<int>(std::size(plausible)))];
    }
}

// A person filling in a form: its boxes one after another with values they expect, then one of
// its buttons. Each part is one step; the plan is dropped when its form goes away.
void SoakRun::planFilling(Form& form) {
    std::vector<Control*> boxes;
    std::vector<Control*> buttons;
    for (Control* c : form.tabOrder()) {
        if (c->kind() == ControlKind::TextBox) {
            boxes.push_back(c);
        }
    }
    for (const auto& c : form.controls()) {
        if (c->kind() == ControlKind::CommandButton) {
            buttons.push_back(c.get());
        }
    }
    // The editor takes a fix name or a navaid with its frequency, not both.
    const bool navaid = below(3) == 0;
    for (Control* box : boxes) {
        const std::string& name = box->name();
        if (form.name() == "ModifyProcedure" &&
            ((navaid && name == "FixNameText") ||
             (!navaid && (name == "NAVIDText" || name == "FreqText")))) {
            // The empty text makes followPlan erase the box, so that a value from an earlier
            // filling does not stay beside the other kind of name.
            plan_.push_back({form.name(), name, ""});
            continue;
        }
        // One box in five is left as it is, which also tries forms that are only partly filled in.
        if (below(5) == 0) {
            continue;
        }
        plan_.push_back({form.name(), name, fittingText(name)});
    }
    // Two editor fillings in three end with adding the waypoint, so that the table grows. The rest
    // press a button picked at random, which may turn out to be hidden or grey and is then passed
    // over.
    if (form.name() == "ModifyProcedure" && below(3) != 0) {
        plan_.push_back({form.name(), "AddWaypointCommand", std::nullopt});
    } else if (!buttons.empty()) {
        plan_.push_back(
            {form.name(),
             buttons[static_cast<std::size_t>(below(static_cast<int>(buttons.size())))]->name(),
             std::nullopt});
    }
}

// A Modify renames the selected record and keeps its line: remember which pair it made.
void SoakRun::clickTracked(Control& c) {
    note("click " + nameOf(c));
    toolkit::Application& app = program_->app();
    Form* editor = app.loadedForm("ModifyProcedure");
    const bool modify =
        editor != nullptr && &c.form() == editor && c.name() == "ModifyWaypointCommand";
    // The selection is read before the click, since the click may change it. Any other button
    // gives -1, and nothing is tracked.
    const int index = modify ? (*editor)["WaypointList"].ListIndex() : -1;
    program_->user().click(c);
    // The click may have ended the program or unloaded the editor. The old pointer is only
    // compared here and not followed until the same form is known to be loaded still.
    if (index < 0 || app.ended() || app.loadedForm("ModifyProcedure") != editor) {
        return;
    }
    const auto& list = (*editor)["WaypointList"];
    if (index < list.ListCount() && index < program_->vars().WaypointCount) {
        const auto& record = program_->vars().Waypoints[static_cast<std::size_t>(index)];
        // With a line that shows SEA and a record now named OLM, the pair (SEA, OLM) is stored and
        // checkEditor accepts that difference. If the name stayed the same, the pair is harmless.
        renamed_.emplace(withoutTrailingBlanks(list.List(index).substr(0, 10)),
                         std::string(record.Name.withoutTrailingBlanks()));
    }
}

// After a box, a person mostly mends the box that the focus went back to.
bool SoakRun::answerRefusal() {
    Control* focus = program_->app().focus();
    // The draw stands last, so it is made only when there is a usable text box to mend. Two times
    // in three the box then gets a new value.
    if (boxesLastStep_ == 0 || focus == nullptr || focus->kind() != ControlKind::TextBox ||
        !focus->form().shown() || !focus->effectivelyVisible() || !focus->effectivelyEnabled() ||
        below(3) == 0) {
        return false;
    }
    // Goes to the front of the plan, so the rest of an interrupted filling carries on after the
    // correction.
    plan_.push_front({focus->form().name(), focus->name(), fittingText(focus->name())});
    return followPlan();
}

// Performs at most one planned action and tells whether it did. False means that the step is still
// free for something else.
bool SoakRun::followPlan() {
    while (!plan_.empty()) {
        // A copy, because the entry is removed before it is used.
        const Planned next = plan_.front();
        plan_.pop_front();
        Form* form = program_->app().loadedForm(next.form);
        if (form == nullptr || !form->shown() || program_->app().ended()) {
            // The remaining entries are dropped along with this one, as they belong to a filling
            // that can no longer be finished.
            plan_.clear();
            return false;
        }
        Control* c = form->find(next.control);
        if (c == nullptr || !c->effectivelyVisible() || !c->effectivelyEnabled()) {
            continue;  // a grey box is passed over
        }
        ++actions_;
        try {
            // An entry with a text is a box to edit, an empty text included; one without a text is
            // a button to click.
            if (next.text) {
                if (next.text->empty()) {
                    note("erase " + nameOf(*c));
                } else {
                    note("# replaced by the user at once\nerase " + nameOf(*c) + "\ntype " +
                         nameOf(*c) + " " + quoted(*next.text));
                }
                program_->user().edit(*c, *next.text);
            } else {
                clickTracked(*c);
            }
        } catch (const toolkit::ActionRefused& refused) {
            fail(std::string("the toolkit refused an action the harness chose: ") + refused.what());
        }
        return true;
    }
    return false;
}

void SoakRun::act() {
    toolkit::Application& app = program_->app();
    toolkit::UserActions& user = program_->user();

    // The order ties together the weights, the candidate lists and the verbs further down. A new
    // kind needs its place in each of them, ahead of KindCount.
    enum Kind { Click, Type, Edit, Erase, Select, Open, Drive, Tab, Close, Fill, KindCount };
    // Relative weights, not percentages: with every kind available they add up to 115, so a click
    // comes up 40 times in 115.
    static constexpr int weights[KindCount] = {40, 22, 6, 4, 12, 3, 2, 8, 2, 16};
    std::vector<Control*> candidates[KindCount];
    std::vector<Form*> shownForms;
    for (Form* form : app.loadedForms()) {
        if (!form->shown()) {
            continue;
        }
        shownForms.push_back(form);
        ++coverage_["shown " + form->name()];
        for (const auto& owned : form->controls()) {
            Control* c = owned.get();
            if (!c->effectivelyVisible() || !c->effectivelyEnabled()) {
                continue;
            }
            switch (c->kind()) {
                case ControlKind::TextBox:
                    candidates[Click].push_back(c);
                    candidates[Type].push_back(c);
                    candidates[Edit].push_back(c);
                    candidates[Erase].push_back(c);
                    break;
                case ControlKind::CommandButton:
                    // Buttons do the work: they come up more often than a click into a box.
                    candidates[Click].insert(candidates[Click].end(), 3, c);
                    break;
                case ControlKind::OptionButton:
                case ControlKind::CheckBox:
                    candidates[Click].push_back(c);
                    break;
                case ControlKind::FolderList:
                    if (c->ListCount() > 0) {
                        candidates[Open].push_back(c);
                    }
                    // A folder list can also be selected in and clicked, as the other lists can.
                    [[fallthrough]];
                case ControlKind::ListBox:
                case ControlKind::FileList:
                    if (c->ListCount() > 0) {
                        candidates[Select].push_back(c);
                    }
                    candidates[Click].push_back(c);
                    break;
                case ControlKind::DriveList:
                    candidates[Drive].push_back(c);
                    break;
                default:
                    // Other controls, such as labels, are worth a click only if the program
                    // attached a handler.
                    if (c->Click) {
                        candidates[Click].push_back(c);
                    }
            }
        }
    }
    if (shownForms.empty()) {
        // step restarts an ended program before it gets here, so having no window means that the
        // user is stuck.
        fail("no window is shown, yet the program has not ended");
    }
    const Control* focus = app.focus();
    const bool canTab = focus != nullptr && focus->form().shown();

    int total = 0;
    int available[KindCount];
    for (int k = 0; k < KindCount; ++k) {
        const bool any = k == Tab                  ? canTab
                         : k == Close || k == Fill ? !shownForms.empty()
                                                   : !candidates[k].empty();
        // A kind with nothing to act on weighs nothing and cannot be rolled. Close and Fill are
        // open whenever a form is shown, so the total is at least 18 at this point.
        available[k] = any ? weights[k] : 0;
        total += available[k];
    }
    int roll = below(total);
    int kind = 0;
    // Walks through the weights until the roll falls inside one. With clicks and typing available,
    // a roll of 45 passes the 40 of Click, leaves 5, and lands in the 22 of Type.
    while (roll >= available[kind]) {
        roll -= available[kind];
        ++kind;
    }
    auto chosen = [&]() -> Control& {
        auto& list = candidates[kind];
        return *list[static_cast<std::size_t>(below(static_cast<int>(list.size())))];
    };

    ++actions_;
    if (kind == Fill) {
        planFilling(
            *shownForms[static_cast<std::size_t>(below(static_cast<int>(shownForms.size())))]);
        // The first part of the plan is carried out at once and the rest in the following steps.
        // There may be nothing to do if the form has no usable control among those planned.
        if (!followPlan()) {
            note("# nothing to fill");
        }
        return;
    }
    // Tab and Close have no candidate list, so calling chosen for them would draw from an empty
    // one.
    Control* target = kind != Tab && kind != Close ? &chosen() : nullptr;
    if (target != nullptr) {
        static const char* const verbs[KindCount] = {"click", "type",  "edit", "erase", "select",
                                                     "open",  "drive", "tab",  "close", "fill"};
        ++coverage_[std::string(verbs[kind]) + " " + nameOf(*target)];
    }
    try {
        switch (kind) {
            case Click: {
                clickTracked(*target);
                break;
            }
            case Type: {
                Control& c = *target;
                // Typing favours random text, two times in three, while Edit below splits evenly
                // between fitting and random values.
                const std::string text = below(3) == 0 ? fittingText(c.name()) : randomText();
                note("type " + nameOf(c) + " " + quoted(text));
                user.type(c, text);
                break;
            }
            case Edit: {
                Control& c = *target;
                const std::string text = below(2) == 0 ? fittingText(c.name()) : randomText();
                note("# replaced by the user at once\nerase " + nameOf(c) + "\ntype " + nameOf(c) +
                     " " + quoted(text));
                user.edit(c, text);
                break;
            }
            case Erase: {
                Control& c = *target;
                note("erase " + nameOf(c));
                user.erase(c);
                break;
            }
            case Select: {
                Control& c = *target;
                const int index = below(c.ListCount());
                note("select " + nameOf(c) + " " + std::to_string(index));
                user.select(c, index);
                break;
            }
            case Open: {
                Control& c = *target;
                const int index = below(c.ListCount());
                note("open " + nameOf(c) + " " + std::to_string(index));
                user.open(c, index);
                break;
            }
            case Drive: {
                Control& c = *target;
                const auto drives = app.fileBrowser().drives();
                const std::string drive =
                    drives.empty()
                        ? "C:"
                        : drives[static_cast<std::size_t>(below(static_cast<int>(drives.size())))];
                note("drive " + nameOf(c) + " " + drive);
                user.chooseDrive(c, drive);
                break;
            }
            case Tab:
                note("tab");
                user.tab();
                break;
            case Close: {
                Form& form = *shownForms[static_cast<std::size_t>(
                    below(static_cast<int>(shownForms.size())))];
                note("close " + form.name());
                user.close(form);
                break;
            }
            default:
                break;
        }
    } catch (const toolkit::ActionRefused& refused) {
        // Caught ahead of the general handler, so that a wrong choice by this harness is not
        // reported as an exception out of the program.
        fail(std::string("the toolkit refused an action the harness chose: ") + refused.what());
    } catch (const std::exception& e) {
        fail(std::string("an exception left the user action: ") + e.what());
    }
}

// Runs after the start and after each step, and stops at the first rule that is broken. An
// unhandled error is looked at first, since it explains best what the later checks would find.
void SoakRun::checkInvariants() {
    if (!presenter_.runTimeErrors.empty()) {
        fail("an error no handler took ended the program:\n" + presenter_.runTimeErrors.front());
    }
    if (presenter_.boxesThisStep > BoxesPerStepLimit) {
        fail(std::to_string(presenter_.boxesThisStep) + " message boxes in one step");
    }
    const int count = program_->vars().WaypointCount;
    // Holds the highest count seen, not a number of occurrences as the other coverage entries do.
    // It shows how close a run came to the capacity.
    coverage_["most waypoints"] = std::max(coverage_["most waypoints"], count);
    if (count < 0 || count > WaypointCapacity) {
        fail("WaypointCount is " + std::to_string(count));
    }
    toolkit::Application& app = program_->app();
    // An ended program needs no window, but the files it left behind are still checked below.
    if (!app.ended()) {
        if (Form* editor = app.loadedForm("ModifyProcedure")) {
            checkEditor(*editor);
        } else {
            // The list went away with the editor, so old pairs must not excuse differences in the
            // next one.
            renamed_.clear();
        }
        const auto forms = app.loadedForms();
        if (std::none_of(forms.begin(), forms.end(), [](const Form* f) { return f->shown(); })) {
            fail("no window is shown, yet the program has not ended");
        }
    }
    checkProcedureFolders();
    checkSettingsFile();
}

void SoakRun::checkEditor(Form& editor) {
    const Control& list = editor["WaypointList"];
    const int count = program_->vars().WaypointCount;
    // Compared first, because the loop below uses one index for both the lines and the records.
    if (list.ListCount() != count) {
        fail("the editor's list has " + std::to_string(list.ListCount()) + " lines for " +
             std::to_string(count) + " waypoints");
    }
    // A line shows the name the record got when it was added or read (a name field holds its
    // first 10 characters), or the name a Modify replaced.
    for (int k = 0; k < count; ++k) {
        const std::string line = withoutTrailingBlanks(list.List(k).substr(0, 10));
        const std::string name(
            program_->vars().Waypoints[static_cast<std::size_t>(k)].Name.withoutTrailingBlanks());
        // The pair has to match on both sides: a line SEA beside a record OLM passes only if a
        // Modify made that very change. Lines that moved against their records are therefore still
        // caught.
        if (line != name && renamed_.count({line, name}) == 0) {
            fail("line " + std::to_string(k) + " " + quoted(list.List(k)) +
                 " stands beside record " + std::to_string(k) + " named " + quoted(name));
        }
    }
}

// Looks for procedure files the program damaged. The bytes are read after each step, but only a
// file whose content is neither the sample's nor already accepted goes through the reader.
void SoakRun::checkProcedureFolders() {
    const platform::FileSystem files = machine_.fileSystem();
    const SampleData& data = sampleData();
    for (const char* folder : ProcedureFolders) {
        const std::string windowsFolder = std::string(NavdataFolder) + "\\" + folder;
        const auto host = files.findExisting(windowsFolder);
        if (!host) {
            fail("the folder " + windowsFolder + " went away");
        }
        for (const auto& entry : fs::directory_iterator(*host)) {
            const std::string name = entry.path().filename().string();
            const std::string relative = std::string(folder) + "\\" + name;
            if (!entry.is_regular_file()) {
                fail(relative + " is not a file");
            }
            const std::string bytes = readHostFile(entry.path());
            const auto sample = data.files.find(relative);
            // Files as they were delivered are not judged, so the rules below hold only for what
            // was written later, the long procedure of the constructor included.
            if (sample != data.files.end() && sample->second == bytes) {
                continue;
            }
            const auto checked = checkedFiles_.find(relative);
            // Keyed by content as well as name, so a file that is written again with other bytes
            // is checked again.
            if (checked != checkedFiles_.end() && checked->second == bytes) {
                continue;
            }
            const std::string ending = std::string(procedure::EndLine) + "\r\n";
            // The end line must be the very last thing, CR LF included. This catches both a file
            // cut short and one with text left over after its end.
            if (!bytes.ends_with(ending)) {
                fail(relative + " was changed and does not end with the end line:\n" + bytes);
            }
            // A new table of full capacity for each file, so that no record of the previous file
            // shows through.
            std::vector<WaypointRecord> table(WaypointCapacity);
            procedure::ReadOutcome outcome;
            try {
                outcome =
                    procedure::readProcedureFile(files, windowsFolder + "\\" + name,
                                                 std::string_view(folder) == "Approaches", table);
            } catch (const std::exception& e) {
                fail(relative + " was changed and the reader refuses it (" + e.what() + "):\n" +
                     bytes);
            }
            if (outcome.coordinatesCut) {
                // The program writes numbers only; a latitude that does not read as one is taken
                // for the older coordinate form, and the next opening cuts it short.
                fail(relative + " was changed and holds a latitude that is not a number:\n" +
                     bytes);
            }
            // Remembered only after the checks above have passed.
            checkedFiles_[relative] = bytes;
        }
    }
}

void SoakRun::checkSettingsFile() {
    const auto bytes = machine_.readFile(SettingsFile);
    if (!bytes) {
        return;  // taken away before a start; the start-up makes it again or ends
    }
    int lines = 0;
    std::size_t at = 0;
    while (at < bytes->size()) {
        // Lines are counted by CR LF, and a last line without one counts too. The constructor's
        // settings give 4, and an empty file gives 0 and fails.
        const std::size_t end = bytes->find("\r\n", at);
        ++lines;
        at = end == std::string::npos ? bytes->size() : end + 2;
    }
    if (lines != 3 && lines != 4) {
        fail("the settings file has " + std::to_string(lines) + " lines:\n" + *bytes);
    }
}

}  // namespace velkaro::soak
