#pragma once

#include <string>
#include <string_view>

// A latitude or longitude typed as whole degrees and minutes beside a hemisphere choice. A "-"
// typed before the degrees and the South (West) choice say the same thing, so either one puts
// the position on that side and both together never turn it back.
namespace velkaro {

// Whether the degree text carries a "-" of its own (blanks before it aside).
bool TypedNegative(std::string_view degrees);

// Decimal degrees, South and West negative: -(|d| + m / 60) when the degrees carry a "-" or
// southOrWest is chosen, else |d| + m / 60; d and m read with LenientNumber.
double TypedPosition(std::string_view degrees, std::string_view minutes, bool southOrWest);

// The degree text as a record keeps it: the text as typed, with a "-" put in front for South
// (West) unless the text already carries one.
std::string SignedDegreesText(std::string_view degrees, bool southOrWest);

}  // namespace velkaro
