// The rows a batch leaves out as a list for a presenter of its own (the browser edition's
// batch): each row with its line, whether its fields or the case they make was refused, and
// the message in the wording asked for, without the calculator's name and place.
#include "cli/batch.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

//! A problem as a failed expectation shows it.
void PrintTo(const BatchProblem& problem, std::ostream* out)
{
    *out << static_cast<int>(problem.kind) << " @" << problem.line << ": " << problem.message;
}

namespace {

const std::string kLegacyHeader = "pile,form,grade,d,D_ratio,c_ratio,b,h,R";
const std::string kCurrentHeader = kLegacyHeader + ",code,F,Mx,My,steel,as";
const std::string kGoodRow = "square,4,C30,0.5,3.5,1,0.6,0.6,2000";
using Kind = BatchProblem::Kind;

struct Listed {
    int status;
    std::string out;
    std::string err;
    std::vector<BatchProblem> problems;
};

Listed RunListed(const std::string& input, Wording wording, bool listed = true)
{
    std::istringstream in(input);
    std::ostringstream out, err;
    std::vector<BatchProblem> problems;
    const int status
        = RunBatch({ in, "cases.csv", out, "<stdout>", err, wording, listed ? &problems : nullptr },
            nullptr, 2);
    return { status, out.str(), err.str(), problems };
}

// A refused case is told apart from a row that could not be read, and the good rows between
// them come through as the calculator writes them; nothing goes to err.
TEST(BatchProblems, ListRowsLeftOutByKindInChineseAndTheOutputAsTheCalculators)
{
    const std::string input = kCurrentHeader + "\n" + kGoodRow + ",,,,,,\n"
        + "round,13,C30,0.5,3.5,1,0.6,0.6,2000,,,,,,\n"
        + "round,2,C30,0.5,3.5,1,0.6,0.6,,2008,4050,10,,,\n" + kGoodRow + ",,,,,,\n";
    const Listed listed = RunListed(input, Wording::Chinese);
    EXPECT_EQ(listed.status, 1);
    EXPECT_EQ(listed.err, "");
    EXPECT_EQ(listed.out, RunListed(input, Wording::English, false).out);
    const std::vector<BatchProblem> expected = {
        { Kind::Unreadable, 3,
            "“form”列的 \"13\" 不是承台形式（2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16）" },
        { Kind::Refused, 4, "二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩Mx，请将Mx设为0。" },
    };
    EXPECT_EQ(listed.problems, expected);
}

// Every message about a row in Chinese, the row standing at line 2 of a file with the current
// code's columns.
TEST(BatchProblems, WordEachFaultOfARowInChinese)
{
    const struct {
        const char* row;
        std::string message;
    } cases[] = {
        { "round,3,C30,0.5,3.5,1,0.6,0.6", "缺少“R”列（只有 8 个字段，应有 15 个）" },
        { "round,3,C30,0.5,3.5,1,0.6,0.6,2000,,,,,,,",
            "“as”列之后多出字段（多于 15 个字段；表头为 " + kCurrentHeader + "）" },
        { "Round,3,C30,0.5,3.5,1,0.6,0.6,2000,,,,,,",
            "“pile”列的 \"Round\" 不是桩型（round 或 square）" },
        { "round,3,C65,0.5,3.5,1,0.6,0.6,2000,,,,,,",
            "“grade”列的 \"C65\" 不是混凝土等级（C15, C20, C25, C30, C35, C40, C45, C50, C55, "
            "C60）" },
        { "round,3,C30,,3.5,1,0.6,0.6,2000,,,,,,", "“d”列的 \"\" 为空，应为数" },
        { "round,3,C30,0.5,x,1,0.6,0.6,2000,,,,,,", "“D_ratio”列的 \"x\" 不是数" },
        { "round,3,C30,0.5,3.5,1e400,0.6,0.6,2000,,,,,,", "“c_ratio”列的 \"1e400\" 超出数的范围" },
        { "round,3,C30,0.5,3.5,1,inf,0.6,2000,,,,,,", "“b”列的 \"inf\" 不是有限的数" },
        { "round,3,C30,0.5,3.5,1,0.6,-0.6,2000,,,,,,", "“h”列的 \"-0.6\" 不是正数" },
        { "round,3,C30,0.5,3.5,1,0.6,0.6,,2010,4050,,,,",
            "“code”列的 \"2010\" 不是规范版本（94 或 2008）" },
        { "round,3,C30,0.5,3.5,1,0.6,0.6,2000,2008,4050,,,,",
            "“R”列的 \"2000\" 是单桩承载力，只用于 JGJ 94-94；code 为 2008 的行 R "
            "留空，给出柱底竖向力 F" },
        { "round,3,C30,0.5,3.5,1,0.6,0.6,2000,94,,,,HRB335,",
            "“steel”列的 \"HRB335\" 是 JGJ 94-2008 的输入，而该行的 code 为 94" },
        { "round,3,C30,0.5,3.5,1,0.6,0.6,,2008,4050,,,HRB600,",
            "“steel”列的 \"HRB600\" 不是钢筋牌号（HPB300, HRB335, HRB400, HRB500）" },
        { "round,3,C30,0.5,3.5,1,0.6,0.6,,2008,4050,,nan,,", "“My”列的 \"nan\" 不是有限的数" },
        { "\"round\"s,3,C30,0.5,3.5,1,0.6,0.6,2000,,,,,,", "引号内的字段之后还有文字" },
    };
    for (const auto& c : cases) {
        const Listed listed = RunListed(kCurrentHeader + "\n" + c.row + "\n", Wording::Chinese);
        const std::vector<BatchProblem> expected = { { Kind::Unreadable, 2, c.message } };
        EXPECT_EQ(listed.problems, expected) << c.row;
    }
    const Listed noForce
        = RunListed(kLegacyHeader + ",code\nsquare,9,C25,0.4,3,1,0.5,0.5,,2008\n", Wording::Chinese);
    const std::vector<BatchProblem> expected
        = { { Kind::Unreadable, 2, "code 为 2008 的行需要柱底竖向力，但表头中没有“F”列" } };
    EXPECT_EQ(noForce.problems, expected);
}

// What stops a batch before its first row, in Chinese: nothing is calculated.
TEST(BatchProblems, WordTheInputsOwnFaultsInChinese)
{
    const struct {
        std::string input;
        BatchProblem problem;
    } cases[] = {
        { "", { Kind::Input, 0, "文件为空，第一行应为表头 " + kLegacyHeader } },
        { kGoodRow + "\n",
            { Kind::Input, 1, "表头为 \"" + kGoodRow + "\"，应为 \"" + kLegacyHeader + "\"" } },
        { kLegacyHeader + ",F,Mx,F\n",
            { Kind::Input, 1,
                "表头的列 \"F\" 重复出现（" + kLegacyHeader
                    + " 之后可有 code,F,Mx,My,steel,as 各一次）" } },
        { "\"pile\n", { Kind::Input, 1, "表头：引号内的字段没有结束" } },
    };
    for (const auto& c : cases) {
        const Listed listed = RunListed(c.input, Wording::Chinese);
        EXPECT_EQ(listed.status, 1);
        EXPECT_EQ(listed.out, "");
        EXPECT_EQ(listed.problems, std::vector<BatchProblem> { c.problem }) << c.input;
    }
}

// In English the list says what the calculator's lines say, row for row.
TEST(BatchProblems, InEnglishSayWhatTheCalculatorWritesOnItsErrorOutput)
{
    const std::string input = kCurrentHeader + "\nround,3,C30,0.5,3.5,1,0.6,0.6\n" + kGoodRow
        + ",,,,,,\nround,2,C30,0.5,3.5,1,0.6,0.6,,2008,4050,10,,,\n\"x\"y\n";
    const Listed listed = RunListed(input, Wording::English);
    std::string lines;
    for (const BatchProblem& problem : listed.problems)
        lines += "kelmora-calc: cases.csv:" + std::to_string(problem.line) + ": " + problem.message
            + "; row left out\n";
    EXPECT_EQ(listed.problems.size(), 3u);
    EXPECT_EQ(lines, RunListed(input, Wording::English, false).err);
}

} // namespace
