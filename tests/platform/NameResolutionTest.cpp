#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/VbError.h"
#include "platform/FileSystem.h"
#include "platform/TempFolder.h"
#include "support/ErrorNumber.h"

namespace velkaro::platform {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// A folder of procedures on disk whose names the program sees in its 8-bit text: listing,
// opening, replacing and the existence checks all take a name to the same host file, or to
// none when it is shown alike for several.
class NameResolutionTest : public ::testing::Test {
  protected:
    static constexpr const char* Sids = "C:\\Sids\\";

    NameResolutionTest() : files_(test::driveCOn(temp_)) { temp_.makeFolder("c/Sids"); }

    // Writes a file under its host name (any bytes) with the host name as its contents.
    void onDisk(const std::string& hostName) { temp_.write("c/Sids/" + hostName, hostName); }
    std::string contentsOnDisk(const std::string& hostName) const {
        return temp_.read("c/Sids/" + hostName);
    }
    Names hostNames() const { return temp_.entryNames("c/Sids"); }

    // The number of the failure an action ends in (0 for none), its text kept.
    int failureOf(const std::function<void()>& action) {
        return testsupport::errorNumberOf(action, detail_);
    }
    std::string read(const std::string& name) {
        TextInput in = files_.openForInput(Sids + name);
        return in.LineInput();
    }
    void replace(const std::string& name, const std::string& line) {
        TextOutput out = files_.openForOutput(Sids + name);
        out.PrintLine(line);
        out.Close();
    }

    test::TempFolder temp_;
    FileSystem files_;
    std::string detail_;
};

// One listed name, one file: whatever the case it is written in, the name reaches the file it
// lists, and that file is replaced under its own name on disk.
TEST_F(NameResolutionTest, ANameShownForOneFileReachesItInAnyCase) {
    const struct {
        std::string hostName;
        std::string listed;
        std::string typed;
    } cases[] = {
        {"KSEA-CAF\xc3\x89.wsd", "KSEA-CAF\xc9.wsd", "ksea-caf\xe9.WSD"},
        {"KSEA-\xe6\x97\xa5.wsd", "KSEA-?.wsd", "ksea-?.wsd"},
        // A byte that is no UTF-8 is shown as "?" and kept as it is when the file is replaced.
        {"H9-RAW\xe9.wsd", "H9-RAW?.wsd", "h9-raw?.wsd"},
    };
    for (const auto& c : cases) {
        onDisk(c.hostName);
    }
    EXPECT_EQ(files_.files(Sids, "*"), (Names{"H9-RAW?.wsd", "KSEA-?.wsd", "KSEA-CAF\xc9.wsd"}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        const fs::path host = temp_.path() / "c/Sids" / c.hostName;
        EXPECT_EQ(files_.files(Sids, c.typed), Names{c.listed});
        EXPECT_EQ(files_.findFile(Sids + c.listed), host);
        EXPECT_EQ(files_.findFile(Sids + c.typed), host);
        EXPECT_EQ(files_.Dir(Sids + c.typed), c.listed);
        EXPECT_EQ(read(c.typed), c.hostName);
        replace(c.typed, "saved");
        EXPECT_EQ(contentsOnDisk(c.hostName), "saved\r\n");
    }
    EXPECT_EQ(hostNames(),
              (Names{"H9-RAW\xe9.wsd", "KSEA-CAF\xc3\x89.wsd", "KSEA-\xe6\x97\xa5.wsd"}));
}

// Names shown alike for several files (case twins; names that differ only where the listing
// shows "?") stand for none of them: each is listed, but opening or replacing by that name is
// refused with 52 naming the files on disk, and the checks find no file.
TEST_F(NameResolutionTest, ANameShownForSeveralFilesOpensAndReplacesNone) {
    const struct {
        Names hostNames;
        std::string typed;
        std::string named;
    } cases[] = {
        {{"KCAS-TWIN1.wsd", "kcas-twin1.wsd"},
         "KCAS-TWIN1.wsd",
         "(KCAS-TWIN1.wsd, kcas-twin1.wsd)"},
        {{"A-\xe6\x97\xa5.wsd", "A-\xe6\x9c\xac.wsd"},
         "a-?.wsd",
         "(A-<U+65E5>.wsd, A-<U+672C>.wsd)"},
        // A byte that is no UTF-8, and a "?" that the name on disk really holds
        {{"B-\xe9.wsd", "b-?.wsd"}, "B-?.wsd", "(B-<E9>.wsd, b-?.wsd)"},
    };
    for (const auto& c : cases) {
        for (const auto& name : c.hostNames) {
            onDisk(name);
        }
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(files_.files(Sids, c.typed).size(), c.hostNames.size());
        EXPECT_EQ(failureOf([&] { read(c.typed); }), err::BadFileName);
        EXPECT_NE(detail_.find(Sids + c.typed), std::string::npos) << detail_;
        EXPECT_NE(detail_.find(c.named), std::string::npos) << detail_;
        EXPECT_EQ(failureOf([&] { replace(c.typed, "saved"); }), err::BadFileName);
        EXPECT_NE(detail_.find(c.named), std::string::npos) << detail_;
        EXPECT_FALSE(files_.findFile(Sids + c.typed));
        EXPECT_FALSE(files_.fileExists(Sids + c.typed));
        for (const auto& name : c.hostNames) {
            EXPECT_EQ(contentsOnDisk(name), name);
        }
    }
}

// A "?" that matches no listed name cannot make a file: it stands for a character the program
// cannot write, so there is no name on disk to give the new file.
TEST_F(NameResolutionTest, AQuestionMarkThatMatchesNothingIsRefusedAndNeverCreated) {
    onDisk("KSEA-X.wsd");
    EXPECT_EQ(failureOf([&] { read("KSEA-?.wsd"); }), err::BadFileName);
    EXPECT_EQ(failureOf([&] { replace("KSEA-?.wsd", "saved"); }), err::BadFileName);
    EXPECT_EQ(failureOf([&] { replace("K?EA-X.wsd", "saved"); }), err::BadFileName);
    EXPECT_FALSE(files_.fileExists(std::string(Sids) + "KSEA-?.wsd"));
    EXPECT_EQ(hostNames(), Names{"KSEA-X.wsd"});
    EXPECT_EQ(contentsOnDisk("KSEA-X.wsd"), "KSEA-X.wsd");
}

// Folders resolve as files do: twins in case stand for neither, every name below them fails
// with 52, and the checks see no folder there.
TEST_F(NameResolutionTest, FoldersShownForSeveralEntriesReachNone) {
    temp_.write("c/Data/route.txt", "upper\r\n");
    temp_.write("c/data/route.txt", "lower\r\n");
    temp_.write("c/Other/route.txt", "other\r\n");
    EXPECT_EQ(failureOf([&] { files_.openForInput("C:\\Data\\route.txt"); }), err::BadFileName);
    EXPECT_NE(detail_.find("more than one folder (Data, data)"), std::string::npos) << detail_;
    EXPECT_EQ(failureOf([&] { files_.openForOutput("C:\\DATA\\new.txt"); }), err::BadFileName);
    EXPECT_FALSE(files_.folderExists("C:\\data"));
    EXPECT_FALSE(files_.findExisting("C:\\data\\route.txt"));
    EXPECT_EQ(files_.files("C:\\Data\\", "*"), Names{});
    EXPECT_EQ(files_.subfolders("C:\\"), (Names{"Data", "data", "Other", "Sids"}));
    EXPECT_EQ(files_.findFile("C:\\other\\ROUTE.TXT"), temp_.path() / "c/Other/route.txt");
}

}  // namespace
}  // namespace velkaro::platform
