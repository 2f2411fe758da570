/*
 * Turns the state of controls, waypoint records and navigation tables into text, so that a
 * scenario can check it by comparing strings. Each lookup compares the asked name, case included,
 * with fixed spellings and returns an empty optional for one it does not know, which the runner
 * reports as a failed step. The functions take const references and keep no state, so a check
 * leaves the program as it found it.
 */
#include "scenario/ScenarioQueries.h"

#include <cstdio>

#include "common/NumberForms.h"
#include "toolkit/Form.h"

namespace velkaro::scenario {

namespace {

// The mask drops everything above the low 24 bits, so the result has exactly six digits and fits
// the buffer with its terminator: 0xFF gives "0000FF".
std::string colourText(std::uint32_t colour) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

// Reads the index out of "List(12)": the prefix takes 5 characters and the bracket 1, so 8 - 6 = 2
// digits remain. "List()", "List(-1)" and "List(x)" give nothing and so count as unknown
// properties.
std::optional<int> listArgument(std::string_view property) {
    if (!property.starts_with("List(") || !property.ends_with(")")) {
        return std::nullopt;
    }
    const std::string_view digits = property.substr(5, property.size() - 6);
    if (digits.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<std::string> controlProperty(const toolkit::Control& control,
                                           std::string_view property) {
    using toolkit::flagText;
    if (property == "Text")
        return control.Text();
    if (property == "Caption")
        return control.Caption();
    if (property == "Enabled")
        return flagText(control.Enabled());
    if (property == "Visible")
        return flagText(control.Visible());
    if (property == "Locked")
        return flagText(control.Locked());
    if (property == "BackColor")
        return colourText(control.BackColor());
    if (property == "ForeColor")
        return colourText(control.ForeColor());
    // Worded as a flag, so a scenario compares it in the same form as Enabled or Visible.
    if (property == "Value")
        return flagText(control.Value());
    if (property == "ListCount")
        return NumberText(control.ListCount());
    if (property == "ListIndex")
        return NumberText(control.ListIndex());
    if (property == "MaxLength")
        return NumberText(control.MaxLength());
    if (property == "Top")
        return NumberText(control.Top());
    if (property == "Height")
        return NumberText(control.Height());
    if (property == "Left")
        return NumberText(control.Left());
    if (property == "Width")
        return NumberText(control.Width());
    if (property == "Path")
        return control.Path();
    if (property == "Pattern")
        return control.Pattern();
    if (property == "Drive")
        return control.Drive();
    if (property == "FileName")
        return control.FileName();
    // Tried last because this name carries an argument and cannot be matched by equality like
    // those above.
    if (const auto index = listArgument(property)) {
        return control.List(*index);
    }
    return std::nullopt;
}

// Blanks in the fixed-width fields count in the comparison. As splitWords drops blanks outside
// quotes, an expected value with padding at its end has to be quoted in the scenario.
std::optional<std::string> waypointField(const WaypointRecord& r, std::string_view field) {
    if (field == "Name")
        return r.Name.str();
    if (field == "TypeCode")
        return r.TypeCode.str();
    if (field == "Lat")
        return r.Lat;
    if (field == "LatDeg")
        return r.LatDeg;
    if (field == "LatMin")
        return r.LatMin;
    if (field == "CoordsEdited")
        return toolkit::flagText(r.CoordsEdited);
    if (field == "Lon")
        return r.Lon;
    if (field == "LonDeg")
        return r.LonDeg;
    if (field == "LonMin")
        return r.LonMin;
    if (field == "Freq")
        return r.Freq.str();
    if (field == "Airspeed")
        return r.Airspeed.str();
    if (field == "Alt2")
        return r.Alt2.str();
    if (field == "Alt1")
        return r.Alt1.str();
    if (field == "Restriction")
        return r.Restriction.str();
    return std::nullopt;
}

namespace {

// The fields every navigation record has: its identifier and its position.
template <class Record>
std::optional<std::string> positionField(const Record& r, std::string_view field) {
    // Works for a record type whose ID, Lat and Lon offer str(); a waypoint's Lat and Lon are
    // returned directly instead, which is why waypointField does not use this.
    if (field == "ID") {
        return r.ID.str();
    }
    if (field == "Lat") {
        return r.Lat.str();
    }
    if (field == "Lon") {
        return r.Lon.str();
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> tableField(const SharedVariables& vars, std::string_view table,
                                      long long index, std::string_view field) {
    // Rejected before the cast to an unsigned type, so the size tests below see the index as the
    // scenario wrote it. Indexes count from 0.
    if (index < 0) {
        return std::nullopt;
    }
    const auto at = static_cast<std::size_t>(index);
    // Name and bound are tested together: an index past the table falls through to the final empty
    // result, just as an unknown table does.
    if (table == "Fixes" && at < vars.Fixes.size()) {
        return positionField(vars.Fixes[at], field);
    }
    if (table == "Navaids" && at < vars.Navaids.size()) {
        const NavaidRecord& r = vars.Navaids[at];
        // Freq is answered here and Elevation for Airports below; other names go on to the shared
        // position fields.
        return field == "Freq" ? std::optional<std::string>(r.Freq.str()) : positionField(r, field);
    }
    if (table == "Airports" && at < vars.Airports.size()) {
        const AirportRecord& r = vars.Airports[at];
        return field == "Elevation" ? std::optional<std::string>(NumberText(r.Elevation))
                                    : positionField(r, field);
    }
    return std::nullopt;
}

}  // namespace velkaro::scenario
