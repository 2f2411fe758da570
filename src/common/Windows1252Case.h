#pragma once

// Letter case in the program's 8-bit text (Windows-1252), as Windows changes it: the ASCII
// letters, the accented letters of the upper half and the few letters among 0x80 to 0x9F
// (Š Œ Ž Ÿ). A letter whose other case the code page cannot hold (ß, µ) stays as it is, and
// so does every byte that is no letter.
namespace velkaro {

char windows1252Upper(char c);
char windows1252Lower(char c);

}  // namespace velkaro
