// The load combinations and the loading of a cap: the types by name and key, the case's own
// loads as its one basic combination, the moments at the cap bottom, and every refusal.
#include "engine/jgj94_2008/combinations.h"
#include "square_piles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

TEST(Jgj2008Combinations, TypesByNameAndKey)
{
    struct Row {
        CombinationType type;
        const char* chinese;
        const char* key;
        bool standard, seismic;
    };
    for (const Row& row : { Row { CombinationType::Standard, "标准组合", "standard", true, false },
             Row { CombinationType::StandardSeismic, "标准组合·地震", "standard-seismic", true,
                 true },
             Row { CombinationType::Basic, "基本组合", "basic", false, false },
             Row {
                 CombinationType::BasicSeismic, "基本组合·地震", "basic-seismic", false, true } }) {
        SCOPED_TRACE(row.key);
        EXPECT_STREQ(CombinationTypeName(row.type), row.chinese);
        EXPECT_STREQ(CombinationTypeKey(row.type), row.key);
        EXPECT_EQ(FindCombinationType(row.key), row.type);
        EXPECT_EQ(FindCombinationType(row.chinese), row.type);
        EXPECT_EQ(IsStandard(row.type), row.standard);
        EXPECT_EQ(IsSeismic(row.type), row.seismic);
        EXPECT_NE(std::string(CombinationTypeName(row.type, Wording::English)), "");
    }
    EXPECT_FALSE(FindCombinationType("Standard"));
    EXPECT_FALSE(FindCombinationType(""));
}

TEST(Jgj2008Combinations, CaseWithoutCombinationsIsItsOwnBasicOne)
{
    // A case as every file before combinations holds it: F, Mx, My are one basic combination,
    // the horizontal forces the loading's.
    DesignCase designCase = SquarePiles(4, 0.4, 0.5, 5000);
    designCase.Mx = 120;
    designCase.My = -80;
    CapLoading loading;
    loading.Hx = 15;
    const std::vector<LoadCombination> own = CombinationsOf(designCase, loading);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0], (LoadCombination { "1", CombinationType::Basic, 5000, 120, -80, 15, 0 }));
    // Once there are combinations, the case's own loads are not among them.
    loading.combinations = { { "S1", CombinationType::Standard, 3000, 0, 0 },
        { "B1", CombinationType::Basic, 4000, 0, 0 } };
    EXPECT_EQ(CombinationsOf(designCase, loading), loading.combinations);
    EXPECT_EQ(StandardCombinations(loading.combinations), std::vector<int> { 0 });
    EXPECT_EQ(BasicCombinations(loading.combinations), std::vector<int> { 1 });
}

TEST(Jgj2008Combinations, MomentsAtTheCapBottom)
{
    // Hy along +y adds to Mx, Hx along +x to My, each times the thickness; no force leaves the
    // moment as it is even where the thickness is not known.
    const LoadCombination pushed { "1", CombinationType::Basic, 0, 100, -50, 20, -30 };
    const CapBottomMoments atBottom = MomentsAtCapBottom(pushed, 1.5);
    EXPECT_EQ(atBottom.Mx, 100 - 45);
    EXPECT_EQ(atBottom.My, -50 + 30);
    const LoadCombination still { "1", CombinationType::Basic, 0, -0.0, 70 };
    const CapBottomMoments unknown = MomentsAtCapBottom(still, std::nan(""));
    EXPECT_TRUE(std::signbit(unknown.Mx));
    EXPECT_EQ(unknown.My, 70);
}

struct ProblemCase {
    const char* name;
    void (*change)(DesignCase&, CapLoading&);
    LoadingField field;
    LoadingFault fault;
    int combination;
};

class Jgj2008LoadingProblems : public ::testing::TestWithParam<ProblemCase> { };

CapLoading GoodLoading()
{
    CapLoading loading;
    loading.combinations = { { "S1", CombinationType::Standard, 3000, 100, 50, 10, 20 },
        { "B1", CombinationType::Basic, 4000, 0, 0 } };
    loading.foundation = { 2.0, 20, 1.0 };
    loading.piles = { 275, 100, 40 };
    loading.columnGradeIndex = 5;
    return loading;
}

TEST(Jgj2008LoadingProblems, AGoodLoadingHasNone)
{
    DesignCase designCase = SquarePiles(4, 0.4, 0.5, 0);
    EXPECT_FALSE(FindLoadingProblem(designCase, GoodLoading()));
    EXPECT_FALSE(FindLoadingProblem(designCase, CapLoading {}));
    // Water below the cap bottom takes nothing off, whatever the unit weight.
    CapLoading light = GoodLoading();
    light.foundation = { 2.0, 8, 2.5 };
    EXPECT_FALSE(FindLoadingProblem(designCase, light));
}

TEST_P(Jgj2008LoadingProblems, NamesTheFieldAndTheFault)
{
    const ProblemCase& c = GetParam();
    DesignCase designCase = SquarePiles(4, 0.4, 0.5, 0);
    CapLoading loading = GoodLoading();
    c.change(designCase, loading);
    const std::optional<LoadingProblem> problem = FindLoadingProblem(designCase, loading);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->field, c.field);
    EXPECT_EQ(problem->fault, c.fault);
    EXPECT_EQ(problem->combination, c.combination);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Refusals, Jgj2008LoadingProblems,
    ::testing::Values(ProblemCase { "TooMany",
                          [](DesignCase&, CapLoading& l) {
                              l.combinations.resize(kMaxCombinations + 1);
                              for (std::size_t i = 0; i < l.combinations.size(); ++i)
                                  l.combinations[i].name = std::to_string(i);
                          },
                          LoadingField::Combinations, LoadingFault::TooMany, -1 },
        ProblemCase { "NamelessCombination",
            [](DesignCase&, CapLoading& l) { l.combinations[1].name = ""; },
            LoadingField::CombinationName, LoadingFault::Empty, 1 },
        ProblemCase { "NameTwice",
            [](DesignCase&, CapLoading& l) { l.combinations[1].name = "S1"; },
            LoadingField::CombinationName, LoadingFault::Duplicate, 1 },
        ProblemCase { "ForceNotANumber",
            [](DesignCase&, CapLoading& l) { l.combinations[0].F = std::nan(""); },
            LoadingField::CombinationF, LoadingFault::NotFinite, 0 },
        ProblemCase { "HorizontalInfinite",
            [](DesignCase&, CapLoading& l) { l.combinations[1].Hy = kInf; },
            LoadingField::CombinationHy, LoadingFault::NotFinite, 1 },
        ProblemCase { "CaseMomentNotANumber",
            [](DesignCase& d, CapLoading& l) {
                l.combinations.clear();
                d.My = std::nan("");
            },
            LoadingField::CombinationMy, LoadingFault::NotFinite, 0 },
        ProblemCase { "TwoPileMomentAboutX",
            [](DesignCase& d, CapLoading& l) {
                d.capForm = 2;
                l.combinations[0].Hy = 0;
                l.combinations[0].Mx = 0;
                l.combinations[1].Mx = 10;
            },
            LoadingField::CombinationMx, LoadingFault::TwoPileMomentAboutX, 1 },
        ProblemCase { "TwoPileForceAlongY",
            [](DesignCase& d, CapLoading& l) {
                d.capForm = 2;
                l.combinations[0].Mx = 0;
            },
            LoadingField::CombinationHy, LoadingFault::TwoPileMomentAboutX, 0 },
        ProblemCase { "DepthZero", [](DesignCase&, CapLoading& l) { l.foundation.depth = 0.0; },
            LoadingField::Depth, LoadingFault::NotPositive, -1 },
        ProblemCase { "UnitWeightNegative",
            [](DesignCase&, CapLoading& l) { l.foundation.unitWeight = -20; },
            LoadingField::UnitWeight, LoadingFault::NotPositive, -1 },
        ProblemCase { "WaterAboveTheGround",
            [](DesignCase&, CapLoading& l) { l.foundation.waterDepth = -0.5; },
            LoadingField::WaterDepth, LoadingFault::Negative, -1 },
        ProblemCase { "WaterNotANumber",
            [](DesignCase&, CapLoading& l) { l.foundation.waterDepth = std::nan(""); },
            LoadingField::WaterDepth, LoadingFault::NotFinite, -1 },
        ProblemCase { "LighterThanWaterBelowIt",
            [](DesignCase&, CapLoading& l) { l.foundation.unitWeight = 9; },
            LoadingField::UnitWeight, LoadingFault::BelowWaterWeight, -1 },
        ProblemCase { "RZero", [](DesignCase&, CapLoading& l) { l.piles.R = 0.0; },
            LoadingField::PileCapacity, LoadingFault::NotPositive, -1 },
        ProblemCase { "UpliftInfinite", [](DesignCase&, CapLoading& l) { l.piles.uplift = kInf; },
            LoadingField::UpliftCapacity, LoadingFault::NotFinite, -1 },
        ProblemCase { "HorizontalNegative",
            [](DesignCase&, CapLoading& l) { l.piles.horizontal = -1.0; },
            LoadingField::HorizontalCapacity, LoadingFault::NotPositive, -1 },
        ProblemCase { "NoSuchColumnGrade",
            [](DesignCase&, CapLoading& l) { l.columnGradeIndex = kConcreteGradeCount; },
            LoadingField::ColumnGrade, LoadingFault::NoSuchGrade, -1 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
