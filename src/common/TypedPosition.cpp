#include "common/TypedPosition.h"

#include <cmath>

#include "common/NumberForms.h"
#include "common/TextForms.h"

namespace velkaro {

bool TypedNegative(std::string_view degrees) {
    return LTrim(degrees).starts_with('-');
}

double TypedPosition(std::string_view degrees, std::string_view minutes, bool southOrWest) {
    const double value = std::fabs(LenientNumber(degrees)) + LenientNumber(minutes) / 60.0;
    return southOrWest || TypedNegative(degrees) ? -value : value;
}

std::string SignedDegreesText(std::string_view degrees, bool southOrWest) {
    if (southOrWest && !TypedNegative(degrees)) {
        return "-" + std::string(degrees);
    }
    return std::string(degrees);
}

}  // namespace velkaro
