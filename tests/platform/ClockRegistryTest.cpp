/*
 * Checks the clock, the in-memory registry and the Platform object that holds them together with
 * the file system. The clock tests turn dates into month/day/year text, and the registry test
 * stores values and reads them back under names in other letter case. The last test moves its
 * parts into a Platform and reads them through its accessors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Platform.h"

namespace velkaro::platform {
namespace {

TEST(Clock, ShortDateHasNoLeadingZeros) {
    EXPECT_EQ(shortDateText({2026, 12, 18}), "12/18/2026");
    EXPECT_EQ(shortDateText({2027, 1, 5}), "1/5/2027");
    EXPECT_EQ(shortDateText({2000, 10, 1}), "10/1/2000");
    FixedClock clock({2026, 12, 18});
    clock.set({2027, 1, 5});
    EXPECT_EQ(shortDateText(clock.today()), "1/5/2027");
}

TEST(Clock, SystemClockGivesAPlausibleDate) {
    const Date today = SystemClock().today();
    EXPECT_GE(today.year, 2024);
    EXPECT_GE(today.month, 1);
    EXPECT_LE(today.month, 12);
    EXPECT_GE(today.day, 1);
    EXPECT_LE(today.day, 31);
}

TEST(MemoryRegistry, NamesIgnoreCaseAndTextsEndInAZeroByte) {
    MemoryRegistry registry;
    registry.setString("SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0", "EXE Path",
                       "C:\\FS2000");
    registry.setString("SOFTWARE\\Velkaro", "", "unnamed");
    // The length is given because the data holds zero bytes: built from the literal alone, the
    // string would end after the first byte.
    registry.set("SOFTWARE\\Velkaro", "Count", RegistryValue{4, std::string("\x02\0\0\0", 4)});

    const auto path =
        registry.value("software\\microsoft\\MICROSOFT GAMES\\flight simulator\\7.0", "exe path");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->type, 1u);
    // Nine characters and the zero byte that setString adds make 10.
    EXPECT_EQ(path->data, std::string("C:\\FS2000\0", 10));
    EXPECT_EQ(registry.value("Software\\Velkaro", "")->data, std::string("unnamed\0", 8));
    EXPECT_EQ(registry.value("Software\\Velkaro", "count")->type, 4u);
    EXPECT_FALSE(registry.value("Software\\Velkaro", "Missing"));
    EXPECT_FALSE(registry.value("Software\\Other", ""));

    // No value was set on this key itself; it exists because a deeper key does. Names must match
    // as whole parts, so "Velk" does not find "Velkaro".
    EXPECT_TRUE(registry.keyExists("software\\MICROSOFT\\Microsoft Games"));
    EXPECT_TRUE(registry.keyExists("Software\\Velkaro"));
    EXPECT_FALSE(registry.keyExists("Software\\Velk"));
    EXPECT_FALSE(registry.keyExists("Software\\Microsoft\\Microsoft Games\\Flight"));
}

TEST(Platform, HoldsWhatItIsGiven) {
    DriveMap drives;
    drives.map('C', "/tmp");
    auto registry = std::make_unique<MemoryRegistry>();
    // Must come before the move, which leaves this pointer null.
    registry->setString("SOFTWARE\\Velkaro", "", "x");
    Platform platform(FileSystem(drives), std::move(registry),
                      std::make_unique<FixedClock>(Date{2026, 12, 18}), "C:\\Velkaro");
    EXPECT_EQ(platform.programFolder(), "C:\\Velkaro");
    EXPECT_EQ(platform.files().drives().hostRoot('C'), std::filesystem::path("/tmp"));
    EXPECT_TRUE(platform.registry().keyExists("software\\velkaro"));
    EXPECT_EQ(shortDateText(platform.clock().today()), "12/18/2026");
    EXPECT_STREQ(Platform::productName, "Velkaro");
}

}  // namespace
}  // namespace velkaro::platform
