/*
 * Feeds registry text in Wine's format to WineRegistry and checks the keys, types and raw bytes it
 * hands back, along with the start-up functions that find the simulator's folder through it. Input
 * is given as literals to fromText, or to fromFile as a file, a missing file and a folder.
 * Expected strings end in a NUL because value() gives the data with its terminator, while
 * GetRegistryKey and SimulatorFolderFromRegistry give plain text without it. Lookups ignore case,
 * and in a hive marked win64 they go to the 32-bit view first.
 */
#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/WineRegistry.h"
#include "startup/RegistryManipulation.h"

namespace velkaro::platform {
namespace {

std::string text(const WineRegistry& registry, std::string_view key, std::string_view name) {
    const auto value = registry.value(key, name);
    return value ? value->data : "<none>";
}

TEST(WineRegistryTest, ReadsTheValueFormsWineWrites) {
    // Backslashes are halved twice, once by C++ and once by the parser: "Software\\\\Empty" here
    // is Software\\Empty in the hive and names the key Software\Empty.
    const auto registry = WineRegistry::fromText(
        "WINE REGISTRY Version 2\n"
        ";; All keys relative to \\\\Machine\n"
        "\n"
        "[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\7.0] 1700000000\n"
        "#time=1da2b3c4d5e6f70\n"
        "\"path\"=\"C:\\\\Program Files\\\\Microsoft Games\\\\FS2000\"\n"
        "@=\"default \\\"quoted\\\"\"\n"
        "\"Expand\"=str(2):\"%SystemRoot%\\\\x\"\n"
        "\"Multi\"=str(7):\"a\\0b\"\n"
        "\"Count\"=dword:0000002a\n"
        "\"Bin\"=hex:01,02,ff\n"
        "\"Wide\"=hex(2):43,00,3a,00,5c,00,\\\n"
        "  46,00,e9,00,00,00\n"
        "\"Escapes\"=\"tab\\there\\x41\\x00e9\\101\"\n"
        "\"Lodz\"=\"\\x0141\\x00f3d\\x017a\\x20ac\"\n"
        "\"dup\"=\"first\"\n"
        "\"DUP\"=\"second\"\n"
        "[Software\\\\Empty] 1700000000\n"
        "#class=\"something\"\n");
    const std::string key = "software\\microsoft\\MICROSOFT GAMES\\Flight Simulator\\7.0";
    EXPECT_EQ(text(registry, key, "PATH"),
              std::string("C:\\Program Files\\Microsoft Games\\FS2000") + '\0');
    // The empty name asks for the key's default value, the "@" line.
    EXPECT_EQ(text(registry, key, ""), std::string("default \"quoted\"") + '\0');
    EXPECT_EQ(registry.value(key, "Expand")->type, 2u);
    // The variable is handed over as written, not expanded.
    EXPECT_EQ(text(registry, key, "Expand"), std::string("%SystemRoot%\\x") + '\0');
    // The length is given because the data holds a NUL in the middle, where a plain literal would
    // end. The second NUL is the added terminator.
    EXPECT_EQ(text(registry, key, "Multi"), std::string("a\0b\0", 4));
    EXPECT_EQ(registry.value(key, "Count")->type, 4u);
    // A dword comes out as four bytes, lowest first: 0000002a gives 2a 00 00 00.
    EXPECT_EQ(text(registry, key, "Count"), std::string("\x2a\0\0\0", 4));
    EXPECT_EQ(text(registry, key, "Bin"), "\x01\x02\xff");
    // Wide text comes out as the program's 8-bit text, as the registry's ANSI calls give it:
    // "?" for a character it cannot hold.
    EXPECT_EQ(text(registry, key, "Wide"), std::string("C:\\F\xe9") + '\0');
    // Hex 41 and octal 101 both give "A". The literal is split because "\xe9A" would be read as
    // one longer hex escape.
    EXPECT_EQ(text(registry, key, "Escapes"), std::string("tab\there"
                                                          "A\xe9"
                                                          "A") +
                                                  '\0');
    // The first and fourth letters have no place in the 8-bit text and turn into "?", while 00f3
    // becomes f3 and the euro sign 20ac becomes 80.
    EXPECT_EQ(text(registry, key, "Lodz"), std::string("?\xf3"
                                                       "d?\x80") +
                                               '\0');
    // The two names differ only in case, so they are one value and the later line wins.
    EXPECT_EQ(text(registry, key, "dup"), std::string("second") + '\0');
    EXPECT_TRUE(registry.keyExists("Software\\Empty"));
    EXPECT_TRUE(registry.keyExists("Software\\Microsoft"));  // holds only subkeys
    EXPECT_FALSE(registry.keyExists("Software\\Missing"));
    EXPECT_FALSE(registry.win64());
    // The path is given without "Software", which the function supplies itself.
    EXPECT_EQ(
        GetRegistryKey(registry, "Microsoft\\Microsoft Games\\Flight Simulator", "7.0", "path", ""),
        "C:\\Program Files\\Microsoft Games\\FS2000");
}

TEST(WineRegistryTest, A64BitPrefixIsReadThroughThe32BitView) {
    // The same key stands in both views with different paths, so the answer tells which view was
    // read.
    const std::string hive =
        "WINE REGISTRY Version 2\n"
        "#arch=win64\n"
        "[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\7.0] 1\n"
        "\"path\"=\"C:\\\\NATIVE\"\n"
        "[Software\\\\Wow6432Node\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\7.0] 1\n"
        "\"path\"=\"C:\\\\FS2000\"\n"
        "[Software\\\\Only64] 1\n"
        "\"v\"=\"native only\"\n";
    const auto registry = WineRegistry::fromText(hive);
    EXPECT_TRUE(registry.win64());
    EXPECT_EQ(SimulatorFolderFromRegistry(registry), "C:\\FS2000");
    // A key the 32-bit view lacks is read where it is.
    EXPECT_EQ(text(registry, "Software\\Only64", "v"), std::string("native only") + '\0');
    // A path that already names Wow6432Node is taken as it is, not redirected a second time.
    EXPECT_EQ(
        text(registry, "Software\\Wow6432Node\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0",
             "path"),
        std::string("C:\\FS2000") + '\0');

    // Without the marker there is no redirection.
    std::string plain = hive;
    // Twelve characters are the marker and its line end, so the line goes as a whole.
    plain.erase(plain.find("#arch=win64\n"), 12);
    EXPECT_EQ(SimulatorFolderFromRegistry(WineRegistry::fromText(plain)), "C:\\NATIVE");
}

TEST(WineRegistryTest, BrokenFilesNameNothingAndBrokenLinesAreSkipped) {
    const char* nothing[] = {
        "",
        "REGEDIT4\n[Software\\\\A] 1\n\"v\"=\"x\"\n",
        "\xff\xfe\x00garbage\n\n",
    };
    for (const char* hive : nothing) {
        const auto registry = WineRegistry::fromText(hive);
        EXPECT_FALSE(registry.keyExists("Software\\A"));
        EXPECT_FALSE(registry.value("Software\\A", "v"));
    }
    // Each value under the first key breaks in its own way: no closing quote, a digit that is not
    // hex, a dword of two digits instead of eight, an unknown form. The second header reopens the
    // key for a hex value whose continuation line never comes.
    const auto registry = WineRegistry::fromText(
        "WINE REGISTRY Version 2\r\n"
        "\"orphan\"=\"before any key\"\r\n"
        "[Software\\\\A] 1\r\n"
        "\"open\"=\"never closed\r\n"
        "\"badhex\"=hex:0g,1\r\n"
        "\"baddword\"=dword:12\r\n"
        "\"unknown\"=weird:1\r\n"
        "noise line\r\n"
        "[Software\\\\Unclosed\r\n"
        "\"v\"=\"ok\"\r\n"
        "[Software\\\\A] 1\r\n"
        "\"trail\"=hex:01,\\\r\n");
    // The broken header must end the key before it, or "v" would land in Software\A.
    EXPECT_EQ(text(registry, "Software\\A", "v"), "<none>");
    for (const char* name : {"open", "badhex", "baddword", "unknown", "orphan", "trail"}) {
        EXPECT_FALSE(registry.value("Software\\A", name)) << name;
    }
    EXPECT_FALSE(registry.keyExists("Software\\Unclosed"));
}

TEST(WineRegistryTest, ReadsAFileAndTakesAMissingOneAsEmpty) {
    test::TempFolder folder;
    const auto file =
        folder.write("system.reg", "WINE REGISTRY Version 2\n[Software\\\\A] 1\n@=\"x\"\n");
    EXPECT_EQ(text(WineRegistry::fromFile(file), "Software\\A", ""), std::string("x") + '\0');
    EXPECT_FALSE(WineRegistry::fromFile(folder.path() / "none.reg").keyExists("Software\\A"));
    EXPECT_FALSE(WineRegistry::fromFile(folder.path()).keyExists("Software\\A"));  // a folder
}

}  // namespace
}  // namespace velkaro::platform
