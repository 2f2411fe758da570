// Properties of the navigation data readers on arbitrary bytes. Each line parser either gives
// a record cut from the line's columns or fails with its own error; the loader, given the
// input split at form feeds into the fix, navaid and airport files, either fills each table
// with one record per data line (the last index one below the count) or ends the program
// with one problem report and no message box.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/VbError.h"
#include "navdata/NavDataLoader.h"
#include "platform/TextFile.h"
#include "program/Program.h"
#include "scenario/ScenarioMachine.h"

namespace {

using namespace velkaro;

constexpr const char* Folder = "C:\\FS2000\\FMCWP\\navdata\\";

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

scenario::ScenarioMachine& machine() {
    static scenario::ScenarioMachine instance;
    static const bool made = (instance.makeFolder(Folder), true);
    (void)made;
    return instance;
}

// The field's text is what the line holds from the field's first column on, blanks after the
// line's end.
template <std::size_t N>
void checkCut(const FixedText<N>& field, std::string_view line, std::size_t column) {
    const std::string_view rest = column <= line.size() ? line.substr(column - 1) : "";
    const std::string_view text = field.view();
    const std::size_t held = std::min(N, rest.size());
    check(text.substr(0, held) == rest.substr(0, held));
    check(text.find_first_not_of(' ', held) == std::string_view::npos);
}

// The field's text is a run of the line's characters padded with blanks.
template <std::size_t N>
void checkTaken(const FixedText<N>& field, std::string_view line) {
    const std::string_view text = field.withoutTrailingBlanks();
    check(text.empty() || line.find(text) != std::string_view::npos);
}

void checkLineParsers(std::string_view line) {
    const FixRecord fix = ParseFixLine(line);
    checkCut(fix.ID, line, 25);
    checkCut(fix.Lat, line, 30);
    checkCut(fix.Lon, line, 40);

    try {
        const NavaidRecord navaid = ParseNavaidLine(line);
        checkCut(navaid.ID, line, 25);
        checkTaken(navaid.Lat, line);
        checkTaken(navaid.Lon, line);
        checkTaken(navaid.Freq, line);
        check(line.size() >= 34);
    } catch (const VbError& e) {
        check(e.number() == err::InvalidProcedureCall || e.number() == err::Overflow);
    }

    try {
        const AirportRecord airport = ParseAirportLine(line);
        checkCut(airport.ID, line, 25);
        checkCut(airport.Lat, line, 40);
        checkCut(airport.Lon, line, 50);
    } catch (const VbError& e) {
        check(e.number() == err::Overflow);
    }
}

// Data lines of a file as the loader counts them: every line that does not begin with ";".
std::size_t dataLines(const std::string& bytes) {
    platform::TextInput in("C:\\count.txt", bytes);
    std::size_t count = 0;
    while (!in.Eof()) {
        if (!in.nextLine().starts_with(';')) {
            ++count;
        }
    }
    return count;
}

template <class Record>
void checkTable(const std::vector<Record>& table, std::int32_t lastIndex,
                const std::string& bytes) {
    check(static_cast<std::int64_t>(lastIndex) == static_cast<std::int64_t>(table.size()) - 1);
    check(table.size() == dataLines(bytes));
}

void checkLoader(const std::string_view input) {
    std::vector<std::string> parts(3);
    std::size_t start = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? input.find('\f', start) : std::string_view::npos;
        parts[i] = std::string(
            input.substr(start, end == std::string_view::npos ? input.npos : end - start));
        start = end == std::string_view::npos ? input.size() : end + 1;
    }
    machine().writeFile(std::string(Folder) + "wpNavFIX.txt", parts[0]);
    machine().writeFile(std::string(Folder) + "wpNavAID.txt", parts[1]);
    machine().writeFile(std::string(Folder) + "wpNavAPT.txt", parts[2]);

    toolkit::DefaultPresenter presenter;
    platform::Platform platform(
        machine().fileSystem(), std::make_unique<platform::MemoryRegistry>(),
        std::make_unique<platform::FixedClock>(platform::Date{2026, 12, 18}), "C:\\Velkaro");
    Program program(platform, presenter);
    std::vector<std::string> problems;
    program.setProblemReporter([&problems](const std::string& text) { problems.push_back(text); });
    program.vars().FS2000Path = "C:\\FS2000";
    const bool loaded = program.app().runEvent([&program] { LoadNavData(program); });
    const auto& boxes = program.app().messageHistory();
    if (!loaded) {
        // The one box that tells why the program ends, then the end.
        check(program.app().ended());
        check(problems.size() == 1 && problems[0].starts_with(Folder));
        check(boxes.size() == 1 && boxes[0].title == "Program termination.");
        return;
    }
    check(boxes.empty());
    check(problems.empty());
    const SharedVariables& vars = program.vars();
    checkTable(vars.Fixes, vars.LastFixIndex, parts[0]);
    checkTable(vars.Navaids, vars.LastNavaidIndex, parts[1]);
    checkTable(vars.Airports, vars.LastAirportIndex, parts[2]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkLineParsers(input);
    platform::TextInput lines("C:\\lines.txt", std::string(input));
    while (!lines.Eof()) {
        checkLineParsers(lines.nextLine());
    }
    checkLoader(input);
    return 0;
}
