#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/VbError.h"
#include "platform/FileSystem.h"
#include "platform/TempFolder.h"

namespace velkaro::platform {
namespace {

namespace fs = std::filesystem;

// Returns the number of the VbError the action throws, or 0 when it throws nothing; other
// exceptions pass through to the test. With a namedPath, the error's detail must contain that path
// too.
int errorNumberOf(const std::function<void()>& action, const std::string& namedPath = {}) {
    try {
        action();
    } catch (const VbError& e) {
        if (!namedPath.empty()) {
            EXPECT_NE(e.detail().find(namedPath), std::string::npos) << e.detail();
        }
        return e.number();
    }
    return 0;
}

class FileSystemTest : public ::testing::Test {
  protected:
    // temp_ is declared before files_ and so is built first; drivesOf depends on that. The tree is
    // written in mixed case, so paths in other case have something to differ from.
    FileSystemTest() : files_(drivesOf(temp_)) {
        temp_.write("c/FS2000/Fmcwp/navdata/Sids/KSEA-HAROB6.wsd", "sid\r\n");
        temp_.write("c/FS2000/Fmcwp/navdata/wpNavFIX.txt", "fixes\r\n");
        temp_.makeFolder("c/FS2000/Fmcwp/navdata/Stars");
    }

    static DriveMap drivesOf(const test::TempFolder& temp) {
        DriveMap drives;
        drives.map('c', temp.makeFolder("c"));
        drives.map('D', temp.makeFolder("d"));
        return drives;
    }

    // Puts "|" after each line, so the number of lines shows in the result: the one line "fixes"
    // gives "fixes|".
    std::string contentsOf(const std::string& windowsPath) {
        TextInput in = files_.openForInput(windowsPath);
        std::string all;
        while (!in.Eof()) {
            all += in.LineInput() + "|";
        }
        return all;
    }

    test::TempFolder temp_;
    FileSystem files_;
};

TEST_F(FileSystemTest, ComponentsMatchWithoutRegardToCase) {
    const fs::path sid = temp_.path() / "c/FS2000/Fmcwp/navdata/Sids/KSEA-HAROB6.wsd";
    // Empty parts and "." are skipped, ".." at the root stays there, and a blank or point at the
    // end of a part is dropped. Fmcwp\Stars does not exist, yet "Stars\.." passes, so ".." is
    // worked out on the text before the disk is asked.
    for (const char* path : {
             "C:\\FS2000\\Fmcwp\\navdata\\Sids\\KSEA-HAROB6.wsd",
             "c:\\fs2000\\FMCWP\\NAVDATA\\sids\\ksea-harob6.WSD",
             "C:\\FS2000\\\\Fmcwp\\.\\navdata\\Sids\\\\KSEA-HAROB6.wsd",
             "C:\\..\\..\\FS2000\\Fmcwp\\Stars\\..\\navdata\\Stars\\..\\Sids\\KSEA-HAROB6.wsd",
             "C:\\FS2000 \\Fmcwp\\navdata\\Sids\\KSEA-HAROB6.wsd.",
         }) {
        EXPECT_EQ(files_.findExisting(path), sid) << path;
    }
    EXPECT_EQ(contentsOf("C:\\FS2000\\FMCWP\\navdata\\wpNavFIX.txt"), "fixes|");
    EXPECT_EQ(files_.findExisting("C:\\"), temp_.path() / "c");
    EXPECT_EQ(files_.findExisting("C:\\fs2000\\fmcwp\\"), temp_.path() / "c/FS2000/Fmcwp");
    // Only "\" separates; a "/" is a character no name can hold.
    EXPECT_FALSE(files_.findExisting("C:/FS2000/Fmcwp"));
    // A path needs a mapped drive letter: without one, or on E:, nothing is found and nothing is
    // thrown.
    EXPECT_FALSE(files_.findExisting("FS2000\\Fmcwp"));
    EXPECT_FALSE(files_.findExisting("E:\\"));
}

// Names on disk are UTF-8 (as Wine keeps them); the program sees them in its 8-bit text, with
// "?" for a character that text cannot hold, and that shown name finds the same entry again.
TEST_F(FileSystemTest, Utf8NamesOnDiskAreTheProgramsEightBitNames) {
    const char* sids = "C:\\FS2000\\Fmcwp\\navdata\\Sids\\";
    const fs::path cafe =
        temp_.write("c/FS2000/Fmcwp/navdata/Sids/KSEA-CAF\xc3\x89.wsd", "caf\r\n");
    // The literal is split because a hex escape takes in every hex digit that follows, and "D" is
    // one.
    const fs::path lodz = temp_.write(
        "c/FS2000/Fmcwp/navdata/Sids/EPLL-\xc5\x81\xc3\x93"
        "D\xc5\xb9.wsd",
        "lodz\r\n");
    temp_.makeFolder("c/Caf\xc3\xa9");

    // É is one byte in the 8-bit text (C9) and Ó is D3, while Ł and Ź have none and show as "?".
    EXPECT_EQ(files_.files(sids, "*.wsd"),
              (std::vector<std::string>{"EPLL-?\xd3"
                                        "D?.wsd",
                                        "KSEA-CAF\xc9.wsd", "KSEA-HAROB6.wsd"}));
    EXPECT_EQ(files_.subfolders("C:\\"), (std::vector<std::string>{"Caf\xe9", "FS2000"}));
    // Case is also ignored beyond ASCII: E9 and C9 are the small and the capital é.
    EXPECT_EQ(files_.Dir(std::string(sids) + "ksea-caf\xe9.WSD"), "KSEA-CAF\xc9.wsd");
    EXPECT_EQ(contentsOf(std::string(sids) + "KSEA-CAF\xc9.wsd"), "caf|");
    EXPECT_EQ(contentsOf(std::string(sids) + "epll-?\xf3"
                                             "d?.wsd"),
              "lodz|");
    EXPECT_TRUE(files_.folderExists("C:\\CAF\xc9\\"));
    EXPECT_EQ(DriveMap(files_.drives()).windowsPathOf(temp_.path() / "c/Caf\xc3\xa9"),
              "C:\\Caf\xe9");

    // A "?" finds only a name shown with it; a new file cannot have one.
    EXPECT_EQ(errorNumberOf([&] { files_.openForInput(std::string(sids) + "KSEA-CAF?.wsd"); }),
              err::BadFileName);
    EXPECT_EQ(errorNumberOf([&] { files_.openForOutput(std::string(sids) + "KSEA-?.wsd"); }),
              err::BadFileName);

    // Replacing reaches the file on disk; a new name goes to disk in UTF-8.
    for (const auto& [windowsName, host] :
         {std::pair{std::string("KSEA-CAF\xc9.wsd"), cafe}, std::pair{std::string("EPLL-?\xd3"
                                                                                  "D?.wsd"),
                                                                      lodz}}) {
        // Close comes before the read so that the written bytes are on disk. The exact bytes
        // "new\r\n" show that the old contents are gone and that PrintLine ends a line with CR LF.
        auto out = files_.openForOutput(sids + windowsName);
        out.PrintLine("new");
        out.Close();
        EXPECT_EQ(temp_.read(fs::relative(host, temp_.path())), "new\r\n") << windowsName;
    }
    // Byte 80 is the euro sign in this text and takes three bytes in UTF-8; E9 becomes C3 A9.
    auto out = files_.openForOutput("C:\\Caf\xe9\\N\xe9 \x80.txt");
    out.PrintLine("euro");
    out.Close();
    EXPECT_EQ(temp_.read("c/Caf\xc3\xa9/N\xc3\xa9 \xe2\x82\xac.txt"), "euro\r\n");
    // Still three files: the failed opens made none, and the replacements added no second name.
    EXPECT_EQ(files_.files(sids, "*").size(), 3u);
}

TEST_F(FileSystemTest, OpeningFailsWithTheWindowsNumbers) {
    // A missing last part is FileNotFound; a missing folder, a file used as a folder, or an
    // unknown drive is PathNotFound. Opening a folder is an access error. In the last case the bad
    // "/" decides before the missing folder does.
    const struct {
        const char* path;
        int number;
    } cases[] = {
        {"C:\\FS2000\\Fmcwp\\navdata\\Sids\\KSEA-NONE.wsd", err::FileNotFound},
        {"C:\\FS2000\\Fmcwp\\navdata\\Nothing\\KSEA-HAROB6.wsd", err::PathNotFound},
        {"C:\\FS2000\\Fmcwp\\navdata\\wpNavFIX.txt\\x.txt", err::PathNotFound},
        {"E:\\FS2000\\x.txt", err::PathNotFound},
        {"FS2000\\x.txt", err::PathNotFound},
        {"C:\\FS2000\\Fmcwp\\navdata\\Sids", err::PathFileAccessError},
        {"C:\\FS2000\\Fmcwp\\", err::PathFileAccessError},
        {"C:\\", err::PathFileAccessError},
        {"C:\\FS2000\\a*b.txt", err::BadFileName},
        {"C:\\FS2000/Fmcwp\\x.txt", err::BadFileName},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorNumberOf([&] { files_.openForInput(c.path); }, c.path), c.number) << c.path;
    }
}

TEST_F(FileSystemTest, DirGivesTheNameAsOnDisk) {
    EXPECT_EQ(files_.Dir("c:\\fs2000\\fmcwp\\navdata\\sids\\ksea-harob6.wsd"), "KSEA-HAROB6.wsd");
    EXPECT_EQ(files_.Dir("C:\\FS2000\\Fmcwp\\navdata\\Sids\\KSEA-NONE.wsd"), "");
    EXPECT_EQ(files_.Dir("C:\\FS2000\\Missing\\KSEA-HAROB6.wsd"), "");
    EXPECT_EQ(files_.Dir("E:\\KSEA-HAROB6.wsd"), "");
    // a folder is not a file
    EXPECT_EQ(files_.Dir("C:\\FS2000\\Fmcwp\\navdata\\Sids"), "");
    // ALPS2 sorts before HAROB6, and Dir gives the first match in that order. A path ending in "\"
    // asks for any file in the folder.
    temp_.write("c/FS2000/Fmcwp/navdata/Sids/KSEA-ALPS2.wsd", "");
    EXPECT_EQ(files_.Dir("C:\\FS2000\\Fmcwp\\navdata\\Sids\\ksea-*.WSD"), "KSEA-ALPS2.wsd");
    EXPECT_EQ(files_.Dir("C:\\FS2000\\Fmcwp\\navdata\\Sids\\"), "KSEA-ALPS2.wsd");
    EXPECT_EQ(files_.Dir("C:\\FS2000\\Fmcwp\\navdata\\Sids\\*.txt"), "");
}

// Unlike Dir, no name is a pattern: a "?" finds only a file listed with "?" there.
TEST_F(FileSystemTest, FileExistsOnlyForTheFileTheNameNames) {
    const char* sids = "C:\\FS2000\\Fmcwp\\navdata\\Sids\\";
    temp_.write("c/FS2000/Fmcwp/navdata/Sids/EPLL-\xc5\x81.wsd", "");
    EXPECT_TRUE(files_.fileExists(std::string(sids) + "ksea-harob6.WSD"));
    // The Ł on disk is shown as "?", so here the "?" is the name itself; "HAROB?" below names no
    // listed file.
    EXPECT_TRUE(files_.fileExists(std::string(sids) + "epll-?.wsd"));
    EXPECT_FALSE(files_.fileExists(std::string(sids) + "KSEA-HAROB?.wsd"));
    EXPECT_FALSE(files_.fileExists(std::string(sids) + "KSEA-*.wsd"));
    EXPECT_FALSE(files_.fileExists("C:\\FS2000\\Fmcwp\\navdata\\Sids"));
    EXPECT_FALSE(files_.fileExists(sids));
    EXPECT_FALSE(files_.fileExists("C:\\FS2000\\Missing\\KSEA-HAROB6.wsd"));
}

TEST_F(FileSystemTest, ListingsAreSortedWithoutRegardToCase) {
    for (const char* name : {"b.wsd", "A.wsd", "c.WSD", "readme", "a.txt", "Notes.txt"}) {
        temp_.write(fs::path("d/Procs") / name, "");
    }
    for (const char* name : {"zeta", "Alpha", "beta"}) {
        temp_.makeFolder(fs::path("d/Procs") / name);
    }
    using Names = std::vector<std::string>;
    EXPECT_EQ(files_.subfolders("D:\\procs"), (Names{"Alpha", "beta", "zeta"}));
    EXPECT_EQ(files_.subfolders("D:\\procs\\"), (Names{"Alpha", "beta", "zeta"}));
    EXPECT_EQ(files_.subfolders("D:\\nothing"), Names{});
    // A pattern covers the whole name. "*.*" also takes "readme", which has no point, but "?.*"
    // needs a single character before the point. Folders are left out: "*e*" does not list beta or
    // zeta.
    const struct {
        const char* pattern;
        Names names;
    } cases[] = {
        {"*.*", {"a.txt", "A.wsd", "b.wsd", "c.WSD", "Notes.txt", "readme"}},
        {"*", {"a.txt", "A.wsd", "b.wsd", "c.WSD", "Notes.txt", "readme"}},
        {"*.wsd", {"A.wsd", "b.wsd", "c.WSD"}},
        {"?.*", {"a.txt", "A.wsd", "b.wsd", "c.WSD"}},
        {"n*", {"Notes.txt"}},
        {"*e*", {"Notes.txt", "readme"}},
        {"x*", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files_.files("D:\\Procs", c.pattern), c.names) << c.pattern;
    }
    EXPECT_EQ(files_.files("D:\\nothing", "*"), Names{});
}

TEST(MatchesPattern, WildcardsIgnoreCase) {
    EXPECT_TRUE(matchesPattern("KSEA-HAROB6.wsd", "*.WSD"));
    EXPECT_TRUE(matchesPattern("KSEA-HAROB6.wsd", "ksea-?arob6.*"));
    EXPECT_TRUE(matchesPattern("noextension", "*.*"));
    // The "*" must reach past the first point: ".b.c" is not ".c", so the match has to be tried
    // again further on.
    EXPECT_TRUE(matchesPattern("a.b.c", "*.c"));
    EXPECT_TRUE(matchesPattern("", "*"));
    EXPECT_FALSE(matchesPattern("KSEA.wsd", "?.wsd"));
    EXPECT_FALSE(matchesPattern("KSEA.wsdx", "*.wsd"));
    EXPECT_FALSE(matchesPattern("abc", "abcd"));
}

TEST_F(FileSystemTest, FolderExists) {
    EXPECT_TRUE(files_.folderExists("C:\\"));
    EXPECT_TRUE(files_.folderExists("c:\\fs2000\\FMCWP\\navdata\\stars\\"));
    EXPECT_FALSE(files_.folderExists("C:\\FS2000\\Fmcwp\\navdata\\wpNavFIX.txt"));
    EXPECT_FALSE(files_.folderExists("C:\\FS2000\\Nothing"));
    EXPECT_FALSE(files_.folderExists("E:\\"));
}

}  // namespace
}  // namespace velkaro::platform
