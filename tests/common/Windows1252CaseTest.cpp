#include <gtest/gtest.h>

#include <QChar>

#include "common/Windows1252.h"
#include "common/Windows1252Case.h"

namespace velkaro {
namespace {

// The byte of a character's other case by Unicode's own tables, or the byte itself when the
// code page cannot hold that case.
char byWay(unsigned char byte, char32_t (*otherCase)(char32_t)) {
    const char32_t other = otherCase(unicodeOfWindows1252(byte));
    const char inCodePage = windows1252ByteOf(other);
    return inCodePage == '?' && other != U'?' ? static_cast<char>(byte) : inCodePage;
}

TEST(Windows1252Case, EveryByteChangesCaseAsUnicodeSaysWhereTheCodePageHoldsTheOtherCase) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(windows1252Upper(static_cast<char>(byte)),
                  byWay(byte, [](char32_t c) { return QChar::toUpper(c); }))
            << b;
        EXPECT_EQ(windows1252Lower(static_cast<char>(byte)),
                  byWay(byte, [](char32_t c) { return QChar::toLower(c); }))
            << b;
    }
}

}  // namespace
}  // namespace velkaro
