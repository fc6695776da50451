// The strengths each edition takes for a case's grades, from its own tables, and the same
// strengths carried by its evaluation.
#include "engine/edition.h"
#include "engine/jgj94_94/design.h"
#include "engine/jgj94_94/materials.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct GradeRow {
    const char* name;
    CodeEdition edition;
    int grade; //!< row of kConcreteGrades
    int steel; //!< row of kSteelGrades
    const char* concrete;
    double fc, ft; //!< [kN/m2]
    const char* bars;
    double fy; //!< [kN/m2]
    const char* standard;
};

void PrintTo(const GradeRow& row, std::ostream* out)
{
    *out << row.name;
}

class MaterialsTable : public ::testing::TestWithParam<GradeRow> { };

TEST_P(MaterialsTable, TheEditionsTablesForTheCasesGrades)
{
    const GradeRow& row = GetParam();
    DesignCase designCase;
    designCase.edition = row.edition;
    designCase.gradeIndex = row.grade;
    designCase.steelIndex = row.steel;
    const Materials materials = EditionOf(row.edition).materials(designCase);
    EXPECT_STREQ(materials.concrete, row.concrete);
    // The tables' values in kN/m2 are whole numbers: exact.
    EXPECT_EQ(materials.fc, row.fc);
    EXPECT_EQ(materials.ft, row.ft);
    EXPECT_STREQ(materials.steel, row.bars);
    EXPECT_EQ(materials.fy, row.fy);
    EXPECT_STREQ(materials.standard, row.standard);
    // The evaluation carries the strengths its checks took.
    const DesignEvaluation evaluation = EvaluateDesign(designCase);
    EXPECT_STREQ(evaluation.materials.concrete, row.concrete);
    EXPECT_EQ(evaluation.materials.fc, row.fc);
    EXPECT_EQ(evaluation.materials.ft, row.ft);
    EXPECT_STREQ(evaluation.materials.steel, row.bars);
    EXPECT_EQ(evaluation.materials.fy, row.fy);
}

constexpr CodeEdition k94 = CodeEdition::Jgj94_1994;
constexpr CodeEdition k2008 = CodeEdition::Jgj94_2008;

INSTANTIATE_TEST_SUITE_P(Grades, MaterialsTable,
    ::testing::Values(
        // The legacy edition's own table (ft, fc in kN/m2) and grade II bars of 310 N/mm2,
        // whatever bar grade the case holds for the other edition.
        GradeRow { "LegacyC15", k94, 0, 2, "C15", 7500, 900, "II级", 310000, "" },
        GradeRow { "LegacyC30", k94, 3, 0, "C30", 15000, 1500, "II级", 310000, "" },
        GradeRow { "LegacyC35", k94, 4, 9, "C35", 17500, 1650, "II级", 310000, "" },
        GradeRow { "LegacyC60", k94, 9, 2, "C60", 26500, 2200, "II级", 310000, "" },
        // GB 50010-2010 tables 4.1.4-1/-2 and 4.2.3-1 (N/mm2): C15 fc 7.2 ft 0.91, C25 11.9 /
        // 1.27, C30 14.3 / 1.43, C40 19.1 / 1.71, C60 27.5 / 2.04; HPB300 270, HRB335 300,
        // HRB400 360, HRB500 435.
        GradeRow { "CurrentC15", k2008, 0, 2, "C15", 7200, 910, "HRB400", 360000, "GB 50010-2010" },
        GradeRow {
            "CurrentC25", k2008, 2, 0, "C25", 11900, 1270, "HPB300", 270000, "GB 50010-2010" },
        GradeRow {
            "CurrentC30", k2008, 3, 2, "C30", 14300, 1430, "HRB400", 360000, "GB 50010-2010" },
        GradeRow {
            "CurrentC40", k2008, 5, 1, "C40", 19100, 1710, "HRB335", 300000, "GB 50010-2010" },
        GradeRow {
            "CurrentC60", k2008, 9, 3, "C60", 27500, 2040, "HRB500", 435000, "GB 50010-2010" }),
    [](const ::testing::TestParamInfo<GradeRow>& info) { return std::string(info.param.name); });

TEST(Materials, EveryGradeIsStrongerThanTheOneBeforeItInEachEdition)
{
    for (const Edition& edition : Editions()) {
        DesignCase designCase;
        designCase.edition = edition.id;
        designCase.gradeIndex = 0;
        Materials weaker = edition.materials(designCase);
        for (int row = 1; row < kConcreteGradeCount; ++row) {
            designCase.gradeIndex = row;
            const Materials stronger = edition.materials(designCase);
            EXPECT_STREQ(stronger.concrete, kConcreteGrades[row].name) << edition.name;
            EXPECT_GT(stronger.fc, weaker.fc) << edition.name << " " << row;
            EXPECT_GT(stronger.ft, weaker.ft) << edition.name << " " << row;
            weaker = stronger;
        }
    }
}

TEST(Materials, ARowOutsideTheTablesHasNoStrength)
{
    for (const Edition& edition : Editions()) {
        DesignCase designCase;
        designCase.edition = edition.id;
        designCase.gradeIndex = kConcreteGradeCount;
        const Materials materials = edition.materials(designCase);
        EXPECT_STREQ(materials.concrete, "") << edition.name;
        EXPECT_TRUE(std::isnan(materials.fc) && std::isnan(materials.ft)) << edition.name;
    }
    DesignCase current;
    current.edition = CodeEdition::Jgj94_2008;
    current.steelIndex = -1;
    EXPECT_STREQ(EditionOf(current.edition).materials(current).steel, "");
    EXPECT_TRUE(std::isnan(EditionOf(current.edition).materials(current).fy));
}

TEST(Materials, TheLegacyChecksAndBarsTakeTheLegacyTable)
{
    // The checks take ft and fc from the same rows; the bars' divisor 0.279 is the lever-arm
    // factor 0.9 times 310 N/mm2 with the change from kN*m / m to mm2.
    for (int row = 0; row < kConcreteGradeCount; ++row) {
        DesignCase designCase;
        designCase.gradeIndex = row;
        const DesignArguments arguments = DeriveArguments(designCase);
        EXPECT_EQ(arguments.ft, kJgj94_94Concrete[static_cast<std::size_t>(row)].ft) << row;
        EXPECT_EQ(arguments.fc, kJgj94_94Concrete[static_cast<std::size_t>(row)].fc) << row;
    }
    EXPECT_DOUBLE_EQ(0.9 * kJgj94_94BarStrength / 1e6, 0.279);
}

} // namespace
