#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/Records.h"
#include "common/SharedVariables.h"
#include "platform/FileSystem.h"

// Where procedure files lie, how they are named and what their lines hold. Nothing here knows
// the editor's controls, so every rule can be tried directly on files.
namespace velkaro::procedure {

inline constexpr const char* EndLine = "End of Terminal Procedure";

// "D", "I" and "S" open an existing procedure for change; every other letter creates one.
bool isChangeKind(std::string_view kind);
// Only the three create kinds ask before a save replaces a file of the same name.
bool asksBeforeOverwrite(std::string_view kind);
bool isApproachKind(std::string_view kind);

// The file name the three name boxes make: upper-cased parts, the extension by kind.
std::string buildFileName(std::string_view icao, std::string_view basicName,
                          std::string_view transition, std::string_view kind, bool runwaySpecific);

// True when a built name holds a character no Windows file name may hold, or none at all; a
// "?" is left to the file system, which takes it only for a file listed with it.
bool isUnfitFileName(std::string_view fileName);

// A picked file name taken apart again into the editor's three name boxes.
struct PickedName {
    enum class Ending { Other, Transition, Runway };
    std::string icao;
    std::string basicName;
    std::string transition;
    Ending ending = Ending::Other;
};
// Parts that the name lacks stay empty.
PickedName takeNameApart(std::string_view fileName);

// Fields 9 and 10 of a waypoint line: "0" and the one altitude, or the lower and upper one.
struct AltitudePair {
    std::string first;
    std::string second;
};
AltitudePair altitudePairOf(const WaypointRecord& record);

// A decimal position worked out from typed degree and minute texts, as the save writes it.
// A whole-degree text that reads as 0 keeps the hemisphere its "-" gives it.
double positionFromDegreesMinutes(std::string_view degrees, std::string_view minutes);

std::string rewriteHeader(std::string_view version);
std::string savedHeader(std::string_view dateText, std::string_view version);

// One "W" line as the rewrite of a converted file writes it: positions exactly as stored.
std::string rewrittenWaypointLine(const WaypointRecord& record);
// One "W" line as the save writes it; a type code that holds no number fails (type mismatch).
// A number field or worked-out position that is a lone point goes out as "0".
std::string savedWaypointLine(const WaypointRecord& record);

// The lines of a procedure file: the header, an empty line, one line per record, an empty
// line and the end line.
std::vector<std::string> procedureFileLines(const std::string& header,
                                            std::span<const WaypointRecord> records,
                                            std::string (*lineOf)(const WaypointRecord&));
// Replaces the file with the lines; the old file stays whole when anything fails.
void writeLines(const platform::FileSystem& files, const std::string& path,
                const std::vector<std::string>& lines);
// Both: every line is worked out before the file is opened.
void writeProcedureFile(const platform::FileSystem& files, const std::string& path,
                        const std::string& header, std::span<const WaypointRecord> records,
                        std::string (*lineOf)(const WaypointRecord&));

// Why a procedure file cannot be taken into the table.
class ProcedureDataError : public std::runtime_error {
  public:
    enum class Problem { MissingData, TooManyWaypoints };
    ProcedureDataError(Problem problem, const std::string& what)
        : std::runtime_error(what), problem_(problem) {}
    Problem problem() const { return problem_; }

  private:
    Problem problem_;
};

struct ReadOutcome {
    int count = 0;
    bool coordinatesCut = false;   // a latitude in the older coordinate form was met
    bool olderRunwayMark = false;  // an approach file carries the older header mark
};

// The first pass: every waypoint line into table records 0 onward, the older coordinate form
// cut back, degree and minute texts derived. Fails with ProcedureDataError or VbError.
ReadOutcome readProcedureFile(const platform::FileSystem& files, const std::string& path,
                              bool approach, std::span<WaypointRecord> table);

// The second pass for older approach files: runway waypoints named by airport and designator
// become "RW" waypoints with type code 15 and the runway's elevation.
void convertOlderRunways(const platform::FileSystem& files, const std::string& path,
                         std::span<WaypointRecord> table, int count,
                         const std::vector<AirportRecord>& airports, int lastAirportIndex);

}  // namespace velkaro::procedure

namespace velkaro {

// Writes ProcedureFolder & ProcedureFileName again from the table after a conversion.
void RewriteProcedureFile(const platform::FileSystem& files, const SharedVariables& vars);

}  // namespace velkaro
