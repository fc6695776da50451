// The smallest cap of a layout: the least centre spacing of table 3.3.3 and the least edge
// distance of 4.2.1, worked by hand for each requirement that can govern.
#include "engine/cap_geometry.h"
#include "engine/cap_layout.h"
#include "engine/jgj94_2008/pile_spacing.h"
#include "square_piles.h"

#include <gtest/gtest.h>

namespace {

struct SmallestCase {
    const char* what;
    CapForm form;
    PileKind kind;
    double d; //!< [m]
    double b; //!< column along x [m]
    double h; //!< column along y [m]
    SpacingRule rule;
    double spacingRatio; //!< expected D/d
    double edge; //!< expected c [m]
};

constexpr SpacingRule kDisplacementInClay {};
constexpr SpacingRule kBored { PileInstallation::NonDisplacementBored, PileSoil::Other };
constexpr SpacingRule kPartialInSand { PileInstallation::PartialDisplacement, PileSoil::Other };

TEST(Jgj2008PileSpacing, SmallestCapOfEachGoverningRequirement)
{
    const SmallestCase cases[] = {
        // Displaced piles in saturated clay, four of them: 4.0d; the centre d from the edge
        // (0.4 m) is more than the face's 150 mm (0.2 + 0.15 = 0.35 m).
        { "four piles", 4, PileKind::Square, 0.4, 0.6, 0.6, kDisplacementInClay, 4.0, 0.4 },
        // Eight piles are no large group (fewer than nine); sixteen in four rows are: 4.5d.
        { "eight piles", 8, PileKind::Square, 0.4, 0.6, 0.6, kDisplacementInClay, 4.0, 0.4 },
        { "sixteen piles", 16, PileKind::Square, 0.4, 0.6, 0.6, kDisplacementInClay, 4.5, 0.4 },
        // A square pile's corner toward the triangle's 60° edges reaches
        // 0.2 × (sin 60° + cos 60°) = 0.27321 m; + 0.15 = 0.42321 m, up to 0.424 m.
        { "square piles, triangle", 3, PileKind::Square, 0.4, 0.6, 0.6, kDisplacementInClay, 4.0,
            0.424 },
        { "square piles, hexagon", 7, PileKind::Square, 0.4, 0.6, 0.6, kDisplacementInClay, 4.0,
            0.424 },
        // A round pile reaches 0.2 m every way: the centre's d governs.
        { "round piles, triangle", 3, PileKind::Round, 0.4, 0.6, 0.6, kDisplacementInClay, 4.0,
            0.4 },
        // Bored piles 3.0d; a small pile's face governs: 0.125 + 0.15 = 0.275 m > 0.25 m.
        { "bored, small pile", 4, PileKind::Round, 0.25, 0.6, 0.6, kBored, 3.0, 0.275 },
        // Partial displacement in sand: 3.0d, a large group of nine 3.5d.
        { "partial, four", 4, PileKind::Round, 0.4, 0.6, 0.6, kPartialInSand, 3.0, 0.4 },
        { "partial, nine", 9, PileKind::Round, 0.4, 0.6, 0.6, kPartialInSand, 3.5, 0.4 },
        // The two-pile cap is 2c wide: a column 1.2 m along y needs c = 0.6 m.
        { "column governs", 2, PileKind::Square, 0.4, 0.6, 1.2, kDisplacementInClay, 4.0, 0.6 },
        // The cap at least 0.5 m wide: c = 0.25 m, above 0.075 + 0.15 = 0.225 m and d.
        { "least width", 2, PileKind::Round, 0.15, 0.3, 0.3, kDisplacementInClay, 4.0, 0.25 },
    };
    for (const SmallestCase& c : cases) {
        SCOPED_TRACE(c.what);
        DesignCase designCase = SquarePiles(c.form, c.d, c.b, 1000);
        designCase.pileKind = c.kind;
        designCase.h = c.h;
        const CapProportions smallest = SmallestCapProportions(designCase, c.rule);
        EXPECT_NEAR(smallest.spacingRatio, c.spacingRatio, 1e-12);
        EXPECT_NEAR(smallest.edgeRatio * c.d, c.edge, 1e-12);
        // The layout stands its nearest piles at exactly the least spacing.
        designCase.spacingRatio = smallest.spacingRatio;
        designCase.edgeRatio = smallest.edgeRatio;
        EXPECT_NEAR(
            SmallestPileSpacing(ComputeCapLayout(designCase).piles), c.spacingRatio * c.d, 1e-12);
    }
}

TEST(Jgj2008PileSpacing, LargeGroupNeedsThreeRowsAndNinePiles)
{
    // Table 3.3.3's wider column: at least three rows and at least nine piles.
    for (CapForm form : kCapForms) {
        DesignCase designCase = SquarePiles(form, 0.4, 0.6, 1000);
        designCase.spacingRatio = 3;
        const bool large = IsLargePileGroup(ComputeCapLayout(designCase));
        EXPECT_EQ(large, form >= 9) << form;
    }
    EXPECT_EQ(LeastSpacingRatio(kDisplacementInClay, true), 4.5);
    EXPECT_EQ(LeastSpacingRatio(kDisplacementInClay, false), 4.0);
    EXPECT_EQ(LeastSpacingRatio({ PileInstallation::Displacement, PileSoil::Other }, true), 4.0);
    EXPECT_EQ(LeastSpacingRatio(
                  { PileInstallation::PartialDisplacement, PileSoil::SaturatedClay }, false),
        3.5);
    EXPECT_EQ(LeastSpacingRatio(kBored, true), 3.0);
}

TEST(Jgj2008PileSpacing, KeysReadBack)
{
    for (PileInstallation installation : { PileInstallation::NonDisplacementBored,
             PileInstallation::PartialDisplacement, PileInstallation::Displacement })
        EXPECT_EQ(FindPileInstallation(PileInstallationKey(installation)), installation);
    for (PileSoil soil : { PileSoil::Other, PileSoil::SaturatedClay })
        EXPECT_EQ(FindPileSoil(PileSoilKey(soil)), soil);
    EXPECT_FALSE(FindPileInstallation("bored"));
    EXPECT_FALSE(FindPileSoil("clay"));
}

} // namespace
