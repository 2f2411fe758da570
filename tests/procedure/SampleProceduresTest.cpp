#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EditorRig.h"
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

struct SampleFile {
    std::string folder;  // "Sids", "Stars" or "Approaches"
    std::string name;
    std::string bytes;
    std::string windowsPath() const {
        return "C:\\FS2000\\Fmcwp\\navdata\\" + folder + "\\" + name;
    }
    std::vector<std::string> waypointLines() const {
        std::vector<std::string> lines;
        std::istringstream in(bytes);
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("W,")) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

// Every sample procedure, copied onto the machine where the editor's folders are.
std::vector<SampleFile> copySamples(scenario::ScenarioMachine& machine) {
    std::vector<SampleFile> samples;
    for (const char* folder : {"Sids", "Stars", "Approaches"}) {
        for (const auto& entry : fs::directory_iterator(sampleProcedureFolders() / folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            samples.push_back({folder, entry.path().filename().string(), bytes.str()});
            machine.writeFile(samples.back().windowsPath(), samples.back().bytes);
        }
    }
    return samples;
}

// The sample folder's procedures open in the editor: each waypoint line becomes one record.
// Their first comment once held a comma, which the reader takes as the end of the comment's
// first field, so the rest was read as a waypoint line and every sample ended the program with
// "Fatal Data Error.".
TEST(SampleProcedures, EveryWaypointLineIsReadAsOneRecord) {
    scenario::ScenarioMachine machine;
    const auto samples = copySamples(machine);
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.name);
        std::array<WaypointRecord, WaypointCapacity> table{};
        ReadOutcome outcome;
        ASSERT_NO_THROW(outcome = readProcedureFile(machine.fileSystem(), sample.windowsPath(),
                                                    sample.folder == "Approaches", table));
        EXPECT_GT(sample.waypointLines().size(), 0u);
        EXPECT_EQ(outcome.count, static_cast<int>(sample.waypointLines().size()));
        EXPECT_FALSE(outcome.coordinatesCut);
        EXPECT_FALSE(outcome.olderRunwayMark);
    }
    EXPECT_GE(samples.size(), 7u);
}

// The option a restriction code selects; a code outside 0 to 3 selects none.
const char* optionOf(const std::string& code, const std::string& alt1) {
    if (code == "0") {
        return std::stod(alt1) > 0 ? "AtOption" : "NoRestrictionOption";
    }
    static const std::array<const char*, 3> others = {"AtAboveOption", "AtBelowOption",
                                                      "AtAboveAtBelowOption"};
    return code == "1" || code == "2" || code == "3"
               ? others[static_cast<std::size_t>(code[0] - '1')]
               : nullptr;
}

// Four sample waypoints once carried the code 4, which no option stands for: selecting such a
// line left the previous line's option selected, and a Modify stored that option's code.
class SampleRestrictionsTest : public ::testing::Test, public test::EditorRig {
  protected:
    void SetUp() override {
        samples = copySamples(machine);
        start();
    }
    std::vector<SampleFile> samples;
};

TEST_F(SampleRestrictionsTest, EveryLineSelectsTheOptionItsCodeGives) {
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.name);
        const char* kind = sample.folder == "Sids" ? "D" : (sample.folder == "Stars" ? "S" : "I");
        open(kind, ("C:\\FS2000\\Fmcwp\\navdata\\" + sample.folder + "\\").c_str(),
             sample.name.c_str());
        const auto lines = sample.waypointLines();
        ASSERT_EQ(vars().WaypointCount, static_cast<int>(lines.size()));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(lines[i]);
            std::vector<std::string> fields;
            std::istringstream line(lines[i]);
            for (std::string field; std::getline(line, field, ',');) {
                fields.push_back(field);
            }
            ASSERT_GE(fields.size(), 11u);
            // Fields 9 and 10 are "0" and the altitude, or the band's lower and upper one.
            const char* option = optionOf(fields[10], fields[8] == "0" ? fields[9] : fields[8]);
            ASSERT_NE(option, nullptr) << "restriction code " << fields[10];
            // Another option first, so that a line that selects none would be seen.
            click(std::string(option) == "AtOption" ? "AtBelowOption" : "AtOption");
            select("ModifyProcedure", "WaypointList", static_cast<int>(i));
            EXPECT_TRUE(editor(option).Value()) << option;
        }
        click("OopsCommand");
    }
}

}  // namespace
}  // namespace velkaro::procedure
