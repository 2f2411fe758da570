#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velkaro::platform {

// Which host folder stands for each Windows drive letter. The letters are kept upper case.
class DriveMap {
  public:
    void map(char letter, std::filesystem::path hostFolder);
    std::optional<std::filesystem::path> hostRoot(char letter) const;
    std::vector<char> letters() const;  // in alphabetical order
    bool empty() const { return drives_.empty(); }

    // The drives of a Wine prefix: its dosdevices/ holds links named "c:", "z:", ...
    static DriveMap fromWinePrefix(const std::filesystem::path& prefix);
    // The prefix a user's simulator lives in: $WINEPREFIX, else ~/.wine when it exists.
    static std::optional<std::filesystem::path> defaultWinePrefix();
    // The real machine: the default prefix's drives; without a prefix the only drive is Z: for "/".
    static DriveMap forRealMachine();

    // The Windows path of a host path, through the drive whose host folder holds it most
    // closely, in the program's 8-bit text; ends in "\" only at a drive root ("C:\",
    // "C:\Velkaro").
    std::optional<std::string> windowsPathOf(const std::filesystem::path& hostPath) const;

  private:
    std::map<char, std::filesystem::path> drives_;
};

}  // namespace velkaro::platform
