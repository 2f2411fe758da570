#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "scenario/ScenarioRunner.h"
#include "scenario/ScenarioWords.h"

namespace velkaro::scenario {
namespace {

// Inside quotes blanks are kept and a doubled quote stands for one quote character, so "say
// ""hi""" is the single word say "hi". An empty pair of quotes still yields a word, while a text
// of blanks yields none. A quote left open throws instead of giving back a partial word.
TEST(ScenarioWordsTest, BlanksSeparateAndQuotesHoldOneLiteralWord) {
    EXPECT_EQ(splitWords(R"(type Form.Box "  two  words ")"),
              (std::vector<std::string>{"type", "Form.Box", "  two  words "}));
    EXPECT_EQ(splitWords(R"(a "" "say ""hi""")"),
              (std::vector<std::string>{"a", "", "say \"hi\""}));
    EXPECT_EQ(splitWords("   "), std::vector<std::string>{});
    EXPECT_THROW(splitWords(R"(a "open)"), std::invalid_argument);
}

TEST(ScenarioRunnerTest, SetUpAndFileChecksPass) {
    // The file is written as D:\Data\Two.txt and checked as d:\data\two.TXT, so paths must compare
    // without regard to case. The ~ operator takes a pattern: "^ second" matches only because the
    // line's leading blank is kept.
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
    // The message guards front(), which must not be called on an empty list.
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
    // A pattern is reported bare after ~, while an = check puts the expected value in quotes.
    EXPECT_EQ(result.failures[1], "bad.scn:5: expected line 1 of C:\\A.txt ~ ^b, found \"abc\"");
    EXPECT_EQ(result.failures[2], "bad.scn:6: expected no file C:\\A.txt, it exists");
}

TEST(ScenarioRunnerTest, UnknownCommandsAndMissingStartStopTheScenario) {
    auto result = runScenarioText("frobnicate\nexpect no-file C:\\X\n", "unknown.scn");
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_NE(result.failures[0].find("unknown.scn:1: expected a known command"),
              std::string::npos);
    // Program variables exist only once the program runs, so reading one before start is an error
    // of the scenario.
    result = runScenarioText("expect var FS2000Path = x\n", "nostart.scn");
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_NE(result.failures[0].find("start before this command"), std::string::npos);
}

// A machine with settings and empty navigation files, on which the menu shows.
const std::string MenuMachine = R"(file C:\Velkaro\Velkaro.INI <<END
C:\FS2000
N
W
W
END
file C:\FS2000\FMCWP\navdata\wpNavFIX.txt <<END
END
file C:\FS2000\FMCWP\navdata\wpNavAID.txt <<END
END
file C:\FS2000\FMCWP\navdata\wpNavAPT.txt <<END
END
)";

// A run that shows one message box: a modify button on a machine without the departures folder.
const std::string MissingFolderRun = MenuMachine + R"(start
click InitialLoad.ModifyDP
expect ended true
)";

// The lines of the one box of that run, as expect-message words.
const char* const MissingFolderLines =
    R"("I could not find the 767 Pilot in Command (PIC) data files in C:\FS2000 ." )"
    R"("Please insure PIC is loaded in it's default location within FS2000." )"
    R"("This program can not run without the data files and must now terminate.")";

TEST(ScenarioRunnerTest, MessageBoxesMustBeCheckedWithTheirLinesAndTitle) {
    const std::string lines = MissingFolderLines;
    auto result = runScenarioText(
        MissingFolderRun + "expect-message " + lines + " title \"Program termination.\"\n",
        "checked.scn");
    EXPECT_TRUE(result.passed()) << (result.failures.empty() ? "" : result.failures.front());

    // The run itself is the same as above; the box left without an expect-message is what makes it
    // fail.
    result = runScenarioText(MissingFolderRun, "unchecked.scn");
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_NE(result.failures[0].find("every message box checked"), std::string::npos);

    result = runScenarioText(MissingFolderRun + "expect-message " + lines + " title Velkaro\n",
                             "title.scn");
    // Exactly one failure: a box whose title is wrong still counts as checked, so the complaint
    // about unchecked boxes is not added.
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_NE(result.failures[0].find(
                  "expected the message's title = \"Velkaro\", found \"Program termination.\""),
              std::string::npos)
        << result.failures[0];
}

TEST(ScenarioRunnerTest, AQuestionWithoutAWaitingAnswerStopsTheScenario) {
    // The existing KSEA-A.wsd has the name that the typed KSEA and A lead to, so saving asks a
    // question. No answer line comes before the click, and the runner must stop there rather than
    // pick a reply.
    const auto result =
        runScenarioText(MenuMachine + R"(file C:\FS2000\Fmcwp\navdata\Sids\KSEA-A.wsd <<END
; old
END
start
click InitialLoad.CreateDP
type ModifyProcedure.AptNameText KSEA
type ModifyProcedure.BasicNameText A
click ModifyProcedure.SaveCommand
expect var WaypointCount = 0
)",
                        "question.scn");
    ASSERT_FALSE(result.failures.empty());
    EXPECT_NE(result.failures[0].find("an answer for the question"), std::string::npos)
        << result.failures[0];
}

TEST(ScenarioRunnerTest, AValueIsCheckedWholeAndAStrayWordOrOperatorStopsTheScenario) {
    // The box of the shared run is claimed here, once, so that a case which should pass is not
    // failed by an unchecked box. C:\A.txt then holds the single line "ab cd", which the cases
    // below look at.
    const std::string setUp = MissingFolderRun + "expect-message " + MissingFolderLines +
                              "\nfile C:\\A.txt <<X\nab cd\nX\n";
    const struct {
        const char* check;
        const char* failure;  // "" when the check passes
    } cases[] = {
        {R"(expect file-line C:\A.txt 1 ~ ^ab cd$)", ""},
        {R"(expect file-line C:\A.txt 1 ~ ^ab zz$)", "~ ^ab zz$, found \"ab cd\""},
        {R"(expect var FS2000Path = C:\FS2000 extra)", "= \"C:\\FS2000 extra\", found"},
        {R"(expect file-lines C:\A.txt == 1)", "the form expect file-lines PATH = N"},
        {R"(expect var FS2000Path C:\FS2000)", "the form expect var NAME = VALUE"},
        {R"(expect no-file C:\B.txt C:\A.txt)", "the form expect no-file PATH"},
        {R"(expect ended true false)", "the form expect ended true|false"},
        {"expect exit-status 1", ""},
        {"expect exit-status 0", "expected exit status = \"0\", found \"1\""},
        {"expect exit-status", "the form expect exit-status 0|1"},
        {"answer 1", "the form answer 6|7, got 1"},
        {"click InitialLoad.CreateDP twice", "the form click FORM.CONTROL"},
        {"drive-select FindFS2000Form.Drive1", "the form drive FORM.CONTROL D:"},
        {"shift-tab twice", "the form shift-tab"},
        {"key", "the form key KEY"},
        {"key F5", "or one letter or digit, got F5"},
    };
    // A fresh scenario runs for each case, so one that stops its run cannot hide the next. A
    // failing case must give exactly one failure that contains the listed text.
    for (const auto& c : cases) {
        const auto result = runScenarioText(setUp + c.check + "\n", "shape.scn");
        const auto& failures = result.failures;
        if (*c.failure == '\0') {
            EXPECT_TRUE(failures.empty()) << c.check << ": " << failures.front();
        } else {
            ASSERT_EQ(failures.size(), 1u) << c.check;
            EXPECT_NE(failures[0].find(c.failure), std::string::npos) << failures[0];
        }
    }
}

TEST(ScenarioRunnerTest, ACommentIsIgnoredWhateverItHolds) {
    for (const char* comment : {"# one \" alone", "  # \"two\" and \"", "\t#\"", "#", "# answer 6",
                                "# frobnicate <<END"}) {
        const auto result =
            runScenarioText(std::string(comment) + "\nexpect no-file C:\\A.txt\n", "c.scn");
        EXPECT_TRUE(result.passed()) << comment << ": " << result.failures.front();
    }
}

// The runner's own fixtures, scenario files that must fail as the test says.
std::string runnerFixture(const char* name) {
    const char* dir = std::getenv("VELKARO_SOURCE_DIR");
    const std::filesystem::path source =
        dir != nullptr && *dir != '\0'
            ? std::filesystem::path(dir)
            : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    return (source / "tests" / "scenario" / "fixtures" / name).string();
}

TEST(ScenarioRunnerTest, AnAnswerNoQuestionTookFailsTheFileAtTheAnswersLine) {
    const std::string path = runnerFixture("unused-answer.scn");
    const auto result = runScenarioFile(path);
    ASSERT_EQ(result.failures.size(), 1u) << (result.failures.empty() ? "" : result.failures[0]);
    EXPECT_EQ(result.failures[0], path + ":27: answer 6 was never asked");

    // Each answer still waiting is named, in the order they were given; one the question took
    // is not.
    const auto text = runScenarioText(
        MissingFolderRun + "expect-message " + MissingFolderLines + "\nanswer 7\n\nanswer 6\n",
        "two.scn");
    ASSERT_EQ(text.failures.size(), 2u);
    EXPECT_EQ(text.failures[0], "two.scn:17: answer 7 was never asked");
    EXPECT_EQ(text.failures[1], "two.scn:19: answer 6 was never asked");
}

TEST(ScenarioRunnerTest, SummaryCountsFilesAndTheExitStatusTellsFailure) {
    std::ostringstream out;
    // A scenario file that cannot be read counts as a failed one, so a mistyped path cannot pass
    // for success.
    EXPECT_EQ(runScenarioFiles({"/nonexistent/none.scn"}, out), 1);
    EXPECT_NE(out.str().find("0 passed, 1 failed"), std::string::npos);
}

}  // namespace
}  // namespace velkaro::scenario
