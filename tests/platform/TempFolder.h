#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

  private:
    std::filesystem::path path_;
};

}  // namespace velkaro::platform::test
