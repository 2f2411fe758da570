#include "common/TextForms.h"

#include <algorithm>

#include "common/VbError.h"
#include "common/Windows1252Case.h"

namespace velkaro {

namespace {

// Tabs and other white space are kept on purpose: the program's texts treat only the blank as
// padding (fixed-width fields are padded with it).
constexpr char kBlank = ' ';

void requireNonNegative(long long length, const char* what) {
    if (length < 0) {
        throw VbError(err::InvalidProcedureCall, std::string(what) + " " + std::to_string(length));
    }
}

}  // namespace

std::string Trim(std::string_view text) {
    return std::string(TrimmedView(text));
}

std::string_view TrimmedView(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::string LTrim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlank);
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
    const std::size_t last = text.find_last_not_of(kBlank);
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

// The program's text is Windows-1252, and its accented letters change case too, so a name
// typed as "café" becomes "CAFÉ" as the file system folds it.
std::string UCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), windows1252Upper);
    return out;
}

std::string LCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), windows1252Lower);
    return out;
}

// Length -1 is the "to the end" of the default argument; any other negative length fails.
std::string Mid(std::string_view text, long long start, long long length) {
    if (start < 1) {
        throw VbError(err::InvalidProcedureCall, "start " + std::to_string(start));
    }
    if (length != -1) {
        requireNonNegative(length, "length");
    }
    const auto from = static_cast<unsigned long long>(start - 1);
    if (from >= text.size()) {
        return {};
    }
    const std::size_t available = text.size() - static_cast<std::size_t>(from);
    const std::size_t count =
        length == -1
            ? available
            : static_cast<std::size_t>(std::min(static_cast<unsigned long long>(length),
                                                static_cast<unsigned long long>(available)));
    return std::string(text.substr(static_cast<std::size_t>(from), count));
}

std::string Left(std::string_view text, long long length) {
    requireNonNegative(length, "length");
    const auto count = std::min(static_cast<unsigned long long>(length),
                                static_cast<unsigned long long>(text.size()));
    return std::string(text.substr(0, static_cast<std::size_t>(count)));
}

std::string Right(std::string_view text, long long length) {
    requireNonNegative(length, "length");
    const auto count = static_cast<std::size_t>(std::min(
        static_cast<unsigned long long>(length), static_cast<unsigned long long>(text.size())));
    return std::string(text.substr(text.size() - count));
}

// A start below 1 fails like a bad substring start. An empty `what` is found at the start itself
// while that lies within the text or just past its end.
long long InStr(std::string_view text, std::string_view what, long long start) {
    if (start < 1) {
        throw VbError(err::InvalidProcedureCall, "start " + std::to_string(start));
    }
    const auto from = static_cast<unsigned long long>(start - 1);
    if (from > text.size()) {
        return 0;
    }
    const std::size_t found = text.find(what, static_cast<std::size_t>(from));
    return found == std::string_view::npos ? 0 : static_cast<long long>(found) + 1;
}

}  // namespace velkaro
