// Properties of opening arbitrary bytes as a procedure through the editor, the way a user
// does (the file picked from the list), as a departure and as an approach, and saving it:
// the editor either shows one list line per waypoint or closes with its message, and a save
// either ends the program with its message, is refused with the editor kept, the file
// untouched in both, or writes a file that opens again with the same waypoints.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "common/SharedVariables.h"
#include "common/VbError.h"
#include "procedure/ProcedureFormat.h"
#include "program/Program.h"
#include "scenario/ScenarioMachine.h"

namespace {

using namespace velkaro;

constexpr const char* Ini = "C:\\Velkaro\\Velkaro.INI";
constexpr const char* Settings = "C:\\FS2000\r\nN\r\nW\r\nW\r\n";

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct Kind {
    const char* kind;
    const char* folder;
    const char* fileName;
    bool approach;
};
constexpr Kind Kinds[] = {
    {"D", "C:\\FS2000\\Fmcwp\\navdata\\Sids\\", "KSEA-FUZZ.wsd", false},
    {"I", "C:\\FS2000\\Fmcwp\\navdata\\Approaches\\", "KSEA-FUZZ16R.wap", true},
};

scenario::ScenarioMachine& machine() {
    static scenario::ScenarioMachine instance;
    static const bool made = [] {
        for (const Kind& k : Kinds) {
            instance.makeFolder(k.folder);
        }
        instance.makeFolder("C:\\Velkaro");
        return true;
    }();
    (void)made;
    return instance;
}

// Stands in for the main menu, which the editor hides and shows again.
class MenuStandIn : public toolkit::Form {
  public:
    explicit MenuStandIn(toolkit::Application& app) : toolkit::Form(app, "InitialLoad") {}
};

int waypointsIn(const std::string& path, bool approach) {
    static std::array<WaypointRecord, WaypointCapacity> table{};
    return procedure::readProcedureFile(machine().fileSystem(), path, approach, table).count;
}

void openAndSave(const std::string& bytes, const Kind& k) {
    const std::string path = std::string(k.folder) + k.fileName;
    machine().writeFile(path, bytes);
    machine().writeFile(Ini, Settings);

    toolkit::DefaultPresenter presenter;
    platform::Platform platform(
        machine().fileSystem(), std::make_unique<platform::MemoryRegistry>(),
        std::make_unique<platform::FixedClock>(platform::Date{2026, 12, 18}), "C:\\Velkaro");
    Program program(platform, presenter);
    program.setProblemReporter([](const std::string&) {});
    auto& app = program.app();
    app.registerForm("InitialLoad",
                     [](toolkit::Application& a) { return std::make_unique<MenuStandIn>(a); });
    auto& v = program.vars();
    v.VersionText = "2.35";
    v.IniFileName = Ini;
    v.FS2000Path = "C:\\FS2000";
    v.DefaultLatHemisphere = "N";
    v.DefaultLongHemisphere = "W";
    v.DefaultMagVarSide = "W";
    v.Airports.resize(1);
    v.Airports[0].ID = "KSEA16R";
    v.Airports[0].Elevation = 433;
    v.LastAirportIndex = 0;
    app.start("InitialLoad");
    v.ProcedureKind = k.kind;
    v.ProcedureFolder = k.folder;
    app.runEvent([&] { app.show("PickFile"); });
    const auto& list = app.form("PickFile")["FileList"];
    check(list.ListCount() == 1 && list.List(0) == k.fileName);
    program.user().select(app.loadedForm("PickFile")->control("FileList"), 0);

    const auto& history = app.messageHistory();
    if (app.ended()) {
        // Only a file lacking data ends the program, after saying so.
        check(history.size() == 1 && history[0].title == "Fatal Data Error.");
        return;
    }
    const toolkit::Form* editor = app.loadedForm("ModifyProcedure");
    if (editor == nullptr) {
        check(v.WaypointCount == 0 && history.size() == 1);
        return;
    }
    check(history.empty());
    check(v.WaypointCount >= 0 && v.WaypointCount <= WaypointCapacity);
    const auto& waypoints = editor->control("WaypointList");
    check(waypoints.ListCount() == v.WaypointCount);
    for (int i = 0; i < v.WaypointCount; ++i) {
        check(waypoints.List(i) == v.Waypoints[static_cast<std::size_t>(i)].Name.str());
    }
    const int count = v.WaypointCount;
    const std::string opened = *machine().readFile(path);
    if (opened != bytes) {
        // Converted from an older form and written again at once.
        check(waypointsIn(path, k.approach) == count);
    }

    program.user().click(app.loadedForm("ModifyProcedure")->control("SaveCommand"));
    if (app.ended()) {
        // A record the save cannot write: the unknown-error message and nothing written.
        check(history.size() == 1 && history[0].title == "Program termination happens now.");
        check(machine().readFile(path) == opened);
        check(machine().readFile(Ini) == Settings);
        return;
    }
    if (!history.empty()) {
        // A type code that is no number: the save refused, the editor kept, nothing written.
        check(history.size() == 1 && history[0].title == "Procedure not saved.");
        check(app.isLoaded("ModifyProcedure"));
        check(machine().readFile(path) == opened);
        check(machine().readFile(Ini) == Settings);
        return;
    }
    check(!app.isLoaded("ModifyProcedure"));
    check(waypointsIn(path, k.approach) == count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const Kind& k : Kinds) {
        openAndSave(bytes, k);
    }
    return 0;
}
