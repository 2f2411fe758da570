#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/VbError.h"
#include "platform/FileSystem.h"
#include "platform/TempFolder.h"
#include "support/ErrorNumber.h"

namespace velkaro::platform {
namespace {

namespace fs = std::filesystem;

class TextOutputTest : public ::testing::Test {
  protected:
    TextOutputTest() : files_(test::driveCOn(temp_)) {
        temp_.write("c/Velkaro/Velkaro.INI", kOldSettings);
    }

    int errorOf(const std::function<void()>& action) {
        return testsupport::errorNumberOf(action, lastDetail_);
    }

    // Only the file itself is left in the folder: no temporary file stays behind.
    void expectOnlyTheSettingsFile() {
        EXPECT_EQ(temp_.entryNames("c/Velkaro"), std::vector<std::string>{"Velkaro.INI"});
    }

    static constexpr const char* kOldSettings = "C:\\FS2000\r\nN\r\nW\r\nW\r\n";
    test::TempFolder temp_;
    FileSystem files_;
    std::string lastDetail_;
};

TEST_F(TextOutputTest, CloseReplacesTheFileWithLinesEndedByCrLf) {
    // The path differs in case from the name on disk. On a case-sensitive host it must still find
    // that file instead of making a second one beside it.
    TextOutput out = files_.openForOutput("c:\\VELKARO\\velkaro.ini");
    out.PrintLine("D:\\FS2000");
    // An empty line still gets its CR LF, which gives the two line ends in a row in the expected
    // text.
    out.PrintLine("");
    out.PrintLine("E");
    EXPECT_EQ(temp_.read("c/Velkaro/Velkaro.INI"), kOldSettings);  // nothing until Close
    out.Close();
    // The existing file keeps the name it has on disk.
    EXPECT_EQ(temp_.read("c/Velkaro/Velkaro.INI"), "D:\\FS2000\r\n\r\nE\r\n");
    expectOnlyTheSettingsFile();
    out.Close();  // a second Close does nothing
}

TEST_F(TextOutputTest, NewFileKeepsTheCaseItWasGiven) {
    TextOutput out = files_.openForOutput("C:\\velkaro\\KSEA-HAROB6.wsd");
    out.PrintLine("W,HAROB");
    out.Close();
    EXPECT_EQ(temp_.read("c/Velkaro/KSEA-HAROB6.wsd"), "W,HAROB\r\n");
    EXPECT_EQ(files_.Dir("C:\\Velkaro\\ksea-harob6.WSD"), "KSEA-HAROB6.wsd");
}

TEST_F(TextOutputTest, FailureMidwayLeavesTheOldFileByteForByte) {
    std::vector<std::string> asked;
    // Returning false makes the write fail, which comes out of Close as a device error. The
    // recorded list shows that the hook is asked once, with the Windows path and not a host path.
    files_.setWriteFaultHook([&](const std::string& path) {
        asked.push_back(path);
        return false;
    });
    TextOutput out = files_.openForOutput("C:\\Velkaro\\Velkaro.INI");
    out.PrintLine("a line that will never arrive");
    EXPECT_EQ(errorOf([&] { out.Close(); }), err::DeviceIoError);
    EXPECT_NE(lastDetail_.find("C:\\Velkaro\\Velkaro.INI"), std::string::npos);
    EXPECT_EQ(asked, std::vector<std::string>{"C:\\Velkaro\\Velkaro.INI"});
    EXPECT_EQ(temp_.read("c/Velkaro/Velkaro.INI"), kOldSettings);
    expectOnlyTheSettingsFile();
}

TEST_F(TextOutputTest, DroppedWithoutCloseLeavesTheOldFile) {
    try {
        // Unwinding destroys out before the handler is entered, so the checks below see the disk
        // as the destructor left it.
        TextOutput out = files_.openForOutput("C:\\Velkaro\\Velkaro.INI");
        out.PrintLine("half");
        throw std::runtime_error("failure while writing");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(temp_.read("c/Velkaro/Velkaro.INI"), kOldSettings);
    expectOnlyTheSettingsFile();
}

TEST_F(TextOutputTest, OpeningFailsWithoutWritingAnything) {
    // Gives the "C:\\sub" case a folder to run into, under a name that differs in case.
    temp_.makeFolder("c/Sub");
    // A missing folder and an unmapped drive count as a path not found, a character that Windows
    // forbids in names as a bad name, and a path that names a folder as an access error.
    const struct {
        const char* path;
        int number;
    } cases[] = {
        {"C:\\Nothing\\Velkaro.INI", err::PathNotFound},
        {"E:\\Velkaro.INI", err::PathNotFound},
        {"C:\\Velkaro\\KSEA?.wsd", err::BadFileName},
        {"C:\\Velkaro\\a:b.wsd", err::BadFileName},
        {"C:\\Velkaro\\a|b.wsd", err::BadFileName},
        {"C:\\Velkaro\\a\"b.wsd", err::BadFileName},
        {"C:\\Velkaro\\a/b.wsd", err::BadFileName},
        {"C:\\sub", err::PathFileAccessError},
        {"C:\\Velkaro\\", err::PathFileAccessError},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf([&] { files_.openForOutput(c.path); }), c.number) << c.path;
        EXPECT_NE(lastDetail_.find(c.path), std::string::npos) << lastDetail_;
    }
    expectOnlyTheSettingsFile();
}

TEST_F(TextOutputTest, NameTheHostRefusesGives75WithTheReason) {
    // The name is 304 characters long, while common host file systems stop at 255 bytes for one
    // name.
    const std::string path = "C:\\Velkaro\\" + std::string(300, 'n') + ".wsd";
    // The host may refuse at the opening or only when the file is put in place.
    EXPECT_EQ(errorOf([&] {
                  TextOutput out = files_.openForOutput(path);
                  out.PrintLine("W");
                  out.Close();
              }),
              err::PathFileAccessError);
    // The 2 stands for the ": " after the path, so a longer detail means that some reason follows
    // it.
    EXPECT_GT(lastDetail_.size(), path.size() + 2) << lastDetail_;
    expectOnlyTheSettingsFile();
}

// A failure is numbered by the call that failed: an error an earlier call left behind (here a
// full disk) does not change it, and a failure the host did not report keeps its own number.
TEST_F(TextOutputTest, AFailureIsNumberedByTheCallThatFailedNotByAnEarlierOne) {
    const std::string tooLong = "C:\\Velkaro\\" + std::string(300, 'n') + ".wsd";
    errno = ENOSPC;
    EXPECT_EQ(errorOf([&] { files_.openForOutput(tooLong); }), err::PathFileAccessError);
    EXPECT_EQ(lastDetail_, tooLong + ": " + std::generic_category().message(ENAMETOOLONG));

    files_.setWriteFaultHook([](const std::string&) { return false; }, err::PermissionDenied);
    TextOutput out = files_.openForOutput("C:\\Velkaro\\Velkaro.INI");
    out.PrintLine("W");
    errno = ENOSPC;
    EXPECT_EQ(errorOf([&] { out.Close(); }), err::PermissionDenied);
    EXPECT_EQ(temp_.read("c/Velkaro/Velkaro.INI"), kOldSettings);
    expectOnlyTheSettingsFile();
}

// This test program run again with one test of it, as the unprivileged user "nobody" (through
// util-linux's setpriv): its exit status, or nothing when it could not be started. The run
// makes temporary folders of its own, which that user can write.
std::optional<int> statusAsUnprivilegedUser(const std::string& test, bool listOnly) {
    std::error_code ec;
    const std::string self = fs::read_symlink("/proc/self/exe", ec).string();
    if (ec) {
        return std::nullopt;
    }
    std::vector<std::string> words = {
        "setpriv", "--reuid=65534",         "--regid=65534", "--clear-groups",
        self,      "--gtest_filter=" + test};
    if (listOnly) {
        words.emplace_back("--gtest_list_tests");
    }
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    // Its report goes to the terminal with ours; a file report of the outer run is not its own.
    std::vector<char*> envp;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string_view(*variable).substr(0, 12) != "GTEST_OUTPUT") {
            envp.push_back(*variable);
        }
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (listOnly) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t child = 0;
    const int spawned =
        posix_spawnp(&child, "setpriv", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

// A folder or a file we may not write is "Permission denied", as Windows says for a read-only
// file; nothing is written. Permissions do not hold back the superuser, so run so, the test runs
// again as an ordinary user.
TEST_F(TextOutputTest, FolderOrFileThatRefusesWritingGivesPermissionDenied) {
    if (geteuid() == 0) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string test = std::string(info->test_suite_name()) + "." + info->name();
        if (statusAsUnprivilegedUser(test, true) != 0) {
            GTEST_SKIP() << "this program cannot be run as an ordinary user here";
        }
        EXPECT_EQ(statusAsUnprivilegedUser(test, false), 0) << "failed as user 65534 (see above)";
        return;
    }
    const fs::path folder = temp_.makeFolder("c/Locked");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(errorOf([&] { files_.openForOutput("C:\\Locked\\new.txt"); }), err::PermissionDenied);
    EXPECT_GT(lastDetail_.size(), std::string("C:\\Locked\\new.txt: ").size());
    fs::permissions(folder, fs::perms::owner_all);

    fs::permissions(temp_.path() / "c/Velkaro/Velkaro.INI", fs::perms::owner_read);
    EXPECT_EQ(errorOf([&] {
                  TextOutput out = files_.openForOutput("C:\\Velkaro\\Velkaro.INI");
                  out.PrintLine("W");
                  out.Close();
              }),
              err::PermissionDenied);
    EXPECT_EQ(temp_.read("c/Velkaro/Velkaro.INI"), kOldSettings);
    expectOnlyTheSettingsFile();
}

// The replaced file keeps its permission bits, and a link is left a link: the file it leads to
// is replaced. A new file gets what the host gives new files.
TEST_F(TextOutputTest, ReplacingKeepsTheFilesPermissionsAndALinksTarget) {
    const fs::path settings = temp_.path() / "c/Velkaro/Velkaro.INI";
    fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("Velkaro.INI", temp_.path() / "c/Velkaro/Link.INI");
    TextOutput out = files_.openForOutput("C:\\Velkaro\\link.ini");
    out.PrintLine("through the link");
    out.Close();
    EXPECT_TRUE(fs::is_symlink(temp_.path() / "c/Velkaro/Link.INI"));
    EXPECT_EQ(temp_.read("c/Velkaro/Velkaro.INI"), "through the link\r\n");
    EXPECT_EQ(fs::status(settings).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                      fs::perms::group_read |
                                                      fs::perms::others_read);

    const mode_t mask = umask(022);
    TextOutput fresh = files_.openForOutput("C:\\Velkaro\\New.txt");
    fresh.Close();
    umask(mask);
    EXPECT_EQ(fs::status(temp_.path() / "c/Velkaro/New.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

// A file that grows past the size the process may write fails its write with EFBIG, which the
// program names "Disk full", as it does a disk with no room left; unlike a full disk, that needs
// no privileges. The limit and the signal it raises are put back whatever happens.
class FileSizeLimit {
  public:
    // The limit holds for the whole process, so keep the object alive only around the write under
    // test. Only the soft limit is lowered: the hard one stays, which lets an unprivileged process
    // raise the soft one again.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        struct sigaction ignore {};
        // By default SIGXFSZ ends the process. Ignored, it lets the write return EFBIG instead, so
        // this has to be in place before the limit drops.
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &oldSignal_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        sigaction(SIGXFSZ, &oldSignal_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    struct sigaction oldSignal_ {};
};

TEST_F(TextOutputTest, AFileTooLargeToWriteIsDiskFullWithTheHostsReason) {
    int number = 0;
    {
        // The line takes 102 bytes with its CR LF, well past 16. The inner block lifts the limit
        // before the checks run.
        const FileSizeLimit limit(16);
        number = errorOf([&] {
            TextOutput out = files_.openForOutput("C:\\Velkaro\\Velkaro.INI");
            out.PrintLine(std::string(100, 'x'));
            out.Close();
        });
    }
    EXPECT_EQ(number, err::DiskFull);
    EXPECT_EQ(errorDescription(number), "Disk full");
    EXPECT_EQ(lastDetail_, "C:\\Velkaro\\Velkaro.INI: " + std::generic_category().message(EFBIG));
    EXPECT_EQ(temp_.read("c/Velkaro/Velkaro.INI"), kOldSettings);
    expectOnlyTheSettingsFile();
}

// Host errors that no unprivileged test can bring about on a disk of its own.
TEST(WriteFailureNumber, HostErrorsOnlyAFullOrFailingDeviceGives) {
    // The numbers go straight to writeFailureNumber without any file. A used-up quota counts as a
    // full disk, and a read-only file system as a refused permission.
    const struct {
        int hostError;
        int number;
    } cases[] = {
        {ENOSPC, err::DiskFull},
        {EDQUOT, err::DiskFull},
        {EROFS, err::PermissionDenied},
        {EIO, err::DeviceIoError},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(writeFailureNumber(c.hostError), c.number) << c.hostError;
    }
}

}  // namespace
}  // namespace velkaro::platform
