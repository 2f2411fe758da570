#pragma once

#include <string>
#include <string_view>

// The program's texts are 8-bit Windows-1252 (the Western code page of the Windows side of a
// Wine prefix). File names on the host, the registry's wide texts and the window's strings are
// Unicode; these turn one into the other.
namespace velkaro {

// The Unicode character a byte stands for. The five bytes the code page leaves unused stand
// for the control characters of the same number, so every byte goes there and back.
char32_t unicodeOfWindows1252(unsigned char byte);

// The byte of a Unicode character, or "?" when the code page has none.
char windows1252ByteOf(char32_t code);

// UTF-8 to the program's text. A character the code page cannot hold, and each byte of a
// sequence that is no UTF-8, becomes "?".
std::string windows1252FromUtf8(std::string_view utf8);
// The same, but a character the code page cannot hold is spelled out as its code ("<U+65E5>")
// and a byte that is no UTF-8 as its value ("<E9>"): names that read alike with "?" in them
// can be told apart so.
std::string windows1252SpelledOut(std::string_view utf8);
// The program's text to UTF-8.
std::string utf8FromWindows1252(std::string_view text);

}  // namespace velkaro
