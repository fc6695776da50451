#include "plan/draw_cap_plan.h"
#include "recording_canvas.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>

namespace {

const std::string kStartUpLegend = "单桩承载力设计值为2000kN, 混凝土为C30,桩径d=0.5m, "
                                   "桩距D为3.5d=1.75m, 桩心至承台边c为1d=0.5m";

std::vector<std::string> Draw(PileKind pileKind, const DesignCase& designCase)
{
    RecordingCanvas canvas;
    DrawCapPlan(canvas, pileKind, designCase);
    return canvas.operations;
}

TEST(DrawCapPlan, StartUpPlanDrawsTextThenPilesColumnAndHexagon)
{
    // Round piles, form 3, the dialog defaults. P1 = (73.3, 175.775) and r = 12.5 give the box
    // (60, 163, 85, 188) and the label's top centre (73, 188); P0 = (117.05, 150.5225) ± 15
    // gives the column (102, 135, 132, 165) and its label at (117, 165).
    const std::vector<std::string> expected = {
        "pen 0,0,0",
        "anchor centre-top",
        "background 255,255,255",
        "text 73,188 d=0.5m",
        "text 117,165 bxh=0.6mx0.6m",
        "anchor left-top",
        "text 10,10 " + kStartUpLegend,
        "pen 255,0,0",
        "ellipse 60,163,85,188",
        "ellipse 148,163,173,188",
        "ellipse 104,87,129,112",
        "pen 0,0,255",
        "rectangle 102,135,132,165",
        "pen 0,0,0",
        "polygon 189,175 175,200 58,200 44,175 102,74 131,75",
    };
    EXPECT_EQ(Draw(PileKind::Round, DesignCase {}), expected);
}

TEST(DrawCapPlan, SquarePilesAreSquaresInTheSameBoxes)
{
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    const std::vector<std::string> operations = Draw(PileKind::Square, designCase);
    ASSERT_EQ(operations.size(), 15u);
    EXPECT_EQ(operations[3], "text 73,188 d=0.5m");
    // A square pile's d is its side, 边长, not its diameter.
    std::string legend = kStartUpLegend;
    legend.replace(legend.find("桩径"), std::string("桩径").size(), "桩边长");
    EXPECT_EQ(operations[6], "text 10,10 " + legend);
    const std::vector<std::string> piles(operations.begin() + 7, operations.begin() + 11);
    EXPECT_EQ(piles,
        (std::vector<std::string> { "pen 255,0,0", "rectangle 60,163,85,188",
            "rectangle 148,163,173,188", "rectangle 104,87,129,112" }));
}

TEST(DrawCapPlan, Form4DrawsFourPilesAndTheCapRectangle)
{
    // P1 … P4 at (55, 75), (142.5, 75), (55, 162.5), (142.5, 162.5) ± 12.5; P0 (98.75, 118.75).
    DesignCase designCase;
    designCase.capForm = 4;
    const std::vector<std::string> expected = {
        "pen 0,0,0",
        "anchor centre-top",
        "background 255,255,255",
        "text 55,87 d=0.5m",
        "text 98,133 bxh=0.6mx0.6m",
        "anchor left-top",
        "text 10,10 " + kStartUpLegend,
        "pen 255,0,0",
        "ellipse 42,62,67,87",
        "ellipse 130,62,155,87",
        "ellipse 42,150,67,175",
        "ellipse 130,150,155,175",
        "pen 0,0,255",
        "rectangle 83,103,113,133",
        "pen 0,0,0",
        "rectangle 30,50,167,187",
    };
    EXPECT_EQ(Draw(PileKind::Round, designCase), expected);
}

struct LabelCase {
    const char* name;
    int form;
    std::string pileLabel, columnLabel; //!< expected text operations
    const char* outlineKind;
};

//! Names the row in test output instead of dumping its bytes.
void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.name;
}

class DrawCapPlanLabels : public ::testing::TestWithParam<LabelCase> { };

TEST_P(DrawCapPlanLabels, PileLabelSitsUnderP1AndEveryPileIsDrawn)
{
    const LabelCase& c = GetParam();
    DesignCase designCase;
    designCase.capForm = c.form;
    const std::vector<std::string> operations = Draw(PileKind::Round, designCase);
    // Texts, legend, the red pen, n piles, the column with its pen, the outline with its pen.
    ASSERT_EQ(operations.size(), 7 + 1 + static_cast<std::size_t>(c.form) + 4);
    EXPECT_EQ(operations[3], c.pileLabel);
    EXPECT_EQ(operations[4], c.columnLabel);
    EXPECT_EQ(operations.back().rfind(c.outlineKind, 0), 0u) << operations.back();
}

// P1 is the left pile of the top row (y = 75, label at 75 + 12.5) for forms 7, 10 and 14 and
// the top-left pile (55, 75) of the rectangular forms; the column label is at P0.y + 15.
INSTANTIATE_TEST_SUITE_P(Forms, DrawCapPlanLabels,
    ::testing::Values(
        // P1 (98.75, 75); P0 (142.5, 150.775).
        LabelCase { "Form7", 7, "text 98,87 d=0.5m", "text 142,165 bxh=0.6mx0.6m", "polygon" },
        // P1 (101.7, 75); P0 (189.2, 150.775).
        LabelCase { "Form10", 10, "text 101,87 d=0.5m", "text 189,165 bxh=0.6mx0.6m", "polygon" },
        // P1 (98.75, 75); P0 (186.25, 194.525).
        LabelCase { "Form14", 14, "text 98,87 d=0.5m", "text 186,209 bxh=0.6mx0.6m", "polygon" },
        // P1 (55, 75); P0 (98.75, 75).
        LabelCase { "Form2", 2, "text 55,87 d=0.5m", "text 98,90 bxh=0.6mx0.6m", "rectangle" },
        // P1 (55, 75); P0 (186.25, 206.25).
        LabelCase { "Form16", 16, "text 55,87 d=0.5m", "text 186,221 bxh=0.6mx0.6m", "rectangle" }),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST(DrawCapPlan, TextsShowTheInputsWithSixSignificantDigits)
{
    DesignCase designCase;
    designCase.R = 1234567;
    designCase.gradeIndex = 9;
    designCase.d = 0.45;
    designCase.spacingRatio = 3.25;
    designCase.edgeRatio = 1.15;
    designCase.b = 0.35;
    designCase.h = 1.2;
    const std::vector<std::string> operations = Draw(PileKind::Round, designCase);
    ASSERT_GE(operations.size(), 7u);
    // D = 3.25 × 0.45 = 1.4625 m and c = 1.15 × 0.45 = 0.5175 m.
    EXPECT_EQ(operations[6],
        "text 10,10 单桩承载力设计值为1.23457e+06kN, 混凝土为C60,桩径d=0.45m, "
        "桩距D为3.25d=1.4625m, 桩心至承台边c为1.15d=0.5175m");
    EXPECT_EQ(operations[3].substr(operations[3].find(' ', 5)), " d=0.45m");
    EXPECT_EQ(operations[4].substr(operations[4].find(' ', 5)), " bxh=0.35mx1.2m");
}

TEST(DrawCapPlan, CurrentCodeLegendNamesTheColumnLoadsNotR)
{
    // The current code designs from the column's F, Mx and My; R is not one of its inputs.
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.F = 4050;
    designCase.Mx = 120.5;
    designCase.My = -80;
    const std::vector<std::string> operations = Draw(PileKind::Round, designCase);
    ASSERT_GE(operations.size(), 7u);
    EXPECT_EQ(operations[6],
        "text 10,10 柱底竖向力设计值为4050kN, Mx=120.5kN·m, My=-80kN·m, 混凝土为C30,桩径d=0.5m, "
        "桩距D为3.5d=1.75m, 桩心至承台边c为1d=0.5m");
}

struct EnglishLegendCase {
    const char* name;
    CodeEdition edition;
    const char* legend; //!< the legend line for the inputs below, in English
};

class DrawCapPlanInEnglish : public ::testing::TestWithParam<EnglishLegendCase> { };

TEST_P(DrawCapPlanInEnglish, OnlyTheLegendChangesAndItSaysTheSameInputs)
{
    // C35, d = 0.45 m, D = 3.25 × 0.45 = 1.4625 m, c = 1.15 × 0.45 = 0.5175 m.
    DesignCase designCase;
    designCase.edition = GetParam().edition;
    designCase.R = 1234567;
    designCase.F = 4050;
    designCase.Mx = 120.5;
    designCase.My = -80;
    designCase.gradeIndex = 4;
    designCase.d = 0.45;
    designCase.spacingRatio = 3.25;
    designCase.edgeRatio = 1.15;
    RecordingCanvas english;
    DrawCapPlan(english, PileKind::Square, designCase, Wording::English);
    std::vector<std::string> chinese = Draw(PileKind::Square, designCase);
    ASSERT_EQ(english.operations.size(), chinese.size());
    ASSERT_GE(chinese.size(), 7u);
    EXPECT_EQ(english.operations[6], std::string("text 10,10 ") + GetParam().legend);
    EXPECT_NE(chinese[6], english.operations[6]);
    chinese[6] = english.operations[6];
    EXPECT_EQ(english.operations, chinese);
}

INSTANTIATE_TEST_SUITE_P(Editions, DrawCapPlanInEnglish,
    ::testing::Values(EnglishLegendCase { "Legacy", CodeEdition::Jgj94_1994,
                          "Design force per pile R=1.23457e+06kN, concrete C35, pile size "
                          "d=0.45m, spacing D=3.25d=1.4625m, pile centre to cap edge "
                          "c=1.15d=0.5175m" },
        EnglishLegendCase { "CurrentCode", CodeEdition::Jgj94_2008,
            "Column force F=4050kN, Mx=120.5kN·m, My=-80kN·m, concrete C35, pile size d=0.45m, "
            "spacing D=3.25d=1.4625m, pile centre to cap edge c=1.15d=0.5175m" }),
    [](const ::testing::TestParamInfo<EnglishLegendCase>& info) {
        return std::string(info.param.name);
    });

TEST(DrawCapPlan, UnknownFormDrawsOnlyTheLegend)
{
    DesignCase designCase;
    designCase.capForm = 13;
    const std::vector<std::string> expected = {
        "pen 0,0,0",
        "anchor centre-top",
        "background 255,255,255",
        "anchor left-top",
        "text 10,10 " + kStartUpLegend,
    };
    EXPECT_EQ(Draw(PileKind::Round, designCase), expected);
}

struct FormatCase {
    double value;
    const char* expected; //!< what printf's %g writes in the C locale
};

TEST(FormatG, WritesWhatPrintfWritesInTheCLocale)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const FormatCase cases[] = {
        { 0.5, "0.5" },
        { 1.75, "1.75" },
        { 2000, "2000" },
        { 1e-5, "1e-05" },
        { 0.0001, "0.0001" }, // exponent −4 still fixed
        { 0.000123456789, "0.000123457" }, // six significant digits, not six decimals
        { 123456, "123456" }, // exponent 5 still fixed
        { 1234567, "1.23457e+06" }, // exponent 6 switches to scientific
        { 999999.5, "1e+06" }, // rounding carries into the exponent
        { 0.1 + 0.2, "0.3" }, // binary noise below six digits disappears
        { 3.0, "3" }, // no trailing point
        { 1e100, "1e+100" },
        { 5e-324, "4.94066e-324" }, // smallest subnormal
        { 1.7976931348623157e308, "1.79769e+308" },
        { 0.0, "0" },
        { -0.0, "-0" },
        { -1.25, "-1.25" },
        { inf, "inf" },
        { -inf, "-inf" },
        { nan, "nan" },
        { -nan, "-nan" },
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatG(c.value), c.expected);
        // The test process runs in the C locale (nothing calls setlocale), so printf is the
        // reference here.
        char printed[64];
        std::snprintf(printed, sizeof printed, "%g", c.value);
        EXPECT_EQ(FormatG(c.value), printed) << "printf wrote " << printed;
    }
}

} // namespace
