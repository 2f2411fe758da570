#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/VbError.h"
#include "platform/DriveMap.h"
#include "platform/TextFile.h"

namespace velkaro::platform {

// Files and folders named by Windows paths ("C:\FS2000\Fmcwp\navdata\Sids\KSEA-HAROB6.wsd")
// over the host's folders. Paths and listed names are the program's 8-bit text (Windows-1252)
// and host names UTF-8: a host name is listed with "?" for each character that text cannot
// hold and for each byte that is no UTF-8. Listing, opening and replacing resolve a name alike:
// it stands for the host entry listed by that name but for letter case (the program's case
// table), a "?" in it matching only such a "?"; the entry keeps its own bytes on disk, and a
// new file keeps the case it was given. A name listed alike for several host entries (case
// twins, or names that differ only where "?" stands) opens, replaces and finds none of them.
// Every failure is a VbError carrying the Windows error number and naming the file.
class FileSystem {
  public:
    explicit FileSystem(DriveMap drives);

    const DriveMap& drives() const { return drives_; }

    // The host path of an existing file or folder, or nothing.
    std::optional<std::filesystem::path> findExisting(std::string_view windowsPath) const;
    // The host path of the existing file (not a folder) the path names, or nothing: two paths
    // name one file when they give the same host path.
    std::optional<std::filesystem::path> findFile(std::string_view windowsPath) const;
    // Whether the path names an existing file (not a folder); no name in it is a pattern.
    bool fileExists(std::string_view windowsPath) const;
    // The host path a new file at windowsPath would get: its folder must exist (76 otherwise).
    // 52 when a name in the path stands for several host entries.
    std::filesystem::path hostPathForNewFile(std::string_view windowsPath) const;

    // 53 for a missing file, 76 for a missing folder (or drive, or a path without a drive
    // letter), 52 for a name holding a character no Windows name can hold (a "?" that finds no
    // listed name among them) or standing for several host entries (the failure names them),
    // 75 for a folder.
    TextInput openForInput(std::string_view windowsPath) const;
    // Replaces the file when closed; 76 for a missing folder, 52 for a name no Windows name can
    // be (a "?" included, unless it names a listed file) or one standing for several host
    // entries, 75 for a folder or a name the host refuses, 70 for a folder or file we may not
    // write, 61 for a full disk.
    TextOutput openForOutput(std::string_view windowsPath) const;

    // The one-name directory lookup: the file's name without folder, or "" when absent.
    std::string Dir(std::string_view windowsPath) const;
    bool folderExists(std::string_view windowsPath) const;

    // Subfolder names of a folder, sorted without regard to case ({} when the folder is missing).
    std::vector<std::string> subfolders(std::string_view windowsFolder) const;
    // File names in a folder that match a wildcard pattern ("*", "?"; "*.*" and "*" match all;
    // case-insensitive), sorted without regard to case.
    std::vector<std::string> files(std::string_view windowsFolder, std::string_view pattern) const;

    // Test hook: called with the Windows path before a replaced file is committed; returning
    // false makes the write fail midway with the failure number given (a full disk, a device
    // that fails, a file the system will not let us write).
    void setWriteFaultHook(std::function<bool(const std::string&)> hook,
                           int failureNumber = err::DeviceIoError) {
        writeFaultHook_ = std::move(hook);
        writeFaultNumber_ = failureNumber;
    }
    bool writeAllowed(const std::string& windowsPath) const {
        return !writeFaultHook_ || writeFaultHook_(windowsPath);
    }
    int writeFaultNumber() const { return writeFaultNumber_; }

  private:
    DriveMap drives_;
    std::function<bool(const std::string&)> writeFaultHook_;
    int writeFaultNumber_ = err::DeviceIoError;
};

// Case-insensitive wildcard match with "*" and "?".
bool matchesPattern(std::string_view name, std::string_view pattern);

}  // namespace velkaro::platform
