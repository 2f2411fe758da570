#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro::scenario {

// A check or action that failed; the message is "what was expected, what was found".
struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A failure after which the scenario cannot go on.
struct ScenarioStopped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits a scenario line into words: blanks separate words, "..." is one word taken literally
// with "" standing for one ". Fails (std::invalid_argument) on an unclosed quote.
std::vector<std::string> splitWords(std::string_view line);

// A command has one fixed form, so that a stray word is not passed over: count words, or with
// a check's operator at operatorAt (not 0) at least count. The VALUE or REGEX after a check's
// "=" or "~" is the rest of the line, its words joined by one blank: an unquoted text with
// blanks is then checked whole rather than by its first word. Stops the scenario, naming the
// usage, when the line does not fit.
void shape(const std::vector<std::string>& w, std::size_t count, std::size_t operatorAt,
           const char* op, const char* usage);

}  // namespace velkaro::scenario
