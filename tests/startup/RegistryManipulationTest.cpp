/*
 * Checks registry reading at three levels against an in-memory registry: the plain lookup
 * function, the class that builds the key path from an application name, and the calls shaped like
 * the Windows API. The common rule is that stored text carries a terminating zero, which counts in
 * its size but is not part of the result.
 */
#include <gtest/gtest.h>

#include "startup/RegistryManipulation.h"

namespace velkaro {
namespace {

constexpr const char* fsKey = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0";
constexpr const char* appKey = "Microsoft\\Microsoft Games\\Flight Simulator";

TEST(GetRegistryKeyTest, ReadsTheTextWithoutItsTerminatingZeroOrGivesTheDefault) {
    platform::MemoryRegistry registry;
    registry.setString(fsKey, "path", "C:\\FS2000");
    registry.setString(fsKey, "blank", "");
    registry.setString(fsKey, "padded", " c:\\fs2000 ");
    registry.setString(fsKey, "", "unnamed");
    registry.set(fsKey, "raw", {3, "ABC"});  // no terminating zero: the last byte is lost
    registry.set(fsKey, "nothing", {3, ""});
    struct Case {
        const char* section;
        const char* name;
        const char* expected;
    };
    // The name * reads the unnamed value. A blank text is stored as one zero byte and comes back
    // empty, while a value of no bytes at all gives the default.
    const Case cases[] = {
        {"7.0", "path", "C:\\FS2000"}, {"7.0", "PATH", "C:\\FS2000"},
        {"7.0", "blank", ""},          {"7.0", "padded", " c:\\fs2000 "},
        {"7.0", "*", "unnamed"},       {"7.0", "raw", "AB"},
        {"7.0", "nothing", "dflt"},    {"7.0", "missing", "dflt"},
        {"6.0", "path", "dflt"},       {"", "path", "dflt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetRegistryKey(registry, appKey, c.section, c.name, "dflt"), c.expected)
            << c.section << " " << c.name;
    }
    EXPECT_EQ(SimulatorFolderFromRegistry(registry), "C:\\FS2000");
}

TEST(CRegistryManipulationTest, AppNameIsTrimmedAndAnEmptyOneIsTheProductName) {
    platform::MemoryRegistry registry;
    registry.setString("Software\\Velkaro", "v", "product");
    registry.setString("Software\\Tool\\Sec", "v", "sectioned");
    CRegistry_Manipulation reader(registry);
    std::int32_t root = 0;

    reader.setAppName("");
    EXPECT_EQ(reader.AppName(), "Velkaro");
    // An empty section: the key path is Software\ and the name, nothing after it.
    EXPECT_EQ(reader.GetKey(root, "", "v"), "product");
    // GetKey also writes to its root argument: the 0 passed in comes back as the root it read.
    EXPECT_EQ(root, regapi::HKEY_LOCAL_MACHINE);

    reader.setAppName("  Tool ");
    EXPECT_EQ(reader.AppName(), "Tool");
    EXPECT_EQ(reader.GetKey(root, "Sec", "v", "d"), "sectioned");

    reader.setAppName("   ");
    // The product name stands in for an empty name but not for one that becomes empty by trimming.
    EXPECT_EQ(reader.AppName(), "");

    // Only HKEY_LOCAL_MACHINE is there to read.
    std::int32_t otherRoot = static_cast<std::int32_t>(0x80000001u);
    // Tool\Sec does hold v, so getting the default shows that the root was refused.
    reader.setAppName("Tool");
    EXPECT_EQ(reader.GetKey(otherRoot, "Sec", "v", "d"), "d");
}

TEST(RegistryApiTest, SizeQueryThenReadWithTooSmallBufferReportsMoreData) {
    platform::MemoryRegistry registry;
    registry.setString("Software\\A", "v", "xyz");
    regapi::KeyHandle key;
    ASSERT_EQ(regapi::RegOpenKeyExA(registry, regapi::HKEY_LOCAL_MACHINE, "Software\\A", 0,
                                    regapi::KEY_ALL_ACCESS, &key),
              regapi::ERROR_SUCCESS);
    // The failed open must leave key on Software\A, because the queries below still read from it.
    EXPECT_EQ(regapi::RegOpenKeyExA(registry, regapi::HKEY_LOCAL_MACHINE, "Software\\B", 0,
                                    regapi::KEY_ALL_ACCESS, &key),
              regapi::ERROR_FILE_NOT_FOUND);
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // Without a buffer the call just reports the size: three letters and the zero make 4.
    ASSERT_EQ(regapi::RegQueryValueExA(key, "v", nullptr, &type, nullptr, &size), 0);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(type, 1u);
    char small[2];
    std::uint32_t smallSize = 2;
    EXPECT_EQ(regapi::RegQueryValueExA(key, "v", nullptr, &type, small, &smallSize),
              regapi::ERROR_MORE_DATA);
    // The size goes in as the 2 bytes offered and comes back as the 4 needed, so a caller can
    // retry.
    EXPECT_EQ(smallSize, 4u);
    EXPECT_EQ(regapi::RegQueryValueExA(key, "w", nullptr, &type, nullptr, &size),
              regapi::ERROR_FILE_NOT_FOUND);
}

}  // namespace
}  // namespace velkaro
