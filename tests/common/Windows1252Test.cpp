#include <gtest/gtest.h>

#include <string>

#include "common/Windows1252.h"

namespace velkaro {
namespace {

TEST(Windows1252, UnicodeTextBecomesTheProgramsBytesAndBack) {
    const struct {
        const char* utf8;
        std::string text;
    } cases[] = {
        {"KSEA-CAF\xc3\x89.wsd", "KSEA-CAF\xc9.wsd"},
        {"\xe2\x82\xac \xc5\xa0 \xc5\xb8 \xe2\x84\xa2", "\x80 \x8a \x9f \x99"},  // € Š Ÿ ™
        {"\xc2\xa0\xc3\xbf", "\xa0\xff"},
        {"\xc2\x81", "\x81"},  // an unused byte keeps its control character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windows1252FromUtf8(c.utf8), c.text) << c.utf8;
        EXPECT_EQ(utf8FromWindows1252(c.text), c.utf8) << c.utf8;
    }
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(windows1252FromUtf8(utf8FromWindows1252(one)), one) << byte;
    }
}

TEST(Windows1252, WhatTheCodePageCannotHoldIsAQuestionMark) {
    const struct {
        const char* utf8;
        const char* text;
    } cases[] = {
        {"\xc5\x81\xc3\xb3"
         "d\xc5\xba",
         "?\xf3"
         "d?"},                     // Łódź: Ł and ź are not in it
        {"\xf0\x9f\x9b\xab", "?"},  // one character beyond 16 bits
        {"\xc2\x80", "?"},          // a control character it has no byte for
        {"a\xff"
         "b",
         "a?b"},                  // no UTF-8 at all
        {"\xc3", "?"},            // cut short
        {"\xc0\xaf", "??"},       // an overlong "/"
        {"\xed\xa0\x80", "???"},  // a surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windows1252FromUtf8(c.utf8), c.text) << c.utf8;
    }
}

}  // namespace
}  // namespace velkaro
