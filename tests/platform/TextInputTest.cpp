#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/VbError.h"
#include "platform/TextFile.h"

namespace velkaro::platform {
namespace {

std::vector<std::string> allLines(TextInput& in) {
    std::vector<std::string> lines;
    while (!in.Eof()) {
        lines.push_back(in.LineInput());
    }
    return lines;
}

std::vector<std::string> allFields(TextInput& in) {
    std::vector<std::string> fields;
    while (!in.Eof()) {
        fields.push_back(in.FieldInput());
    }
    return fields;
}

// Takes the read method as a member pointer so that both LineInput and FieldInput can be tried;
// returns 0 when the read succeeds. A failure must name the file's path in its detail.
int errorOf(TextInput& in, std::string (TextInput::*read)()) {
    try {
        (in.*read)();
    } catch (const VbError& e) {
        EXPECT_NE(e.detail().find(in.path()), std::string::npos);
        return e.number();
    }
    return 0;
}

using Lines = std::vector<std::string>;

TEST(TextInput, LinesEndAtAnyLineEndAndALastLineWithoutOneCounts) {
    // CR LF is one line end, but LF CR is two: "b\n\rc" has an empty line between b and c. Nothing
    // after the last line end means no further line, so "\r\n" alone is one empty line.
    const struct {
        const char* contents;
        Lines lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nb\n\rc", {"a", "", "b", "", "c"}},
        {"\r\n", {""}},
        {"  lead, and trail  \r\n", {"  lead, and trail  "}},
    };
    for (const auto& c : cases) {
        TextInput in("C:\\t.txt", c.contents);
        EXPECT_EQ(allLines(in), c.lines) << c.contents;
        EXPECT_EQ(errorOf(in, &TextInput::LineInput), err::InputPastEndOfFile);
    }
}

TEST(TextInput, EmptyFileIsAtItsEndAtOnce) {
    TextInput in("C:\\empty.txt", "");
    EXPECT_TRUE(in.Eof());
    EXPECT_EQ(errorOf(in, &TextInput::LineInput), err::InputPastEndOfFile);
    EXPECT_EQ(errorOf(in, &TextInput::FieldInput), err::InputPastEndOfFile);
}

TEST(TextInput, NextLineViewsTheContentsAndCountsLines) {
    TextInput in("C:\\t.txt", "first\r\nsecond");
    EXPECT_EQ(in.lineNumber(), 1u);
    const std::string_view first = in.nextLine();
    // The number is that of the line to be read next, counted from 1.
    EXPECT_EQ(in.lineNumber(), 2u);
    const std::string_view second = in.nextLine();
    // A view compared after the second read: reading on must not disturb earlier views.
    EXPECT_EQ(first, "first");
    EXPECT_EQ(second, "second");
    EXPECT_TRUE(in.Eof());
}

TEST(TextInput, FieldsEndAtCommasAndLineEndsAndRunOnAcrossLines) {
    const struct {
        const char* contents;
        Lines fields;
    } cases[] = {
        // a line end right after a comma closes an empty field
        {"W,A,,0,\r\nX", {"W", "A", "", "0", "", "X"}},
        {"W,A,,0\r\nX\r\n", {"W", "A", "", "0", "X"}},
        {"a,b,\r\n", {"a", "b", ""}},
        {"a,b,\nc\rd", {"a", "b", "", "c", "d"}},
        // leading blanks go, trailing ones stay; quotes are ordinary characters
        {"  a ,   b b  ,\"c\"\r\n", {"a ", "b b  ", "\"c\""}},
        // a blank line between fields is not a field
        {"a\r\n\r\n  \r\nb", {"a", "b"}},
        {"a,  \r\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        TextInput in("C:\\t.txt", c.contents);
        EXPECT_EQ(allFields(in), c.fields) << c.contents;
        EXPECT_TRUE(in.Eof());
        EXPECT_EQ(errorOf(in, &TextInput::FieldInput), err::InputPastEndOfFile);
    }
}

TEST(TextInput, FieldsAndLinesMix) {
    TextInput in("C:\\t.txt", "N,47.5\r\nheader line\r\nW,KSEA,,1\r\n\r\nEnd\r\n");
    EXPECT_EQ(in.FieldInput(), "N");
    EXPECT_EQ(in.FieldInput(), "47.5");
    EXPECT_EQ(in.LineInput(), "header line");
    EXPECT_EQ(in.FieldInput(), "W");
    EXPECT_EQ(in.LineInput(), "KSEA,,1");
    EXPECT_EQ(in.lineNumber(), 4u);
    EXPECT_EQ(in.LineInput(), "");
    EXPECT_EQ(in.FieldInput(), "End");
    EXPECT_TRUE(in.Eof());
}

TEST(TextInput, FieldPastTheEndOnlyBlanksAndLineEndsLeft) {
    TextInput in("C:\\t.txt", "a\r\n\r\n   ");
    EXPECT_EQ(in.FieldInput(), "a");
    // Eof looks only at the position: a line end and blanks are left, so it is false although no
    // field follows. The failed read uses them up.
    EXPECT_FALSE(in.Eof());
    EXPECT_EQ(errorOf(in, &TextInput::FieldInput), err::InputPastEndOfFile);
    EXPECT_TRUE(in.Eof());
}

// Read by count, as a reader that knows how many fields a line holds reads them: the end of the
// file then ends the last field as a line end would, but only right after a comma.
TEST(TextInput, TheEndOfTheFileRightAfterACommaClosesAnEmptyField) {
    const struct {
        const char* contents;
        Lines fields;
    } cases[] = {
        {"a,b,", {"a", "b", ""}},
        {"a,b,   ", {"a", "b", ""}},
        {",", {"", ""}},
        {"a,b,\r\n", {"a", "b", ""}},
        // a field with text that runs into the end has no field after it
        {"a,b", {"a", "b"}},
        {"a,b  ", {"a", "b  "}},
    };
    for (const auto& c : cases) {
        TextInput in("C:\\t.txt", c.contents);
        Lines fields;
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            fields.push_back(in.FieldInput());
        }
        EXPECT_EQ(fields, c.fields) << c.contents;
        EXPECT_TRUE(in.Eof()) << c.contents;
        EXPECT_EQ(errorOf(in, &TextInput::FieldInput), err::InputPastEndOfFile) << c.contents;
    }
}

TEST(TextInput, SkippingTheRestOfALineDropsOnlyWhatFollowsTheFieldsComma) {
    const struct {
        const char* contents;
        Lines fields;  // the first field, then every field after the skip
    } cases[] = {
        {"; a, b, c\r\nW,1", {"; a", "W", "1"}},
        {"; a,\r\nW", {"; a", "W"}},
        {"; a\r\nW", {"; a", "W"}},
        {"; a\r\n\r\nW", {"; a", "W"}},
        {"; a, b", {"; a"}},
        {"; a,", {"; a"}},
    };
    for (const auto& c : cases) {
        TextInput in("C:\\t.txt", c.contents);
        Lines fields{in.FieldInput()};
        in.skipRestOfLine();
        const Lines rest = allFields(in);
        fields.insert(fields.end(), rest.begin(), rest.end());
        EXPECT_EQ(fields, c.fields) << c.contents;
    }
}

}  // namespace
}  // namespace velkaro::platform
