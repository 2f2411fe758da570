#pragma once

#include <string>
#include <string_view>

#include "common/FixedText.h"

namespace velkaro {

// A position in decimal degrees as the search form shows it and hands it on: the hemisphere
// letter, the whole degrees without sign, and the decimal minutes in a 9-character field.
struct DegreesMinutes {
    std::string Hemisphere;
    std::string Degrees;
    FixedText<9> Minutes;
};

DegreesMinutes SplitLatitude(double degrees);   // "N" from 0 up, else "S"
DegreesMinutes SplitLongitude(double degrees);  // "E" from 0 up, else "W"

// A number as SignedNumberText writes it, without the blank before a value that is not
// negative, and with a value so small that it would take an exponent (6E-05) written out in
// plain decimals (.00006), so that a narrow field cut from it still holds its leading digits.
std::string PlainDecimalText(double value);

// "S33 15        Latitude": hemisphere, degrees, a blank, the nine minute characters, then
// the word given (" Latitude", " Longitude").
std::string PositionCaption(const DegreesMinutes& position, std::string_view word);

}  // namespace velkaro
