#include "scenario/ScenarioRunner.h"

#include <deque>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "common/NumberForms.h"
#include "scenario/ScenarioKeys.h"
#include "scenario/ScenarioMachine.h"
#include "scenario/ScenarioQueries.h"
#include "scenario/ScenarioWords.h"
#include "toolkit/UserActions.h"

namespace velkaro::scenario {

namespace {

// Shows blanks at either end, and empty text, in a failure message.
std::string quote(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// Answers message boxes from the scenario's queued answers and keeps every box for checking.
class ScenarioPresenter : public toolkit::MessagePresenter {
  public:
    int present(const toolkit::MessageBoxRecord& box) override {
        if (box.buttons == toolkit::MessageButtons::OK) {
            pending.push_back(box);
            return toolkit::mb::OK;
        }
        if (answers.empty()) {
            throw ScenarioStopped("an answer for the question " + quote(box.prompt()) +
                                  ", none was given");
        }
        toolkit::MessageBoxRecord answered = box;
        answered.answer = answers.front().value;
        answers.pop_front();
        pending.push_back(answered);
        return answered.answer;
    }

    // An answer waiting for a question, with the scenario line that gave it.
    struct Answer {
        int value;
        std::size_t line;
    };
    std::deque<Answer> answers;
    std::deque<toolkit::MessageBoxRecord> pending;  // not yet checked by expect-message
};

// The last line gets its line break too: "a" and "b" give "a\r\nb\r\n", and no lines give empty
// text.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

class Interpreter {
  public:
    Interpreter(std::string file) : file_(std::move(file)) {}

    ScenarioResult run(const std::string& text) {
        ScenarioResult result{file_, {}};
        std::vector<std::string> lines;
        {
            std::istringstream in(text);
            std::string line;
            while (std::getline(in, line)) {
                if (!line.empty() && line.back() == '\r') {
                    line.pop_back();
                }
                lines.push_back(line);
            }
        }
        std::size_t i = 0;
        try {
            while (i < lines.size()) {
                const std::size_t number = i + 1;
                if (isComment(lines[i])) {
                    ++i;
                    continue;
                }
                std::vector<std::string> words;
                try {
                    words = splitWords(lines[i]);
                } catch (const std::invalid_argument& e) {
                    fail(result, number, std::string("a well-formed line, ") + e.what());
                    return result;
                }
                ++i;
                if (words.empty()) {
                    continue;
                }
                try {
                    execute(words, lines, i, number);
                } catch (const StepFailed& e) {
                    fail(result, number, e.what());
                } catch (const toolkit::ActionRefused& e) {
                    fail(result, number, std::string("a possible action, ") + e.what());
                    return result;
                } catch (const ScenarioStopped& e) {
                    fail(result, number, e.what());
                    return result;
                } catch (const std::exception& e) {
                    fail(result, number, std::string("a command that runs, ") + e.what());
                    return result;
                }
            }
        } catch (const toolkit::ProgramEnded&) {
            fail(result, i, "no end of the program outside an event, it ended");
        }
        for (const auto& box : presenter_.pending) {
            fail(result, lines.size(),
                 "every message box checked, " + quote(box.prompt()) + " was not");
        }
        // An answer no question took means the scenario believed in a question that never came.
        for (const auto& answer : presenter_.answers) {
            result.failures.push_back(file_ + ":" + std::to_string(answer.line) + ": answer " +
                                      std::to_string(answer.value) + " was never asked");
        }
        return result;
    }

  private:
    // A comment is ignored whatever it holds, an odd quote too.
    static bool isComment(std::string_view line) {
        const auto first = line.find_first_not_of(" \t");
        return first != std::string_view::npos && line[first] == '#';
    }

    // The texts passed in are worded to follow "expected", as in "a.txt:7: expected ended =
    // "true", found "false"".
    void fail(ScenarioResult& result, std::size_t line, const std::string& what) {
        result.failures.push_back(file_ + ":" + std::to_string(line) + ": expected " + what);
    }

    // Checks a minimum only. It lets expect read its second word, which decides the form that
    // shape then checks in full.
    static void need(const std::vector<std::string>& w, std::size_t count, const char* usage) {
        if (w.size() < count) {
            throw ScenarioStopped(std::string("the form ") + usage);
        }
    }

    // Needs from to be a valid index, which the callers ensure by calling shape first. With the
    // words expect, var, City, =, New, York and from = 4 the result is "New York".
    static std::string restOf(const std::vector<std::string>& w, std::size_t from) {
        std::string text = w[from];
        for (std::size_t k = from + 1; k < w.size(); ++k) {
            text += ' ' + w[k];
        }
        return text;
    }

    // Lines after "<<MARK" up to the line MARK.
    static std::vector<std::string> hereLines(const std::string& marker,
                                              const std::vector<std::string>& lines,
                                              std::size_t& next) {
        // A bare "<<" is refused because its mark would be empty and the first blank line would
        // close the text.
        if (!marker.starts_with("<<") || marker.size() < 3) {
            throw ScenarioStopped("<<MARK after the path");
        }
        const std::string mark = marker.substr(2);
        std::vector<std::string> body;
        // Lines are taken raw, so blank lines and lines starting with "#" belong to the text. The
        // mark must be the whole line: an indented one is read as text.
        while (next < lines.size() && lines[next] != mark) {
            body.push_back(lines[next++]);
        }
        if (next >= lines.size()) {
            throw ScenarioStopped("a line " + mark + " closing the text");
        }
        // Steps over the closing mark, which would otherwise be run as the next command.
        ++next;
        return body;
    }

    // Commands that act on the program come through here, so using one before start stops the
    // scenario instead of following a null pointer.
    Program& program() {
        if (machine_.program() == nullptr) {
            throw ScenarioStopped("start before this command");
        }
        return *machine_.program();
    }

    // Tells a name that no form is registered under from a form that exists but is not loaded, so
    // a misspelling is not taken for a fault in the program's flow.
    toolkit::Form& loadedForm(const std::string& name) {
        toolkit::Form* form = program().app().loadedForm(name);
        if (form == nullptr) {
            if (!program().app().isRegistered(name)) {
                throw StepFailed("a form " + name + ", there is none");
            }
            throw StepFailed(name + " loaded, it is not");
        }
        return *form;
    }

    // Splits at the first dot: "Main.Open" means control Open on form Main. A word without a dot
    // stops the scenario, while a missing form or control fails just this step.
    toolkit::Control& controlOf(const std::string& formDotControl) {
        const auto dot = formDotControl.find('.');
        if (dot == std::string::npos) {
            throw ScenarioStopped("FORM.CONTROL, got " + formDotControl);
        }
        toolkit::Form& form = loadedForm(formDotControl.substr(0, dot));
        toolkit::Control* control = form.find(formDotControl.substr(dot + 1));
        if (control == nullptr) {
            throw StepFailed("a control " + formDotControl + ", there is none");
        }
        return *control;
    }

    // stoll accepts a number followed by other characters: for "12x" it returns 12 with used = 2,
    // and the length 3 shows the rest. A minus sign is accepted, so callers check the range where
    // it matters.
    static long long integer(const std::string& word) {
        std::size_t used = 0;
        const long long value = std::stoll(word, &used);
        if (used != word.size()) {
            throw std::invalid_argument("not a whole number: " + word);
        }
        return value;
    }

    // Compares text, not values: "03" does not match "3", and case and blanks count.
    static void compare(const std::string& what, const std::string& expected,
                        const std::string& found) {
        if (expected != found) {
            throw StepFailed(what + " = " + quote(expected) + ", found " + quote(found));
        }
    }

    void execute(const std::vector<std::string>& w, const std::vector<std::string>& lines,
                 std::size_t& next, std::size_t number) {
        const std::string& command = w[0];
        if (command == "drive" && w.size() != 3) {  // "drive FORM.CONTROL D:" is the user's
            shape(w, 2, 0, "", "drive D:");
            machine_.addDrive(w[1][0]);
        } else if (command == "program-folder") {
            shape(w, 2, 0, "", "program-folder PATH");
            machine_.setProgramFolder(w[1]);
        } else if (command == "registry") {
            shape(w, 4, 0, "", "registry KEY NAME VALUE");
            machine_.registry().setString(w[1], w[2] == "*" ? "" : w[2], w[3]);
        } else if (command == "folder") {
            shape(w, 2, 0, "", "folder PATH");
            machine_.makeFolder(w[1]);
        } else if (command == "file" || command == "file-noeol") {
            shape(w, 3, 0, "", "file PATH <<MARK");
            const auto body = hereLines(w[2], lines, next);
            std::string bytes = joinLines(body);
            if (command == "file-noeol" && bytes.size() >= 2) {
                bytes.resize(bytes.size() - 2);
            }
            machine_.writeFile(w[1], bytes);
        } else if (command == "date") {
            shape(w, 2, 0, "", "date YYYY-MM-DD");
            int y = 0, m = 0, d = 0;
            if (std::sscanf(w[1].c_str(), "%d-%d-%d", &y, &m, &d) != 3) {
                throw ScenarioStopped("date YYYY-MM-DD");
            }
            machine_.setDate({y, m, d});
        } else if (command == "start") {
            shape(w, 1, 0, "", "start");
            machine_.start(presenter_);
        } else if (command == "answer") {
            shape(w, 2, 0, "", "answer 6|7");
            const long long answer = integer(w[1]);
            if (answer != toolkit::mb::Yes && answer != toolkit::mb::No) {
                throw ScenarioStopped("the form answer 6|7, got " + w[1]);
            }
            presenter_.answers.push_back({static_cast<int>(answer), number});
        } else if (command == "click") {
            shape(w, 2, 0, "", "click FORM.CONTROL");
            program().user().click(controlOf(w[1]));
        } else if (command == "type") {
            shape(w, 3, 0, "", "type FORM.CONTROL TEXT");
            program().user().type(controlOf(w[1]), w[2]);
        } else if (command == "erase") {
            shape(w, 2, 0, "", "erase FORM.CONTROL");
            program().user().erase(controlOf(w[1]));
        } else if (command == "focus") {
            shape(w, 2, 0, "", "focus FORM.CONTROL");
            program().user().focus(controlOf(w[1]));
        } else if (isKeyboardWord(command)) {
            runKeyboardWord(w, [this]() -> toolkit::UserActions& { return program().user(); });
        } else if (command == "select") {
            shape(w, 3, 0, "", "select FORM.CONTROL INDEX");
            program().user().select(controlOf(w[1]), static_cast<int>(integer(w[2])));
        } else if (command == "open") {
            shape(w, 3, 0, "", "open FORM.CONTROL INDEX");
            program().user().open(controlOf(w[1]), static_cast<int>(integer(w[2])));
        } else if (command == "drive-select" || (command == "drive" && w.size() == 3)) {
            shape(w, 3, 0, "", "drive FORM.CONTROL D:");
            program().user().chooseDrive(controlOf(w[1]), w[2]);
        } else if (command == "close") {
            shape(w, 2, 0, "", "close FORM");
            program().user().close(loadedForm(w[1]));
        } else if (command == "expect-message") {
            expectMessage(w);
        } else if (command == "expect") {
            expect(w, lines, next);
        } else {
            throw ScenarioStopped("a known command, got " + command);
        }
    }

    // Words are the lines of the message, and "title" is special only as the second last word: in
    // "expect-message Saved title Done" the line is "Saved" and the title "Done". Elsewhere it is
    // an ordinary message line.
    void expectMessage(const std::vector<std::string>& w) {
        std::vector<std::string> expectedLines;
        std::optional<std::string> title;
        for (std::size_t k = 1; k < w.size(); ++k) {
            if (w[k] == "title" && k + 2 == w.size()) {
                title = w[k + 1];
                break;
            }
            expectedLines.push_back(w[k]);
        }
        if (presenter_.pending.empty()) {
            throw StepFailed(
                "a message box " +
                quote(toolkit::MessageBoxRecord{expectedLines, {}, {}, {}, {}, {}}.prompt()) +
                ", there was none");
        }
        const toolkit::MessageBoxRecord box = presenter_.pending.front();
        // Removed before the comparison, so a box with the wrong text is reported once and not
        // again as unchecked at the end.
        presenter_.pending.pop_front();
        toolkit::MessageBoxRecord wanted;
        wanted.lines = expectedLines;
        // Both sides go through prompt(), so the expected lines are joined in the same way as
        // those of the program's box.
        compare("the message", wanted.prompt(), box.prompt());
        if (title) {
            compare("the message's title", *title, box.title);
        }
    }

    void expect(const std::vector<std::string>& w, const std::vector<std::string>& lines,
                std::size_t& next) {
        need(w, 2, "expect ...");
        const std::string& what = w[1];
        if (what == "var") {
            // In each form with an operator the value starts one word after it: here "=" is word 3
            // and the value starts at word 4. The minimum count makes sure that word exists.
            shape(w, 5, 3, "=", "expect var NAME = VALUE");
            const auto value = program().vars().byName(w[2]);
            if (!value) {
                throw StepFailed("a shared variable " + w[2] + ", there is none");
            }
            compare(w[2], restOf(w, 4), *value);
        } else if (what == "record") {
            shape(w, 6, 4, "=", "expect record I FIELD = VALUE");
            const long long index = integer(w[2]);
            // Checked ahead of the cast and the array access; valid indexes run from 0 to
            // WaypointCapacity - 1.
            if (index < 0 || index >= WaypointCapacity) {
                throw StepFailed("a record index below 201, got " + w[2]);
            }
            const auto value =
                waypointField(program().vars().Waypoints[static_cast<std::size_t>(index)], w[3]);
            if (!value) {
                throw StepFailed("a waypoint field " + w[3] + ", there is none");
            }
            compare("record " + w[2] + " " + w[3], restOf(w, 5), *value);
        } else if (what == "table") {
            shape(w, 7, 5, "=", "expect table TABLE I FIELD = VALUE");
            const auto value = tableField(program().vars(), w[2], integer(w[3]), w[4]);
            // An unknown table, an index outside it and an unknown field all arrive here as an
            // empty result, so one message serves the three cases.
            if (!value) {
                throw StepFailed("a field " + w[4] + " of " + w[2] + "(" + w[3] +
                                 "), there is none");
            }
            compare(w[2] + "(" + w[3] + ")." + w[4], restOf(w, 6), *value);
        } else if (what == "focus") {
            shape(w, 3, 0, "", "expect focus FORM.CONTROL");
            const toolkit::Control* focus = program().app().focus();
            // With no focus the text is "none", which a scenario can check as "expect focus none".
            const std::string found = focus ? focus->form().name() + "." + focus->name() : "none";
            compare("the focus", w[2], found);
        } else if (what == "loaded" || what == "shown") {
            shape(w, 4, 0, "", "expect loaded|shown FORM true|false");
            const bool found =
                what == "loaded" ? program().app().isLoaded(w[2]) : program().app().isShown(w[2]);
            // These states are written in lower case, unlike the flags of controls, which flagText
            // words as "True".
            compare(what + " " + w[2], w[3], found ? "true" : "false");
        } else if (what == "ended") {
            shape(w, 3, 0, "", "expect ended true|false");
            compare("ended", w[2], program().app().ended() ? "true" : "false");
        } else if (what == "exit-status") {
            shape(w, 3, 0, "", "expect exit-status 0|1");
            compare("exit status", w[2], NumberText(program().app().exitStatus()));
        } else if (what == "file") {
            shape(w, 4, 0, "", "expect file PATH <<MARK");
            // The text is consumed before the file is looked up. If a missing file threw first,
            // next would still point at the text and run would execute its lines as commands. The
            // comparison also demands "\r\n" after each line, the last included.
            const std::string expected = joinLines(hereLines(w[3], lines, next));
            const auto found = machine_.readFile(w[2]);
            if (!found) {
                throw StepFailed("the file " + w[2] + ", it does not exist");
            }
            compare("the file " + w[2], expected, *found);
        } else if (what == "file-line") {
            shape(w, 6, 4, "~", "expect file-line PATH N ~ REGEX");
            expectFileLine(w[2], integer(w[3]), restOf(w, 5));
        } else if (what == "file-lines") {
            shape(w, 5, 3, "=", "expect file-lines PATH = N");
            const auto found = machine_.readFile(w[2]);
            if (!found) {
                throw StepFailed("the file " + w[2] + ", it does not exist");
            }
            compare("the lines of " + w[2], restOf(w, 4),
                    NumberText(static_cast<long long>(fileLines(*found).size())));
        } else if (what == "no-file") {
            shape(w, 3, 0, "", "expect no-file PATH");
            if (machine_.fileExists(w[2])) {
                throw StepFailed("no file " + w[2] + ", it exists");
            }
        } else {
            // Any other second word is taken as a form's or control's property. The keywords above
            // hold no dot and a property needs one, so the two cannot clash.
            expectProperty(w);
        }
    }

    // Accepts "\r\n", a lone "\r" and a lone "\n" as line ends. "a\r\n\r\nb" gives "a", "" and
    // "b"; a break at the very end adds no empty line, so "a\r\n" is one line and an empty file
    // has none.
    static std::vector<std::string> fileLines(const std::string& bytes) {
        std::vector<std::string> result;
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find_first_of("\r\n", start);
            if (end == std::string::npos) {
                result.push_back(bytes.substr(start));
                break;
            }
            result.push_back(bytes.substr(start, end - start));
            // Skips both characters of a "\r\n" pair, which would otherwise count as two breaks;
            // the length test keeps a "\r" in the last position from reading past the end.
            start =
                end +
                ((bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1);
        }
        return result;
    }

    void expectFileLine(const std::string& path, long long number, const std::string& pattern) {
        const auto found = machine_.readFile(path);
        if (!found) {
            throw StepFailed("the file " + path + ", it does not exist");
        }
        const auto all = fileLines(*found);
        // Lines count from 1, so an empty file has no valid number.
        if (number < 1 || number > static_cast<long long>(all.size())) {
            throw StepFailed("a line " + std::to_string(number) + " in " + path + ", it has " +
                             std::to_string(all.size()));
        }
        const std::string& line = all[static_cast<std::size_t>(number - 1)];
        // The pattern may match anywhere in the line; a check of the whole line needs "^" and "$".
        // A malformed pattern throws and ends the scenario through run.
        if (!std::regex_search(line, std::regex(pattern, std::regex::ECMAScript))) {
            throw StepFailed("line " + std::to_string(number) + " of " + path + " ~ " + pattern +
                             ", found " + quote(line));
        }
    }

    // The number of dots decides: "Main.Caption" is the form's caption, "Main.Count" a variable of
    // the form, and "Main.List1.ListCount" a property of a control.
    void expectProperty(const std::vector<std::string>& w) {
        shape(w, 4, 2, "=", "expect FORM.CONTROL.PROPERTY = VALUE");
        const std::string& target = w[1];
        const auto firstDot = target.find('.');
        if (firstDot == std::string::npos) {
            throw ScenarioStopped("expect FORM.CONTROL.PROPERTY, got " + target);
        }
        const std::string formName = target.substr(0, firstDot);
        const std::string rest = target.substr(firstDot + 1);
        toolkit::Form& form = loadedForm(formName);
        const auto secondDot = rest.find('.');
        if (secondDot == std::string::npos) {
            // Comes before the variable lookup, so "Caption" after a form means its caption even
            // if the form has a variable of that name.
            if (rest == "Caption") {
                compare(target, restOf(w, 3), form.Caption());
                return;
            }
            const auto value = form.variable(rest);
            if (!value) {
                throw StepFailed("a form variable " + target + ", there is none");
            }
            compare(target, restOf(w, 3), *value);
            return;
        }
        // controlOf cannot be used here: it would take everything after the first dot, property
        // included, as the control's name.
        toolkit::Control* control = form.find(rest.substr(0, secondDot));
        if (control == nullptr) {
            throw StepFailed("a control " + formName + "." + rest.substr(0, secondDot) +
                             ", there is none");
        }
        const auto value = controlProperty(*control, rest.substr(secondDot + 1));
        if (!value) {
            throw StepFailed("a property " + rest.substr(secondDot + 1) + ", there is none");
        }
        compare(target, restOf(w, 3), *value);
    }

    std::string file_;
    // Must stay declared before machine_: members are destroyed in reverse order, so the machine
    // goes first, along with the program that was started with a reference to this presenter.
    ScenarioPresenter presenter_;
    ScenarioMachine machine_;
};

}  // namespace

ScenarioResult runScenarioText(const std::string& text, const std::string& file) {
    Interpreter interpreter(file);
    return interpreter.run(text);
}

ScenarioResult runScenarioFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {path, {path + ":0: expected a readable scenario file, it cannot be opened"}};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return runScenarioText(text.str(), path);
}

int runScenarioFiles(const std::vector<std::string>& paths, std::ostream& out) {
    int passed = 0;
    int failed = 0;
    for (const auto& path : paths) {
        const ScenarioResult result = runScenarioFile(path);
        for (const auto& failure : result.failures) {
            out << failure << '\n';
        }
        (result.passed() ? passed : failed)++;
    }
    out << passed << " passed, " << failed << " failed\n";
    // An empty list gives 1, so a call that was handed no scenarios does not look like a success.
    return failed == 0 && !paths.empty() ? 0 : 1;
}

}  // namespace velkaro::scenario
