// A fix search over a full table, through the search form, against the plainest scan that
// compares the stored identifiers: the form should cost at most twice the plain scan.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "common/SharedVariables.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Registry.h"
#include "program/Program.h"
#include "scenario/ScenarioMachine.h"
#include "toolkit/MessageBox.h"

namespace {

using namespace velkaro;

// Five letters from a number, so that every identifier differs from the one searched.
std::string identifierFor(std::size_t n) {
    std::string id(5, 'A');
    for (int i = 4; i >= 0; --i) {
        id[static_cast<std::size_t>(i)] = static_cast<char>('A' + n % 26);
        n /= 26;
    }
    return id;
}

void fillFixes(SharedVariables& vars, const std::string& match) {
    vars.Fixes.clear();
    vars.Fixes.reserve(FixCapacity);
    for (std::size_t i = 0; i < FixCapacity; ++i) {
        // Short identifiers too, as the files hold them; the single match sits at the end.
        std::string id = identifierFor(i);
        if (i % 3 == 0) {
            id.resize(3);
        }
        if (id == match) {
            id.assign(1, 'Q');  // (assigning a literal here trips a false -Wrestrict in GCC 12)
        }
        FixRecord fix;
        fix.ID = id;
        fix.Lat = "47.435278";
        fix.Lon = "-122.309722";
        vars.Fixes.push_back(fix);
    }
    vars.Fixes.back().ID = match;
    vars.LastFixIndex = static_cast<std::int32_t>(vars.Fixes.size()) - 1;
}

struct SearchMachine {
    SearchMachine()
        : platform(machine.fileSystem(), std::make_unique<platform::MemoryRegistry>(),
                   std::make_unique<platform::FixedClock>(platform::Date{2026, 12, 18}),
                   "C:\\Velkaro"),
          program(platform, presenter) {
        fillFixes(program.vars(), "ZZZZ");
    }
    scenario::ScenarioMachine machine;
    platform::Platform platform;
    toolkit::DefaultPresenter presenter;
    Program program;
};

void FormFixSearch(benchmark::State& state) {
    SearchMachine m;
    auto& app = m.program.app();
    // Swapped in rather than assigned from a literal, which draws a false -Wrestrict from GCC 12.
    std::string fixSearch(1, 'F');
    m.program.vars().SearchPurpose.swap(fixSearch);
    app.show("FindWaypointForm");
    auto& form = app.form("FindWaypointForm");
    for (auto _ : state) {
        form["SearchText"].setText("zzzz");
        form["SearchCommand"].Click();
        benchmark::DoNotOptimize(form["WaypointListBox"].ListCount());
    }
    if (form["WaypointListBox"].ListCount() != 1 || !form["AddWaypoint"].Enabled()) {
        state.SkipWithError("the search did not find its one fix");
    }
}
BENCHMARK(FormFixSearch)->Unit(benchmark::kMillisecond);

void PlainIdentifierScan(benchmark::State& state) {
    SearchMachine m;
    const auto& fixes = m.program.vars().Fixes;
    const FixedText<5> key("ZZZZ");
    for (auto _ : state) {
        std::size_t found = 0;
        for (const FixRecord& fix : fixes) {
            if (fix.ID == key) {
                ++found;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(PlainIdentifierScan)->Unit(benchmark::kMillisecond);

}  // namespace
