#include "procedure/ProcedureFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/NumberForms.h"
#include "common/TextForms.h"
#include "common/TypedPosition.h"
#include "common/VbError.h"

namespace velkaro::procedure {

namespace {

template <std::size_t N>
std::string withoutTrailingBlanks(const FixedText<N>& field) {
    return std::string(field.withoutTrailingBlanks());
}

// Characters from..to-1 of text (0-based), empty when the range is empty.
std::string between(std::string_view text, std::size_t from, std::size_t to) {
    if (from >= text.size() || to <= from) {
        return {};
    }
    return std::string(text.substr(from, std::min(to, text.size()) - from));
}

// The unsigned whole degrees and the minutes of a decimal position, as the reader derives them.
void deriveDegreesMinutes(std::string_view decimal, std::string& degrees, std::string& minutes) {
    const double v = std::fabs(LenientNumber(decimal));
    const double w = TruncateNumber(v);
    degrees = NumberText(w);
    minutes = LTrim(SignedNumberText(RoundNumber((v - w) * 60.0, 6)));
}

bool endsInOlderMark(std::string_view comment) {
    if (comment.empty()) {
        return false;
    }
    const char last = comment.back();
    return last == '0' || last == '1' || last == '2';
}

std::string missingDataText(const std::string& path, std::size_t line) {
    return path + ": line " + std::to_string(line) +
           ": a waypoint line without exactly twelve fields";
}

// One field of a waypoint line; the file's end inside a line means the line lacks data.
std::string nextField(platform::TextInput& in) {
    try {
        return in.FieldInput();
    } catch (const VbError& e) {
        if (e.number() == err::InputPastEndOfFile) {
            throw ProcedureDataError(ProcedureDataError::Problem::MissingData,
                                     missingDataText(in.path(), in.lineNumber()));
        }
        throw;
    }
}

// Fields 2 to 12 of a waypoint line into the record; returns field 12, which must be empty.
std::string readWaypointFields(platform::TextInput& in, WaypointRecord& record) {
    record.Name = nextField(in);
    nextField(in);  // field 3 is never used
    record.TypeCode = nextField(in);
    record.Lat = nextField(in);
    record.Lon = nextField(in);
    record.Freq = nextField(in);
    record.Airspeed = nextField(in);
    const std::string first = nextField(in);
    const std::string second = nextField(in);
    if (Trim(first) == "0") {
        record.Alt2 = "0";
        record.Alt1 = second;
    } else {
        record.Alt1 = first;
        record.Alt2 = second;
    }
    record.Restriction = nextField(in);
    return nextField(in);
}

// Fields 9 and 10 from the lower and the upper altitude: an upper altitude of "0", blanks aside,
// means one altitude or none.
AltitudePair altitudePair(std::string lower, std::string upper) {
    if (Trim(upper) != "0") {
        return {std::move(lower), std::move(upper)};
    }
    return {std::move(upper), std::move(lower)};
}

// The program reads a lone point (blanks aside) as 0, and the editor keeps a box's text as it
// was typed; every other reader of procedure files wants a digit, so the save writes "0".
std::string savedNumberText(std::string text) {
    return TrimmedView(text) == "." ? std::string("0") : text;
}

// The masks write a position that rounds to 0 (the equator, the prime meridian) as a lone point,
// "-." on the southern or western side. Other readers want a digit, and this program's own
// reader takes "-." for the older coordinate form and would cut it, so the save writes "0".
std::string savedPositionText(std::string text) {
    const std::string_view body = TrimmedView(text);
    return body == "." || body == "-." ? std::string("0") : text;
}

enum class LineKind { Comment, Skipped, Waypoint };

LineKind kindOf(std::string_view firstField) {
    if (firstField.empty()) {
        return LineKind::Skipped;
    }
    const auto c = static_cast<unsigned char>(firstField.front());
    if (c == ';') {
        return LineKind::Comment;
    }
    if (c < '!' || c == 'E') {
        return LineKind::Skipped;
    }
    return LineKind::Waypoint;
}

// The first field of the next line, or nothing when only blank lines are left: trailing
// empty lines after the end line hold nothing and must not fail the reading. A comment is
// given as its text up to its first comma, and the rest of its line is dropped: a comma in a
// remark is no field of another line.
std::optional<std::string> nextFirstField(platform::TextInput& in) {
    if (in.Eof()) {
        return std::nullopt;
    }
    try {
        std::string first = in.FieldInput();
        if (kindOf(first) == LineKind::Comment) {
            in.skipRestOfLine();
        }
        return first;
    } catch (const VbError& e) {
        if (e.number() == err::InputPastEndOfFile) {
            return std::nullopt;
        }
        throw;
    }
}

std::string joinLine(const std::vector<std::string>& fields) {
    std::string line;
    for (const auto& field : fields) {
        // A typed name may hold a comma; written as it is, it would split the line into one
        // field too many and the file could not be opened again. It goes out as a blank.
        for (const char ch : field) {
            line += ch == ',' ? ' ' : ch;
        }
        line += ',';
    }
    return line;  // the twelfth field is empty, so the line ends with ","
}

}  // namespace

bool isChangeKind(std::string_view kind) {
    return kind == "D" || kind == "I" || kind == "S";
}

bool asksBeforeOverwrite(std::string_view kind) {
    return kind == "E" || kind == "J" || kind == "T";
}

bool isApproachKind(std::string_view kind) {
    return kind == "I" || kind == "J";
}

std::string buildFileName(std::string_view icao, std::string_view basicName,
                          std::string_view transition, std::string_view kind, bool runwaySpecific) {
    std::string name = UCase(icao);
    if (!basicName.empty()) {
        name += '-' + UCase(basicName);
    }
    if (!transition.empty()) {
        name += '.' + UCase(transition);
    }
    if (basicName.empty()) {
        return name;
    }
    const bool departure = kind == "D" || kind == "E";
    if (transition.empty()) {
        if (departure) {
            return name + ".wsd";
        }
        return name + (isApproachKind(kind) ? ".wap" : ".wst");
    }
    return name + (departure && runwaySpecific ? ".rwy" : ".tr");
}

bool isUnfitFileName(std::string_view fileName) {
    if (fileName.empty()) {
        return true;
    }
    // A "?" is left to the file system: it stands in a listed name for a character the
    // program's text cannot hold, and saving that file again must reach it.
    for (const char c : fileName) {
        if (static_cast<unsigned char>(c) < 32 ||
            std::string_view("\\/:*\"<>|").find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

PickedName takeNameApart(std::string_view fileName) {
    PickedName parts;
    const std::size_t dash = fileName.find('-');
    parts.icao = std::string(fileName.substr(0, dash));
    const std::size_t basicStart = dash == std::string_view::npos ? fileName.size() : dash + 1;
    const std::size_t dot = fileName.find('.', basicStart);
    parts.basicName =
        between(fileName, basicStart, dot == std::string_view::npos ? fileName.size() : dot);
    const std::string_view ending =
        fileName.size() >= 2 ? fileName.substr(fileName.size() - 2) : fileName;
    if (ending == "tr" || ending == "wy") {
        parts.ending = ending == "tr" ? PickedName::Ending::Transition : PickedName::Ending::Runway;
        if (dot != std::string_view::npos) {
            const std::size_t next = fileName.find('.', dot + 1);
            if (next != std::string_view::npos) {
                parts.transition = between(fileName, dot + 1, next);
            }
        }
    }
    return parts;
}

AltitudePair altitudePairOf(const WaypointRecord& record) {
    return altitudePair(withoutTrailingBlanks(record.Alt1), withoutTrailingBlanks(record.Alt2));
}

double positionFromDegreesMinutes(std::string_view degrees, std::string_view minutes) {
    // The editor keeps the hemisphere in the degree text's "-".
    return TypedPosition(degrees, minutes, false);
}

std::string rewriteHeader(std::string_view version) {
    return "; This Terminal Procedure generated by Velkaro " + std::string(version);
}

std::string savedHeader(std::string_view dateText, std::string_view version) {
    return "; This Terminal Procedure generated on " + std::string(dateText) + " by Velkaro " +
           std::string(version);
}

std::string rewrittenWaypointLine(const WaypointRecord& record) {
    const AltitudePair pair = altitudePairOf(record);
    return joinLine({"W", withoutTrailingBlanks(record.Name), "",
                     withoutTrailingBlanks(record.TypeCode), record.Lat, record.Lon,
                     withoutTrailingBlanks(record.Freq), withoutTrailingBlanks(record.Airspeed),
                     pair.first, pair.second, withoutTrailingBlanks(record.Restriction)});
}

std::string savedWaypointLine(const WaypointRecord& record) {
    const std::string typeCode = LTrim(SignedNumberText(StrictNumber(record.TypeCode.view())));
    std::string lat = record.Lat;
    std::string lon = record.Lon;
    if (record.CoordsEdited) {
        lat = MaskFormat(StrictNumber(SignedNumberText(
                             positionFromDegreesMinutes(record.LatDeg, record.LatMin))),
                         "###.######");
        lon = MaskFormat(StrictNumber(SignedNumberText(
                             positionFromDegreesMinutes(record.LonDeg, record.LonMin))),
                         "####.######");
    }
    lat = savedPositionText(std::move(lat));
    lon = savedPositionText(std::move(lon));
    // A typed upper altitude of "." is 0 and so one altitude, as a typed "0" is.
    const AltitudePair pair = altitudePair(savedNumberText(withoutTrailingBlanks(record.Alt1)),
                                           savedNumberText(withoutTrailingBlanks(record.Alt2)));
    return joinLine({"W", withoutTrailingBlanks(record.Name), "", typeCode, lat, lon,
                     savedNumberText(withoutTrailingBlanks(record.Freq)),
                     savedNumberText(withoutTrailingBlanks(record.Airspeed)), pair.first,
                     pair.second, withoutTrailingBlanks(record.Restriction)});
}

std::vector<std::string> procedureFileLines(const std::string& header,
                                            std::span<const WaypointRecord> records,
                                            std::string (*lineOf)(const WaypointRecord&)) {
    std::vector<std::string> lines;
    lines.reserve(records.size() + 4);
    lines.push_back(header);
    lines.emplace_back();
    for (const auto& record : records) {
        lines.push_back(lineOf(record));
    }
    lines.emplace_back();
    lines.emplace_back(EndLine);
    return lines;
}

void writeLines(const platform::FileSystem& files, const std::string& path,
                const std::vector<std::string>& lines) {
    auto out = files.openForOutput(path);
    for (const auto& line : lines) {
        out.PrintLine(line);
    }
    out.Close();
}

// A record that cannot be written fails before the file is opened, so the earlier file stays.
void writeProcedureFile(const platform::FileSystem& files, const std::string& path,
                        const std::string& header, std::span<const WaypointRecord> records,
                        std::string (*lineOf)(const WaypointRecord&)) {
    writeLines(files, path, procedureFileLines(header, records, lineOf));
}

ReadOutcome readProcedureFile(const platform::FileSystem& files, const std::string& path,
                              bool approach, std::span<WaypointRecord> table) {
    ReadOutcome outcome;
    auto in = files.openForInput(path);
    std::size_t n = 0;
    while (const auto first = nextFirstField(in)) {
        switch (kindOf(*first)) {
            case LineKind::Comment:
                if (approach && endsInOlderMark(*first)) {
                    outcome.olderRunwayMark = true;
                }
                continue;
            case LineKind::Skipped:
                continue;
            case LineKind::Waypoint:
                break;
        }
        if (n >= table.size()) {
            throw ProcedureDataError(
                ProcedureDataError::Problem::TooManyWaypoints,
                path + ": more than " + std::to_string(table.size()) + " waypoints");
        }
        const std::size_t line = in.lineNumber();
        WaypointRecord& record = table[n];
        const std::string trailer = readWaypointFields(in, record);
        // A lone "." (the equator, as earlier saves wrote it) is a number and is kept as it is.
        if (!IsNumberText(record.Lat)) {
            // The older coordinate form carries two characters after each number. A latitude
            // that is no number even without them is refused: the rewrite would otherwise cut
            // both positions again at every opening.
            if (record.Lat.size() < 2 ||
                !IsNumberText(std::string_view(record.Lat).substr(0, record.Lat.size() - 2))) {
                throw ProcedureDataError(
                    ProcedureDataError::Problem::MissingData,
                    path + ": line " + std::to_string(line) + ": latitude is not a number");
            }
            record.Lat.resize(record.Lat.size() - 2);
            record.Lon.resize(record.Lon.size() >= 2 ? record.Lon.size() - 2 : 0);
            outcome.coordinatesCut = true;
        }
        if (!trailer.empty()) {
            throw ProcedureDataError(ProcedureDataError::Problem::MissingData,
                                     missingDataText(path, line));
        }
        deriveDegreesMinutes(record.Lat, record.LatDeg, record.LatMin);
        deriveDegreesMinutes(record.Lon, record.LonDeg, record.LonMin);
        record.CoordsEdited = false;
        ++n;
    }
    in.Close();
    outcome.count = static_cast<int>(n);
    return outcome;
}

void convertOlderRunways(const platform::FileSystem& files, const std::string& path,
                         std::span<WaypointRecord> table, int count,
                         const std::vector<AirportRecord>& airports, int lastAirportIndex) {
    auto in = files.openForInput(path);
    std::size_t n = 0;
    const int lastAirport = std::min(lastAirportIndex, static_cast<int>(airports.size()) - 1);
    while (const auto first = nextFirstField(in)) {
        if (kindOf(*first) != LineKind::Waypoint) {
            continue;
        }
        // The file is the one the first pass read, so it cannot hold more lines than then.
        if (n >= table.size() || static_cast<int>(n) >= count) {
            break;
        }
        WaypointRecord& record = table[n++];
        readWaypointFields(in, record);
        const std::string padded = record.Name.str();
        // A runway designator has a digit; a name such as "ABCD." is an ordinary waypoint.
        if (!IsNumberTextWithDigit(padded.substr(4, 2))) {
            continue;
        }
        record.TypeCode = "15";
        const std::string oldName(record.Name.withoutTrailingBlanks());
        for (int i = 0; i <= lastAirport; ++i) {
            if (airports[static_cast<std::size_t>(i)].ID.withoutTrailingBlanks() == oldName) {
                record.Alt1 = NumberText(airports[static_cast<std::size_t>(i)].Elevation);
                break;
            }
        }
        record.Restriction = "0";
        record.Name = "RW" + padded.substr(4, 3);
    }
    in.Close();
}

}  // namespace velkaro::procedure

namespace velkaro {

void RewriteProcedureFile(const platform::FileSystem& files, const SharedVariables& vars) {
    const auto count = static_cast<std::size_t>(std::max(0, vars.WaypointCount));
    procedure::writeProcedureFile(files, vars.ProcedureFolder + vars.ProcedureFileName,
                                  procedure::rewriteHeader(vars.VersionText),
                                  std::span<const WaypointRecord>(vars.Waypoints.data(), count),
                                  procedure::rewrittenWaypointLine);
}

}  // namespace velkaro
