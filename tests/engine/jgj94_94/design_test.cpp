#include "engine/jgj94_94/cap_steel.h"
#include "engine/jgj94_94/design.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

struct DesignExpectation {
    const char* name;
    PileKind pileKind;
    int n;
    int cornerMm, columnMm, shearMm, selectedMm; // required depths [mm]
    double Asx, Asy; // [mm2]
};

class CalculateDesignDefaults : public ::testing::TestWithParam<DesignExpectation> { };

TEST_P(CalculateDesignDefaults, MatchesTheChecksOneByOne)
{
    const DesignExpectation& e = GetParam();
    DesignCase designCase;
    designCase.pileKind = e.pileKind;
    designCase.capForm = e.n;
    const DesignResult result = CalculateDesign(designCase);
    // Depths are whole millimetres: exact.
    EXPECT_EQ(result.h0Corner, e.cornerMm * 0.001);
    EXPECT_EQ(result.h0Column, e.columnMm * 0.001);
    EXPECT_EQ(result.h0Shear, e.shearMm * 0.001);
    EXPECT_EQ(result.h0Selected, e.selectedMm * 0.001);
    // Whole tenths of a mm2 up to the rounding of the final × 0.1.
    EXPECT_NEAR(result.Asx, e.Asx, 1e-9);
    EXPECT_NEAR(result.Asy, e.Asy, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(NewDocument, CalculateDesignDefaults,
    ::testing::Values(
        // The new document: a = 0.4, D = 1.75, c = 0.5, b = h = 0.6 m, C30, R = 2000 kN.
        // Corner punching governs; bars at 1.056 m (hand: 739.36 / 0.294624 → 2509.5,
        // 820.38 / 0.294624 → 2784.5).
        DesignExpectation {
            "RoundFormThree", PileKind::Round, 3, 1056, 991, 729, 1056, 2509.5, 2784.5 },
        // Square piles, a = 0.5 m: column punching governs; 2300 kN*m / (0.279 × 1.047).
        DesignExpectation {
            "SquareFormFour", PileKind::Square, 4, 871, 1047, 643, 1047, 7873.6, 7873.6 }),
    [](const ::testing::TestParamInfo<DesignExpectation>& info) {
        return std::string(info.param.name);
    });

TEST(CalculateDesign, ArgumentsFromTheCase)
{
    DesignCase designCase;
    designCase.pileKind = PileKind::Square;
    designCase.gradeIndex = 9;
    designCase.d = 0.6;
    const DesignArguments x = DeriveArguments(designCase);
    EXPECT_EQ(x.n, 3);
    EXPECT_EQ(x.a, 0.6);
    EXPECT_EQ(x.D, 0.6 * 3.5);
    EXPECT_EQ(x.c, 1.0 * 0.6);
    EXPECT_EQ(x.b, 0.6);
    EXPECT_EQ(x.h, 0.6);
    EXPECT_EQ(x.R, 2000);
    EXPECT_EQ(x.ft, 2200);
    EXPECT_EQ(x.fc, 26500);
}

TEST(CalculateDesign, DeepestCheckGoverns)
{
    // Form 16, round: column punching needs the most depth (3.038 m).
    DesignCase designCase;
    designCase.capForm = 16;
    const DesignResult result = CalculateDesign(designCase);
    EXPECT_GT(result.h0Column, result.h0Corner);
    EXPECT_GT(result.h0Column, result.h0Shear);
    EXPECT_EQ(result.h0Selected, result.h0Column);
    const SteelAreas steel = CapSteel(2000, 16, 0.6, 0.6, 1.75, result.h0Column);
    EXPECT_EQ(result.Asx, steel.Asx);
    EXPECT_EQ(result.Asy, steel.Asy);
}

TEST(CalculateDesign, MissingDepthLeavesNoDesign)
{
    // Two piles without edge distance: corner punching has no depth.
    DesignCase designCase;
    designCase.capForm = 2;
    designCase.edgeRatio = 0;
    const DesignResult result = CalculateDesign(designCase);
    EXPECT_TRUE(std::isnan(result.h0Corner));
    EXPECT_FALSE(std::isnan(result.h0Column));
    EXPECT_TRUE(std::isnan(result.h0Selected));
    EXPECT_TRUE(std::isnan(result.Asx));
    EXPECT_TRUE(std::isnan(result.Asy));
}

TEST(CalculateDesign, NoForceNoDesign)
{
    DesignCase designCase;
    designCase.R = 0;
    const DesignResult result = CalculateDesign(designCase);
    EXPECT_TRUE(std::isnan(result.h0Corner));
    EXPECT_TRUE(std::isnan(result.h0Column));
    EXPECT_TRUE(std::isnan(result.h0Shear));
    EXPECT_TRUE(std::isnan(result.h0Selected));
    EXPECT_TRUE(std::isnan(result.Asx));
}

} // namespace
