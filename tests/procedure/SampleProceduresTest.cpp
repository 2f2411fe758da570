#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "procedure/ProcedureFormat.h"
#include "scenario/ScenarioMachine.h"

namespace velkaro::procedure {
namespace {

namespace fs = std::filesystem;

fs::path sampleProcedureFolders() {
    const char* dir = std::getenv("VELKARO_SOURCE_DIR");
    const fs::path source = dir != nullptr && *dir != '\0'
                                ? fs::path(dir)
                                : fs::path(__FILE__).parent_path().parent_path().parent_path();
    return source / "demo" / "prefix" / "drive_c" / "FS2000" / "FMCWP" / "navdata";
}

// The sample folder's procedures open in the editor: each waypoint line becomes one record.
// Their first comment once held a comma, which the reader takes as the end of the comment's
// first field, so the rest was read as a waypoint line and every sample ended the program with
// "Fatal Data Error.".
TEST(SampleProcedures, EveryWaypointLineIsReadAsOneRecord) {
    scenario::ScenarioMachine machine;
    int files = 0;
    for (const char* folder : {"Sids", "Stars", "Approaches"}) {
        for (const auto& entry : fs::directory_iterator(sampleProcedureFolders() / folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            const std::string name = entry.path().filename().string();
            const std::string path =
                std::string("C:\\FS2000\\FMCWP\\navdata\\") + folder + "\\" + name;
            machine.writeFile(path, bytes.str());

            int waypointLines = 0;
            std::istringstream lines(bytes.str());
            for (std::string line; std::getline(lines, line);) {
                waypointLines += line.starts_with("W,") ? 1 : 0;
            }
            std::array<WaypointRecord, WaypointCapacity> table{};
            ReadOutcome outcome;
            ASSERT_NO_THROW(outcome =
                                readProcedureFile(machine.fileSystem(), path,
                                                  std::string_view(folder) == "Approaches", table))
                << name;
            EXPECT_GT(waypointLines, 0) << name;
            EXPECT_EQ(outcome.count, waypointLines) << name;
            EXPECT_FALSE(outcome.coordinatesCut) << name;
            EXPECT_FALSE(outcome.olderRunwayMark) << name;
            ++files;
        }
    }
    EXPECT_GE(files, 7);
}

}  // namespace
}  // namespace velkaro::procedure
