#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/SharedVariables.h"
#include "toolkit/Control.h"

namespace velkaro::scenario {

// The text of a control's property as scenarios compare it ("True", "FFFFFF", "3"), or nothing
// for a property the runner does not know.
std::optional<std::string> controlProperty(const toolkit::Control& control,
                                           std::string_view property);

// The text of a field of a waypoint record (fixed-width fields with their blanks).
std::optional<std::string> waypointField(const WaypointRecord& record, std::string_view field);
// The text of a field of a navigation table's record; nothing for an unknown table or field
// or an index past the table.
std::optional<std::string> tableField(const SharedVariables& vars, std::string_view table,
                                      long long index, std::string_view field);

}  // namespace velkaro::scenario
