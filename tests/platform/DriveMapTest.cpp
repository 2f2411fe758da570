/*
 * Checks how drive letters map to host folders and how host paths turn back into Windows paths.
 * Maps are filled by hand, from the drive links of a Wine prefix built in a temporary folder, or
 * from the machine's environment. The last test changes WINEPREFIX and HOME for the whole process
 * and puts back the values it found, so tests in the same process must not run beside it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/DriveMap.h"
#include "platform/TempFolder.h"

namespace velkaro::platform {
namespace {

namespace fs = std::filesystem;

TEST(DriveMap, LettersAreUpperCaseAndSorted) {
    DriveMap drives;
    EXPECT_TRUE(drives.empty());
    drives.map('z', "/");
    drives.map('C', "/tmp/c/");
    EXPECT_EQ(drives.letters(), (std::vector<char>{'C', 'Z'}));
    EXPECT_EQ(drives.hostRoot('c'), fs::path("/tmp/c"));
    EXPECT_FALSE(drives.hostRoot('D'));
}

TEST(DriveMap, WindowsPathComesFromTheClosestDrive) {
    DriveMap drives;
    drives.map('Z', "/");
    drives.map('C', "/home/pilot/.wine/drive_c");
    drives.map('D', "/home/pilot/.wine/drive_c/games");
    // The deepest root that holds the path wins, so games/FS2000 is on D: although C: and Z: hold
    // it too. Roots match whole folder names, which leaves gamesX on C:, and ".." is resolved
    // before the match.
    const struct {
        const char* host;
        std::optional<std::string> windows;
    } cases[] = {
        {"/home/pilot/.wine/drive_c", "C:\\"},
        {"/home/pilot/.wine/drive_c/", "C:\\"},
        {"/home/pilot/.wine/drive_c/Velkaro", "C:\\Velkaro"},
        {"/home/pilot/.wine/drive_c/Velkaro/bin/", "C:\\Velkaro\\bin"},
        {"/home/pilot/.wine/drive_c/games/FS2000", "D:\\FS2000"},
        {"/home/pilot/.wine/drive_c/gamesX", "C:\\gamesX"},
        {"/home/pilot/.wine/drive_c/Velkaro/../games", "D:\\"},
        {"/", "Z:\\"},
        {"/usr/share", "Z:\\usr\\share"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drives.windowsPathOf(c.host), c.windows) << c.host;
    }
    DriveMap onlyC;
    onlyC.map('C', "/home/pilot/.wine/drive_c");
    EXPECT_EQ(onlyC.windowsPathOf("/usr"), std::nullopt);
}

TEST(DriveMap, WindowsPathThroughALinkedFolder) {
    test::TempFolder temp;
    const fs::path real = temp.makeFolder("real/Velkaro");
    // The drive's root is the link while the path asked for is the real folder, so the two match
    // only once links are resolved.
    fs::create_directory_symlink(temp.path() / "real", temp.path() / "linked");
    DriveMap drives;
    drives.map('C', temp.path() / "linked");
    EXPECT_EQ(drives.windowsPathOf(real), "C:\\Velkaro");
}

TEST(DriveMap, WinePrefixDrivesAreItsDriveLinks) {
    test::TempFolder temp;
    const fs::path devices = temp.makeFolder("prefix/dosdevices");
    temp.makeFolder("prefix/drive_c");
    const fs::path games = temp.makeFolder("games");
    // A relative target counts from the folder the link is in, here dosdevices, and gives
    // prefix/drive_c.
    fs::create_directory_symlink("../drive_c", devices / "c:");
    fs::create_directory_symlink(games, devices / "G:");
    fs::create_directory_symlink("/", devices / "z:");
    // Only one letter and one colon make a drive, so these three links must be left out.
    fs::create_symlink("/dev/sda1", devices / "c::");
    fs::create_symlink("/dev/ttyS0", devices / "com1");
    fs::create_symlink("/dev/null", devices / "lpt1:");
    const DriveMap drives = DriveMap::fromWinePrefix(temp.path() / "prefix");
    EXPECT_EQ(drives.letters(), (std::vector<char>{'C', 'G', 'Z'}));
    EXPECT_EQ(drives.hostRoot('C'), temp.path() / "prefix/drive_c");
    EXPECT_EQ(drives.hostRoot('G'), games);
    EXPECT_EQ(drives.hostRoot('Z'), fs::path("/"));
    EXPECT_TRUE(DriveMap::fromWinePrefix(temp.path() / "no-prefix").empty());
}

TEST(DriveMap, DefaultPrefixAndTheRealMachine) {
    const char* oldPrefix = std::getenv("WINEPREFIX");
    const char* oldHome = std::getenv("HOME");
    // Copied because setenv and unsetenv may invalidate what getenv returned; later the old
    // pointers are only tested for null.
    const std::string savedPrefix = oldPrefix ? oldPrefix : "";
    const std::string savedHome = oldHome ? oldHome : "";
    test::TempFolder temp;
    const fs::path devices = temp.makeFolder("home/.wine/dosdevices");
    fs::create_directory_symlink(temp.makeFolder("home/.wine/drive_c"), devices / "c:");

    unsetenv("WINEPREFIX");
    setenv("HOME", (temp.path() / "home").c_str(), 1);
    EXPECT_EQ(DriveMap::defaultWinePrefix(), temp.path() / "home/.wine");
    // Z: is not added here, since the prefix has a drive of its own.
    EXPECT_EQ(DriveMap::forRealMachine().letters(), std::vector<char>{'C'});

    // WINEPREFIX wins over HOME and is returned though its folder does not exist; the default
    // below HOME gives nothing when .wine is missing.
    setenv("WINEPREFIX", (temp.path() / "elsewhere").c_str(), 1);
    EXPECT_EQ(DriveMap::defaultWinePrefix(), temp.path() / "elsewhere");
    // a prefix without drives still leaves the whole machine as Z:
    EXPECT_EQ(DriveMap::forRealMachine().hostRoot('Z'), fs::path("/"));

    unsetenv("WINEPREFIX");
    setenv("HOME", (temp.path() / "nobody").c_str(), 1);
    EXPECT_EQ(DriveMap::defaultWinePrefix(), std::nullopt);
    const DriveMap machine = DriveMap::forRealMachine();
    EXPECT_EQ(machine.letters(), std::vector<char>{'Z'});
    EXPECT_EQ(machine.hostRoot('Z'), fs::path("/"));

    if (oldPrefix) {
        setenv("WINEPREFIX", savedPrefix.c_str(), 1);
    }
    if (oldHome) {
        setenv("HOME", savedHome.c_str(), 1);
    }
}

}  // namespace
}  // namespace velkaro::platform
