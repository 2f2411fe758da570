#include "platform/RealMachine.h"

#include "platform/WineRegistry.h"

namespace velkaro::platform {

namespace {

// A prefix without a drive for the executable's folder (no z: link for "/"): the whole host
// is given a drive of its own, as Wine's default z: does, so that the settings file can still
// live beside the program. Z: when it is free, else the last free letter before it.
void mapHostRootIfNeeded(DriveMap& drives, const std::filesystem::path& executableFolder) {
    if (drives.windowsPathOf(executableFolder)) {
        return;
    }
    for (char letter = 'Z'; letter >= 'D'; --letter) {
        if (!drives.hostRoot(letter)) {
            drives.map(letter, "/");
            return;
        }
    }
}

}  // namespace

std::unique_ptr<Platform> makeRealMachinePlatform(const std::filesystem::path& executableFolder) {
    DriveMap drives = DriveMap::forRealMachine();
    mapHostRootIfNeeded(drives, executableFolder);

    std::unique_ptr<Registry> registry;
    if (const auto prefix = DriveMap::defaultWinePrefix()) {
        registry = std::make_unique<WineRegistry>(WineRegistry::fromFile(*prefix / "system.reg"));
    } else {
        registry = std::make_unique<WineRegistry>();
    }

    std::string programFolder = drives.windowsPathOf(executableFolder).value_or("C:\\");
    return std::make_unique<Platform>(FileSystem(std::move(drives)), std::move(registry),
                                      std::make_unique<SystemClock>(), std::move(programFolder));
}

}  // namespace velkaro::platform
