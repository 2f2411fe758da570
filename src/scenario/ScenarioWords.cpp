/*
 * Cuts a scenario line into words and checks that a command has the words its form asks for. The
 * runner splits first and then calls shape, whose success lets it read words by index.
 */
#include "scenario/ScenarioWords.h"

#include <stdexcept>

namespace velkaro::scenario {

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        std::string word;
        // Special only at the start of a word: a"b is one plain word. "say ""hi""" gives say "hi",
        // and "" alone gives an empty word.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        word += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                word += line[i++];
            }
            if (!closed) {
                throw std::invalid_argument("unclosed quote");
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

void shape(const std::vector<std::string>& w, std::size_t count, std::size_t operatorAt,
           const char* op, const char* usage) {
    const bool fits = operatorAt == 0 ? w.size() == count : w.size() >= count;
    // The count is tested first, so w[operatorAt] is read only when the line is long enough, given
    // operatorAt below count.
    if (!fits || (operatorAt != 0 && w[operatorAt] != op)) {
        throw ScenarioStopped(std::string("the form ") + usage);
    }
}

}  // namespace velkaro::scenario
