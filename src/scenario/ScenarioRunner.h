#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace velkaro::scenario {

// The outcome of one scenario file: one line per failed check ("file:line: expected ..., found
// ...").
struct ScenarioResult {
    std::string file;
    std::vector<std::string> failures;
    bool passed() const { return failures.empty(); }
};

// Runs one scenario file on a fresh, empty temporary machine.
ScenarioResult runScenarioFile(const std::string& path);
// Runs scenario text (file names the scenario in messages).
ScenarioResult runScenarioText(const std::string& text, const std::string& file);

// Runs the files, prints every failure and "N passed, N failed"; returns the exit status.
int runScenarioFiles(const std::vector<std::string>& paths, std::ostream& out);

}  // namespace velkaro::scenario
