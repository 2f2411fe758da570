#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DriveMap.h"

namespace velkaro::platform::test {

// A fresh folder of its own for one test, removed with everything in it afterwards.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file (creating its folders) with exactly these bytes; returns its host path.
    std::filesystem::path write(const std::filesystem::path& relative,
                                std::string_view bytes) const;
    std::filesystem::path makeFolder(const std::filesystem::path& relative) const;
    // The bytes of a file below the folder.
    std::string read(const std::filesystem::path& relative) const;
    // The names of the entries of a folder below it, as bytes on disk, sorted.
    std::vector<std::string> entryNames(const std::filesystem::path& relative) const;

  private:
    std::filesystem::path path_;
};

// Drive C: on the folder's subfolder "c" (made if missing).
DriveMap driveCOn(const TempFolder& temp);

}  // namespace velkaro::platform::test
