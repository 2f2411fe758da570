#include <gtest/gtest.h>

#include <sstream>

#include "scenario/ScenarioRunner.h"
#include "scenario/ScenarioWords.h"

namespace velkaro::scenario {
namespace {

TEST(ScenarioWordsTest, BlanksSeparateAndQuotesHoldOneLiteralWord) {
    EXPECT_EQ(splitWords(R"(type Form.Box "  two  words ")"),
              (std::vector<std::string>{"type", "Form.Box", "  two  words "}));
    EXPECT_EQ(splitWords(R"(a "" "say ""hi""")"),
              (std::vector<std::string>{"a", "", "say \"hi\""}));
    EXPECT_EQ(splitWords("   "), std::vector<std::string>{});
    EXPECT_THROW(splitWords(R"(a "open)"), std::invalid_argument);
}

TEST(ScenarioRunnerTest, SetUpAndFileChecksPass) {
    const auto result = runScenarioText(R"(# files on two drives
drive D:
folder C:\Empty
file D:\Data\Two.txt <<END
first line
 second, with a blank
END
file-noeol C:\One.txt <<END
no end
END
expect file d:\data\two.TXT <<END
first line
 second, with a blank
END
expect file-lines D:\Data\Two.txt = 2
expect file-line D:\Data\Two.txt 2 ~ ^ second
expect no-file C:\Empty\Nothing.txt
expect no-file C:\One.txt.bak
)",
                                        "files.scn");
    EXPECT_TRUE(result.passed()) << (result.failures.empty() ? "" : result.failures.front());
}

TEST(ScenarioRunnerTest, AFailedCheckNamesTheLineWhatWasExpectedAndWhatWasFound) {
    const auto result = runScenarioText(
        "file C:\\A.txt <<X\nabc\nX\nexpect file-lines C:\\A.txt = 2\n"
        "expect file-line C:\\A.txt 1 ~ ^b\nexpect no-file C:\\A.txt\n",
        "bad.scn");
    ASSERT_EQ(result.failures.size(), 3u);
    EXPECT_EQ(result.failures[0],
              "bad.scn:4: expected the lines of C:\\A.txt = \"2\", found \"1\"");
    EXPECT_EQ(result.failures[1], "bad.scn:5: expected line 1 of C:\\A.txt ~ ^b, found \"abc\"");
    EXPECT_EQ(result.failures[2], "bad.scn:6: expected no file C:\\A.txt, it exists");
}

TEST(ScenarioRunnerTest, UnknownCommandsAndMissingStartStopTheScenario) {
    auto result = runScenarioText("frobnicate\nexpect no-file C:\\X\n", "unknown.scn");
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_NE(result.failures[0].find("unknown.scn:1: expected a known command"),
              std::string::npos);
    result = runScenarioText("expect var FS2000Path = x\n", "nostart.scn");
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_NE(result.failures[0].find("start before this command"), std::string::npos);
}

TEST(ScenarioRunnerTest, SummaryCountsFilesAndTheExitStatusTellsFailure) {
    std::ostringstream out;
    EXPECT_EQ(runScenarioFiles({"/nonexistent/none.scn"}, out), 1);
    EXPECT_NE(out.str().find("0 passed, 1 failed"), std::string::npos);
}

}  // namespace
}  // namespace velkaro::scenario
