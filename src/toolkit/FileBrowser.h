#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkaro::toolkit {

// What the drive, folder and file lists show, supplied by the platform.
class FileBrowser {
  public:
    virtual ~FileBrowser() = default;
    // Drives as "C:", in order.
    virtual std::vector<std::string> drives() const = 0;
    // The names of a folder's subfolders, in display order.
    virtual std::vector<std::string> subfolders(std::string_view windowsFolder) const = 0;
    // The names of a folder's files that match a pattern, in display order.
    virtual std::vector<std::string> files(std::string_view windowsFolder,
                                           std::string_view pattern) const = 0;
    virtual bool folderExists(std::string_view windowsFolder) const = 0;
};

}  // namespace velkaro::toolkit
