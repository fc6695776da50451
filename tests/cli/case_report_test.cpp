#include "cli/case_report.h"

#include <gtest/gtest.h>

namespace {

DesignCase SquareFourPiles()
{
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 4;
    return designCase;
}

TEST(EvaluateCase, DerivesArgumentsAndKeepsTheGoverningDepth)
{
    const CaseReport report = EvaluateCase(DesignCase {}, std::nullopt);
    // A new document's case: a = 0.8 × 0.5, D = 3.5 × 0.5, c = 1 × 0.5, C30.
    EXPECT_EQ(report.derived.a, 0.4);
    EXPECT_EQ(report.derived.D, 1.75);
    EXPECT_EQ(report.derived.c, 0.5);
    EXPECT_EQ(report.derived.ft, 1500);
    EXPECT_EQ(report.derived.fc, 15000);
    EXPECT_EQ(report.evaluation.h0Governing, 1.056);
    EXPECT_EQ(report.evaluation.h0Evaluated, 1.056);
    EXPECT_FALSE(report.depthChosen);
}

TEST(EvaluateCase, ComputesTheBarsAtAChosenDepth)
{
    // Four piles at h0 = 1.1 m: Mx = 2 × (0.875 − 0.3) × 2000 = 2300 kN*m, 2300 / 0.3069
    // = 7494.29 mm2, truncated to 7494.2; the depths stay those the checks require.
    const CaseReport report = EvaluateCase(SquareFourPiles(), 1.1);
    EXPECT_TRUE(report.depthChosen);
    EXPECT_EQ(report.evaluation.h0Evaluated, 1.1);
    EXPECT_EQ(report.evaluation.h0Governing, 1.047);
    EXPECT_EQ(report.evaluation.checks[1].h0Required, 1.047);
    EXPECT_NEAR(report.evaluation.steel.Asx, 7494.2, 1e-9); // a multiple of 0.1 up to one rounding
    EXPECT_EQ(report.evaluation.steel.Asy, report.evaluation.steel.Asx);
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

//! The text with each run of spaces as one space.
std::string Collapsed(const std::string& text)
{
    std::string collapsed;
    for (char ch : text) {
        if (ch != ' ' || collapsed.empty() || collapsed.back() != ' ')
            collapsed += ch;
    }
    return collapsed;
}

//! True when the summary has the line, compared without the padding of its columns.
bool ContainsLine(const std::string& summary, const std::string& line)
{
    return Contains(Collapsed(summary), Collapsed(line));
}

TEST(FormatSummary, NamesTheChecksTheGoverningOneAndTheBars)
{
    const std::string summary = FormatSummary(EvaluateCase(SquareFourPiles(), std::nullopt));
    for (const char* line : { "  pile kind                           square          方桩\n",
             "  corner-pile punching                0.871 m         角桩冲切\n",
             "  column punching                     1.047 m         整体冲切\n",
             "  shear                               0.643 m         剪切\n",
             "  governing                           1.047 m         (column punching)\n",
             "Bottom bars, grade II, at h0 = 1.047 m\n",
             "  Asx  bars along x                   7873.6 mm2      承台水平钢筋\n",
             "  Asy  bars along y                   7873.6 mm2      承台竖向钢筋\n",
             "  a    equivalent square pile side    0.5 m\n" })
        EXPECT_TRUE(ContainsLine(summary, line)) << line << "\nin\n" << summary;
}

TEST(FormatSummary, GivesTheThreePileMeaningOfTheBars)
{
    const std::string summary = FormatSummary(EvaluateCase(DesignCase {}, std::nullopt));
    EXPECT_TRUE(ContainsLine(
        summary, "  Asx  bars along the bottom edge   2509.5 mm2      三桩承台底边钢筋\n"))
        << summary;
    EXPECT_TRUE(ContainsLine(
        summary, "  Asy  bars along each waist edge   2784.5 mm2      三桩承台腰边钢筋\n"))
        << summary;
    EXPECT_TRUE(
        ContainsLine(summary, "  cap form                            3               三桩承台\n"));
}

TEST(FormatSummary, ShowsTheChosenDepthBesideTheGoverningOne)
{
    const std::string summary = FormatSummary(EvaluateCase(SquareFourPiles(), 1.1));
    EXPECT_TRUE(ContainsLine(summary, "  governing                           1.047 m"));
    EXPECT_TRUE(
        ContainsLine(summary, "  chosen                              1.1 m           选定h0\n"));
    EXPECT_TRUE(ContainsLine(summary, "at h0 = 1.1 m\n"));
}

TEST(FormatSummary, SaysNoneWhereNoDepthWasFound)
{
    DesignCase noForce;
    noForce.R = 0;
    const std::string summary = FormatSummary(EvaluateCase(noForce, std::nullopt));
    EXPECT_TRUE(
        ContainsLine(summary, "  corner-pile punching                none            角桩冲切\n"))
        << summary;
    EXPECT_TRUE(Contains(summary,
        "  governing                           none            (a check found no depth)\n"));
    EXPECT_TRUE(ContainsLine(summary, "  Asx  bars along the bottom edge   none"));
}

TEST(FormatJson, HoldsTheSameValuesWithNullForMissingOnes)
{
    const std::string json = FormatJson(EvaluateCase(SquareFourPiles(), std::nullopt));
    for (const char* member :
        { "\"pile\": \"square\",", "\"form\": 4,", "\"grade\": \"C30\",", "\"D_ratio\": 3.5,",
            "\"a\": 0.5,", "\"h0_corner\": 0.871,", "\"h0_governing\": 1.047,",
            "\"governing_check\": \"column punching\",", "\"h0_chosen\": false,",
            "\"Asx\": 7873.6,", "\"Asy\": 7873.6,", "\"Asx_bars\": \"bars along x\"," })
        EXPECT_TRUE(Contains(json, member)) << member << "\nin\n" << json;

    DesignCase noForce;
    noForce.R = 0;
    const std::string missing = FormatJson(EvaluateCase(noForce, std::nullopt));
    EXPECT_TRUE(Contains(missing, "\"h0_corner\": null,"));
    EXPECT_TRUE(Contains(missing, "\"governing_check\": null,"));
    EXPECT_TRUE(Contains(missing, "\"Asy\": null,"));
    EXPECT_FALSE(Contains(missing, "nan"));
}

} // namespace
