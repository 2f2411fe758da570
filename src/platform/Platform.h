#pragma once

#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"

namespace velkaro::platform {

// Everything the program asks of the machine: files by Windows paths, the registry, the
// program's own folder and the current date.
class Platform {
  public:
    Platform(FileSystem files, std::unique_ptr<Registry> registry, std::unique_ptr<Clock> clock,
             std::string programFolder);

    FileSystem& files() { return files_; }
    const FileSystem& files() const { return files_; }
    Registry& registry() { return *registry_; }
    Clock& clock() { return *clock_; }
    // The program's folder as a Windows path, ending in "\" only at a drive root.
    const std::string& programFolder() const { return programFolder_; }
    // The product name from the program's version information.
    static constexpr const char* productName = "Velkaro";

  private:
    FileSystem files_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<Clock> clock_;
    std::string programFolder_;
};

}  // namespace velkaro::platform
