#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkaro::scenario {

// Splits a scenario line into words: blanks separate words, "..." is one word taken literally
// with "" standing for one ". Fails (std::invalid_argument) on an unclosed quote.
std::vector<std::string> splitWords(std::string_view line);

}  // namespace velkaro::scenario
