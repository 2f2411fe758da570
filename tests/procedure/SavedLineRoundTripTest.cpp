#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "procedure/ProcedureFormat.h"
#include "scenario/ScenarioMachine.h"
#include "support/TypedWaypoint.h"

namespace velkaro::procedure {
namespace {

using testsupport::typedFix;

// A record kept with its decimal texts, as an arc point or a waypoint read from a file is.
WaypointRecord keptPosition(const char* name, const char* lat, const char* lon) {
    WaypointRecord r = typedFix(name, "", "", "", "");
    r.CoordsEdited = false;
    r.Lat = lat;
    r.Lon = lon;
    return r;
}

// What the save writes, the editor must open again: once a name with a comma split its line,
// and a position on the equator was written as a lone "." that the reader refused, so the
// next opening ended the program with "Fatal Data Error.".
TEST(SavedLineRoundTrip, EverySavedWaypointReadsBack) {
    const struct {
        WaypointRecord record;
        const char* line;
        const char* name;
        const char* lat;
    } cases[] = {
        {typedFix(", EECZ2", "30", "44", "-162", "39"), "W,  EECZ2,,0,30.733333,-162.65,0,0,0,0,0,",
         "EECZ2", "30.733333"},
        {typedFix("A,B", "47", "0", "-122", "0"), "W,A B,,0,47.,-122.,0,0,0,0,0,", "A B", "47."},
        {typedFix("TRUK", ".", "", "", "1"), "W,TRUK,,0,0,.016667,0,0,0,0,0,", "TRUK", "0"},
        {typedFix("EQ", "0", "0", "-0", "0"), "W,EQ,,0,0,0,0,0,0,0,0,", "EQ", "0"},
        {typedFix("NEAR", "0", "0.00000001", "0", "0"), "W,NEAR,,0,0,0,0,0,0,0,0,", "NEAR", "0"},
        {typedFix("SW", "-0", "0.00000001", "-0", "0.00000001"), "W,SW,,0,0,0,0,0,0,0,0,", "SW",
         "0"},
        // The masks of an arc point write 0 as a lone point, "-." on the western side; "-."
        // would read back as the older coordinate form and be cut.
        {keptPosition("ARC1", ".166667", "-."), "W,ARC1,,0,.166667,0,0,0,0,0,0,", "ARC1",
         ".166667"},
        {keptPosition("ARC7", " . ", ".166667"), "W,ARC7,,0,0,.166667,0,0,0,0,0,", "ARC7", "0"},
        {keptPosition("ARC9", "-.", "-."), "W,ARC9,,0,0,0,0,0,0,0,0,", "ARC9", "0"},
        // Other texts of 0 are numbers every reader takes: written as they are kept.
        {keptPosition("ZERO", "-0", "0.000"), "W,ZERO,,0,-0,0.000,0,0,0,0,0,", "ZERO", "-0"},
    };
    scenario::ScenarioMachine machine;
    const std::string path = "C:\\FS2000\\Fmcwp\\navdata\\Sids\\KSEA-TEST1.wsd";
    machine.makeFolder("C:\\FS2000\\Fmcwp\\navdata\\Sids");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(savedWaypointLine(c.record), c.line);
        const std::vector<WaypointRecord> records{c.record};
        writeProcedureFile(machine.fileSystem(), path, savedHeader("12/18/2026", "2.35"), records,
                           savedWaypointLine);
        std::array<WaypointRecord, WaypointCapacity> table{};
        ReadOutcome outcome;
        ASSERT_NO_THROW(outcome = readProcedureFile(machine.fileSystem(), path, false, table));
        EXPECT_EQ(outcome.count, 1);
        EXPECT_FALSE(outcome.coordinatesCut);
        EXPECT_EQ(std::string(table[0].Name.withoutTrailingBlanks()), c.name);
        EXPECT_EQ(table[0].Lat, c.lat);
    }
}

}  // namespace
}  // namespace velkaro::procedure
