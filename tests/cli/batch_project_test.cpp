// A batch CSV made into a project: the columns found by the header, names from the name
// column (quoted where they hold commas), and every unreadable row named.
#include "cli/batch_project.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Read {
    bool ok;
    Project project;
    std::vector<std::string> messages;
};

Read ReadText(const std::string& text)
{
    std::istringstream in(text);
    Read read { false, {}, {} };
    read.ok = ReadBatchProject(in, "in.csv", read.project, read.messages);
    return read;
}

TEST(ReadBatchProject, FindsTheColumnsByTheHeaderAndTakesQuotedNames)
{
    const Read read = ReadText("\xEF\xBB\xBF"
                               "R,name,pile,form,grade,d,D_ratio,c_ratio,b,h\r\n"
                               "2000,\"CT-1, A轴\",square,4,C30,0.5,3.5,1,0.6,0.6\r\n"
                               "\r\n"
                               "1500,\"say \"\"B\"\"\",round,2,C25,0.4,3,1.2,0.5,0.7\r\n"
                               "900,,round,3,C30,0.5,3.5,1,0.6,0.6\n");
    ASSERT_TRUE(read.ok) << (read.messages.empty() ? "" : read.messages[0]);
    ASSERT_EQ(read.project.caps.size(), 3u);
    EXPECT_EQ(read.project.caps[0].name, "CT-1, A轴");
    EXPECT_EQ(read.project.caps[1].name, "say \"B\"");
    EXPECT_EQ(read.project.caps[2].name, "CT-3") << "a row without a name is named by its place";
    DesignCase second;
    second.capForm = 2;
    second.gradeIndex = 2;
    second.d = 0.4;
    second.spacingRatio = 3;
    second.edgeRatio = 1.2;
    second.b = 0.5;
    second.h = 0.7;
    second.R = 1500;
    EXPECT_EQ(read.project.caps[1].designCase, second);
    EXPECT_EQ(read.project.caps[0].designCase.pileKind, PileKind::Square);
    EXPECT_EQ(read.project.caps[0].count, 1);
}

TEST(ReadBatchProject, TheBatchItselfGivesCapsNamedInOrder)
{
    const Read read = ReadText("pile,form,grade,d,D_ratio,c_ratio,b,h,R\n"
                               "round,3,C30,0.5,3.5,1,0.6,0.6,2000\n"
                               "square,4,C30,0.5,3.5,1,0.6,0.6,2000\n");
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.project.caps.size(), 2u);
    EXPECT_EQ(read.project.caps[0].name, "CT-1");
    EXPECT_EQ(read.project.caps[1].name, "CT-2");
}

TEST(ReadBatchProject, TakesTheCurrentCodesColumnsInAnyPlace)
{
    // The batch's optional columns, before the nine and after them: a cap of each edition.
    const Read read = ReadText("My,name,pile,form,grade,d,D_ratio,c_ratio,b,h,R,code,F,steel,as\n"
                               "-80.5,CT-A,square,6,C35,0.5,3,1,0.8,0.8,,2008,9000,HRB500,0.08\n"
                               ",CT-B,round,3,C30,0.5,3.5,1,0.6,0.6,2000,94,,,\n");
    ASSERT_TRUE(read.ok) << (read.messages.empty() ? "" : read.messages[0]);
    ASSERT_EQ(read.project.caps.size(), 2u);
    DesignCase current;
    current.pileKind = PileKind::Square;
    current.capForm = 6;
    current.gradeIndex = 4;
    current.spacingRatio = 3;
    current.b = current.h = 0.8;
    current.edition = CodeEdition::Jgj94_2008;
    current.F = 9000;
    current.My = -80.5;
    current.steelIndex = 3;
    current.as = 0.08;
    EXPECT_EQ(read.project.caps[0].designCase, current);
    EXPECT_EQ(read.project.caps[1].designCase, DesignCase {});
}

struct BadBatch {
    const char* name;
    std::string text;
    std::vector<std::string> messages;
};

TEST(ReadBatchProject, NamesEveryRowItCannotReadAndGivesNoProject)
{
    const std::string header = "name,pile,form,grade,d,D_ratio,c_ratio,b,h,R\n";
    const std::string expected
        = " (expected pile,form,grade,d,D_ratio,c_ratio,b,h,R, and optionally name and any of "
          "code,F,Mx,My,steel,as)";
    const BadBatch cases[] = {
        { "empty", "", { "in.csv:1: no header line" } },
        { "missing column", "pile,form,grade,d,D_ratio,c_ratio,b,h\n",
            { "in.csv:1: the header has no column \"R\"" + expected } },
        { "unknown column", "pile,form,grade,d,D_ratio,c_ratio,b,h,R,count\n",
            { "in.csv:1: the header's column \"count\" is not a batch column" + expected } },
        { "current-code column twice", "pile,form,grade,d,D_ratio,c_ratio,b,h,R,F,code,F\n",
            { "in.csv:1: the header's column \"F\" appears twice" + expected } },
        { "current-code rows",
            "code,pile,form,grade,d,D_ratio,c_ratio,b,h,R,F,Mx\n"
            "2008,round,2,C30,0.5,3.5,1,0.6,0.6,,3000,50\n"
            "2008,round,4,C30,0.5,3.5,1,0.6,0.6,,-3000,0\n",
            { "in.csv:2: 二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩Mx，请将Mx设为0。",
                "in.csv:3: field \"F\": \"-3000\" is not a positive number" } },
        { "column twice", "name,pile,form,grade,d,D_ratio,c_ratio,b,h,R,name\n",
            { "in.csv:1: the header's column \"name\" appears twice" + expected } },
        { "bad rows",
            header
                + "A,round,3,C30,0.5,3.5,1,0.6,0.6,0\n"
                  "B,round,3,C30,0.5\n"
                  "\"D\"x,round,3,C30,0.5,3.5,1,0.6,0.6,2000\n"
                  "E\x01,round,3,C30,0.5,3.5,1,0.6,0.6,2000\n"
                  "\"G\nH\",round,3,C30,0.5,3.5,1,0.6,0.6,2000\n"
                  "F,round,3,C30,0.5,3.5,1,0.6,0.6,2000\n"
                  "\"C,round,3,C30,0.5,3.5,1,0.6,0.6,2000\n"
                  "I,round,3,C30,0.5,3.5,1,0.6,0.6,2000\n",
            { "in.csv:2: field \"R\": \"0\" is not a positive number",
                "in.csv:3: 5 fields where the header has 10", "in.csv:4: text after a quoted field",
                "in.csv:5: field \"name\": \"E\\x01\" is not a usable cap name",
                "in.csv:6: field \"name\": \"G\\x0AH\" is not a usable cap name",
                "in.csv:9: a quoted field does not end" } },
    };
    for (const BadBatch& c : cases) {
        const Read read = ReadText(c.text);
        EXPECT_FALSE(read.ok) << c.name;
        EXPECT_EQ(read.messages, c.messages) << c.name;
        EXPECT_TRUE(read.project.caps.empty()) << c.name;
    }
}

} // namespace
