#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velkaro {

// An n-character text field: it always holds exactly N characters. Assigning a longer text
// cuts it at N, a shorter one is padded with blanks on the right. The characters live inside
// the value, so a table of records holds no per-field heap storage.
template <std::size_t N>
class FixedText {
  public:
    FixedText() { chars_.fill(' '); }
    FixedText(std::string_view text) { assign(text); }  // NOLINT: fields take texts implicitly

    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }

    void assign(std::string_view text) {
        const std::size_t n = std::min(N, text.size());
        std::copy_n(text.data(), n, chars_.begin());
        std::fill(chars_.begin() + n, chars_.end(), ' ');
    }

    static constexpr std::size_t width() { return N; }
    std::string_view view() const { return {chars_.data(), N}; }
    std::string str() const { return std::string(view()); }
    // Implicit, so that a record's field joins and compares with texts directly, as the
    // procedures use it.
    operator std::string() const { return str(); }  // NOLINT

    // The field without its trailing blanks (leading blanks are kept).
    std::string_view withoutTrailingBlanks() const {
        std::size_t end = N;
        while (end > 0 && chars_[end - 1] == ' ') {
            --end;
        }
        return {chars_.data(), end};
    }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.chars_ == b.chars_; }
    friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }

  private:
    std::array<char, N> chars_;
};

}  // namespace velkaro
