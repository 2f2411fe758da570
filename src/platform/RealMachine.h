#pragma once

#include <filesystem>
#include <memory>

#include "platform/Platform.h"

namespace velkaro::platform {

// The machine the program really runs on: the drives and HKEY_LOCAL_MACHINE of the Wine prefix
// the user's simulator lives in ($WINEPREFIX, else ~/.wine; without a prefix the only drive is
// Z: for "/"), the folder of the running executable as the program's folder, the system clock.
std::unique_ptr<Platform> makeRealMachinePlatform(const std::filesystem::path& executableFolder);

}  // namespace velkaro::platform
