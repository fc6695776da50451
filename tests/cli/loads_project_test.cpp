// Column reactions made into a project: the rows of a cap its combinations, in order, its
// inputs from its first row, and every refused row named by its line and field with nothing
// half imported.
#include "cli/command_line.h"
#include "cli/loads_project.h"
#include "cli/project_command.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kHeader = "cap,combination,type,F,Mx,My,Hx,Hy,pile,form,grade,d,D_ratio,c_ratio,"
                            "b,h,depth,Ra,uplift\r\n";

bool Read(const std::string& text, Project& project, std::vector<std::string>& messages)
{
    std::istringstream in(text);
    return ReadLoadsProject(in, "loads.csv", project, messages);
}

TEST(LoadsProject, EachCapsRowsAreItsCombinationsInputsFromItsFirstRow)
{
    // CT-1's rows stand apart, the third repeating its inputs; CT-2 has an uplift capacity.
    const std::string text = kHeader
        + "CT-1,S1,standard,3200,0,490,,,square,16,C30,0.4,3,0.875,0.6,0.6,2,275,\r\n"
          "CT-2,S1,标准组合,400,0,3000,,,round,4,C35,0.5,3.5,1,0.6,0.6,1.5,600,120\r\n"
          "CT-1,B1,basic,4320,0,661.5,12,,square,16,C30,0.4,3,0.875,0.6,0.6,2,275,\r\n"
          "CT-1,E1,basic-seismic,4000,-20,800,,-5,,,,,,,,,,,\r\n";
    Project project;
    std::vector<std::string> messages;
    ASSERT_TRUE(Read(text, project, messages)) << (messages.empty() ? "" : messages[0]);
    ASSERT_EQ(project.caps.size(), 2u);
    const DesignCase& first = project.caps[0].designCase;
    EXPECT_EQ(project.caps[0].name, "CT-1");
    EXPECT_EQ(first.edition, CodeEdition::Jgj94_2008);
    EXPECT_EQ(first.pileKind, PileKind::Square);
    EXPECT_EQ(first.capForm, 16);
    EXPECT_EQ(first.edgeRatio, 0.875);
    EXPECT_EQ(first.loading.foundation.depth, 2);
    EXPECT_EQ(first.loading.piles.R, 275);
    EXPECT_FALSE(first.loading.piles.uplift);
    const std::vector<LoadCombination> expected
        = { { "S1", CombinationType::Standard, 3200, 0, 490, 0, 0 },
              { "B1", CombinationType::Basic, 4320, 0, 661.5, 12, 0 },
              { "E1", CombinationType::BasicSeismic, 4000, -20, 800, 0, -5 } };
    EXPECT_EQ(first.loading.combinations, expected);
    const DesignCase& second = project.caps[1].designCase;
    EXPECT_EQ(second.gradeIndex, 4);
    EXPECT_EQ(second.loading.piles.uplift, 120);
    ASSERT_EQ(second.loading.combinations.size(), 1u);
    EXPECT_EQ(second.loading.combinations[0].type, CombinationType::Standard);
}

struct Refusal {
    const char* name;
    std::string rows;
    std::vector<std::string> messages;
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class LoadsRefusal : public ::testing::TestWithParam<Refusal> { };

TEST_P(LoadsRefusal, NamesTheLineAndFieldAndImportsNothing)
{
    Project project;
    project.caps.resize(1);
    std::vector<std::string> messages;
    EXPECT_FALSE(Read(GetParam().rows, project, messages));
    EXPECT_EQ(messages, GetParam().messages);
    EXPECT_EQ(project.caps.size(), 1u);
}

const std::string kGood
    = "CT-1,S,standard,3200,0,490,,,square,16,C30,0.4,3,0.875,0.6,0.6,2,275,\r\n";

INSTANTIATE_TEST_SUITE_P(ReadLoadsProject, LoadsRefusal,
    ::testing::Values(
        Refusal { "NoForceColumn", "cap,combination,type,pile,form,grade,d,D_ratio,c_ratio,b,h\r\n",
            { "loads.csv:1: the header has no column \"F\"" } },
        Refusal { "UnknownColumn", "cap,combination,type,F,N\r\n",
            { "loads.csv:1: the header's column \"N\" is not a column of the loads (expected "
              "cap,combination,type,F,Mx,My,Hx,Hy and the cap's "
              "pile,form,grade,d,D_ratio,c_ratio,b,h, and optionally "
              "steel,as,depth,gamma,water,Ra,uplift,horizontal,column_grade,count)" } },
        // Every bad row is named, the good ones between them read but not kept.
        Refusal { "BadRowsEachNamed",
            kHeader + kGood + "CT-1,B,ULS,4320,0,661.5,,,,,,,,,,,,,\r\n"
                + "CT-2,B,basic,4320,0,6x,,,square,16,C30,0.4,3,0.875,0.6,0.6,2,275,\r\n"
                + "CT-3,B,basic,4320,,,,,square,,C30,0.4,3,0.875,0.6,0.6,2,275,\r\n",
            { "loads.csv:3: field \"type\": \"ULS\" is not a combination type (standard, "
              "standard-seismic, basic, basic-seismic)",
                "loads.csv:4: field \"My\": \"6x\" is not a number",
                "loads.csv:5: field \"form\": \"\" is empty on the cap's first row, which gives "
                "its inputs" } },
        Refusal { "LaterRowWithOtherInputs",
            kHeader + kGood
                + "CT-1,B,basic,4320,0,661.5,,,square,16,C30,0.5,3,0.875,0.6,0.6,2,275,\r\n",
            { "loads.csv:3: field \"d\": \"0.5\" differs from the cap's first row (line 2), which "
              "gives its inputs" } },
        Refusal { "CombinationTwice",
            kHeader + kGood + "CT-1,S,basic,4320,0,661.5,,,,,,,,,,,,,\r\n",
            { "loads.csv:3: cap \"CT-1\": field \"combination\": the same name as combination "
              "1" } },
        Refusal { "TwoPileCapWithHy",
            kHeader + "CT-2,B,basic,900,0,0,0,15,square,2,C30,0.4,3,1,0.4,0.4,2,275,\r\n",
            { "loads.csv:2: cap \"CT-2\": field \"Hy\": the two piles of the two-pile cap stand "
              "on the x axis and carry no moment about it (Mx, nor Hy's at the cap bottom)" } },
        Refusal { "ShortRow", kHeader + "CT-1,S,standard,3200\r\n",
            { "loads.csv:2: 4 fields where the header has 19" } }),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(LoadsProject, EachCapsLineNamesThePileCheckThatDecides)
{
    // The sixteen-pile course cap pulled: Nk,min = (400 + 739.6)/16 − 3000 × 1.8/28.8
    // = −116.275 kN against 120 kN, 0.969; without Ra its piles are not checked.
    const std::string text = kHeader
        + "CT-1,S1,standard,400,0,3000,,,square,16,C30,0.4,3,0.875,0.6,0.6,2,275,120\r\n"
          "CT-1,B1,basic,600,0,4000,,,,,,,,,,,,,\r\n"
          "CT-2,S1,standard,3200,0,490,,,square,16,C30,0.4,3,0.875,0.6,0.6,2,,\r\n"
          "CT-2,B1,basic,4320,0,661.5,,,,,,,,,,,,,\r\n";
    Project project;
    std::vector<std::string> messages;
    ASSERT_TRUE(Read(text, project, messages)) << (messages.empty() ? "" : messages[0]);
    const std::string pulled = ProjectSummaryLine(project.caps.at(0));
    EXPECT_TRUE(pulled.ends_with(", piles uplift 0.969 (S1), holds")) << pulled;
    const std::string unchecked = ProjectSummaryLine(project.caps.at(1));
    EXPECT_TRUE(unchecked.ends_with(", piles Nk_mean (S1), not checked")) << unchecked;
}

TEST(LoadsProject, TheCommandLineMakesAProjectOfOneInput)
{
    CommandLine commandLine;
    std::string error;
    EXPECT_TRUE(ParseCommandLine(
        { "project", "--from-loads", "loads.csv", "-o", "p.kelmora" }, commandLine, error))
        << error;
    EXPECT_EQ(commandLine.projectOptions.fromLoadsPath, "loads.csv");
    CommandLine withoutOutput;
    EXPECT_FALSE(
        ParseCommandLine({ "project", "--from-loads", "loads.csv" }, withoutOutput, error));
    EXPECT_EQ(error, "--from-loads needs -o FILE.kelmora, the project file to write");
    CommandLine both;
    EXPECT_FALSE(ParseCommandLine(
        { "project", "--from-loads", "a.csv", "--from-batch", "b.csv", "-o", "p.kelmora" }, both,
        error));
    EXPECT_EQ(error, "--from-batch and --from-loads each make a project file: give one of them");
}

} // namespace
