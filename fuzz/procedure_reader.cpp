// Properties of the procedure file reader on arbitrary bytes, read as a departure and as an
// approach: it either refuses the file with its own failure or fills at most the table's
// records with fields that hold no separator, and the records written again by either writer
// read back to the same count.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "common/NumberForms.h"
#include "common/Records.h"
#include "common/SharedVariables.h"
#include "common/VbError.h"
#include "procedure/ProcedureFormat.h"
#include "scenario/ScenarioMachine.h"

namespace {

using namespace velkaro;

constexpr const char* Input = "C:\\Procedures\\KSEA-FUZZ.wap";
constexpr const char* Written = "C:\\Procedures\\KSEA-FUZZ.tr";

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// One machine (one temporary folder) for the whole run.
scenario::ScenarioMachine& machine() {
    static scenario::ScenarioMachine instance;
    static const bool made = (instance.makeFolder("C:\\Procedures"), true);
    (void)made;
    return instance;
}

const std::vector<AirportRecord>& airports() {
    static const std::vector<AirportRecord> table = [] {
        std::vector<AirportRecord> runways(2);
        runways[0].ID = "KSEA16L";
        runways[0].Elevation = 433;
        runways[1].ID = "KSEA16R";
        runways[1].Elevation = -12;
        return runways;
    }();
    return table;
}

bool holdsSeparator(std::string_view field) {
    return field.find_first_of(",\r\n") != std::string_view::npos;
}

void checkRecord(const WaypointRecord& r) {
    for (const std::string_view field :
         {r.Name.view(), r.TypeCode.view(), r.Freq.view(), r.Airspeed.view(), r.Alt1.view(),
          r.Alt2.view(), r.Restriction.view(), std::string_view(r.Lat), std::string_view(r.Lon)}) {
        check(!holdsSeparator(field));
    }
    check(r.Name.view().size() == 10 && r.TypeCode.view().size() == 2 &&
          r.Restriction.view().size() == 1);
    check(!r.CoordsEdited);
    // The derived degrees and minutes are number texts the editor's boxes can show again; only
    // a position next to the largest double gives 15 digits that round past it.
    for (const std::string* derived : {&r.LatDeg, &r.LatMin, &r.LonDeg, &r.LonMin}) {
        check(IsNumberText(*derived) || std::fabs(LenientNumber(*derived)) > 1e308);
    }
}

// Reads the file; the count, or -1 when the reader refused it the documented way.
int readOrRefuse(const std::string& path, bool approach, std::span<WaypointRecord> table,
                 procedure::ReadOutcome& outcome) {
    try {
        outcome = procedure::readProcedureFile(machine().fileSystem(), path, approach, table);
    } catch (const procedure::ProcedureDataError&) {
        return -1;
    } catch (const VbError&) {
        return -1;
    }
    check(outcome.count >= 0 && outcome.count <= static_cast<int>(table.size()));
    return outcome.count;
}

void checkWrittenAgain(std::span<const WaypointRecord> records, bool approach,
                       std::string (*lineOf)(const WaypointRecord&)) {
    static std::array<WaypointRecord, WaypointCapacity> again{};
    try {
        procedure::writeProcedureFile(machine().fileSystem(), Written,
                                      procedure::rewriteHeader("2.35"), records, lineOf);
    } catch (const VbError& e) {
        // The save refuses a type code that holds no number.
        check(lineOf == procedure::savedWaypointLine && e.number() == err::TypeMismatch);
        return;
    }
    procedure::ReadOutcome outcome;
    check(readOrRefuse(Written, approach, again, outcome) == static_cast<int>(records.size()));
    check(!outcome.coordinatesCut);
}

void checkKind(const std::string& bytes, bool approach) {
    machine().writeFile(Input, bytes);
    static std::array<WaypointRecord, WaypointCapacity> table{};
    table.fill(WaypointRecord{});
    procedure::ReadOutcome outcome;
    const int count = readOrRefuse(Input, approach, table, outcome);
    if (count < 0) {
        return;
    }
    check(approach || !outcome.olderRunwayMark);
    const std::span<const WaypointRecord> loaded(table.data(), static_cast<std::size_t>(count));
    // As the editor does: the cut coordinates are written back before the runway pass reads
    // the file again.
    if (outcome.coordinatesCut) {
        procedure::writeProcedureFile(machine().fileSystem(), Input,
                                      procedure::rewriteHeader("2.35"), loaded,
                                      procedure::rewrittenWaypointLine);
    }
    if (outcome.olderRunwayMark) {
        procedure::convertOlderRunways(machine().fileSystem(), Input, table, count, airports(), 1);
    }
    for (const auto& record : loaded) {
        checkRecord(record);
    }
    checkWrittenAgain(loaded, approach, procedure::rewrittenWaypointLine);
    checkWrittenAgain(loaded, approach, procedure::savedWaypointLine);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkKind(bytes, false);
    checkKind(bytes, true);
    return 0;
}
