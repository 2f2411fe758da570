#pragma once

#include <string>
#include <string_view>

// Text routines in the forms the program relies on: trimming removes blanks only, positions
// are 1-based, comparisons are exact.
namespace velkaro {

std::string Trim(std::string_view text);
// The same as a view into the text, for scans that must not build a text per record.
std::string_view TrimmedView(std::string_view text);  // blanks on both sides
std::string LTrim(std::string_view text);             // leading blanks
std::string RTrim(std::string_view text);             // trailing blanks
std::string UCase(std::string_view text);             // letters of Windows-1252 to upper case
std::string LCase(std::string_view text);             // and to lower case

// Substring from the 1-based start, at most length characters (what there is); a start below
// 1 or a negative length fails with VbError(err::InvalidProcedureCall). length -1: to the end.
std::string Mid(std::string_view text, long long start, long long length = -1);
std::string Left(std::string_view text, long long length);
std::string Right(std::string_view text, long long length);

// 1-based position of what in text, searching from the 1-based start; 0 when absent. An empty
// what gives start while start is at most the length plus 1. A start below 1 fails with
// VbError(err::InvalidProcedureCall).
long long InStr(std::string_view text, std::string_view what, long long start = 1);

}  // namespace velkaro
