// The table of inputs: each input's names in the files and options, and the check of a case
// against the inputs and rules of its edition.
#include "engine/edition.h"
#include "engine/inputs.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

//! A four-pile cap of square piles 0.5 m at D = 1.75 m, c = 0.5 m: the cap is
//! 1.75 + 2 × 0.5 = 2.75 m square around the column centre, which holds a column up to 2.75 m.
DesignCase FourPiles(CodeEdition edition)
{
    DesignCase designCase;
    designCase.edition = edition;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 4;
    return designCase;
}

struct FaultCase {
    const char* name;
    CodeEdition edition;
    std::function<void(DesignCase&)> change;
    std::optional<InputId> input; //!< nothing: the case is designed for
    InputFaultKind kind = InputFaultKind::NotPositive;
    double limit = 0;
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string FaultCaseName(const ::testing::TestParamInfo<FaultCase>& info)
{
    return info.param.name;
}

class CheckInputsTable : public ::testing::TestWithParam<FaultCase> { };

TEST_P(CheckInputsTable, RefusesTheFirstInputTheEditionCannotDesignFor)
{
    const FaultCase& c = GetParam();
    DesignCase designCase = FourPiles(c.edition);
    c.change(designCase);
    const std::optional<InputFault> fault = CheckInputs(designCase);
    if (!c.input) {
        EXPECT_FALSE(fault) << static_cast<int>(fault->input);
        return;
    }
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->input, *c.input);
    EXPECT_EQ(fault->kind, c.kind);
    // The limits are the table's constants and twice a rectangle's half side, exact.
    EXPECT_EQ(fault->limit, c.limit);
}

constexpr CodeEdition k94 = CodeEdition::Jgj94_1994;
constexpr CodeEdition k2008 = CodeEdition::Jgj94_2008;
using Id = InputId;
using Kind = InputFaultKind;

INSTANTIATE_TEST_SUITE_P(Inputs, CheckInputsTable,
    ::testing::Values(
        // Choices that are no row of their table.
        FaultCase { "FormThirteen", k94, [](DesignCase& c) { c.capForm = 13; }, Id::CapForm,
            Kind::NoSuchChoice },
        FaultCase { "GradeTen", k2008, [](DesignCase& c) { c.gradeIndex = 10; }, Id::Grade,
            Kind::NoSuchChoice },
        FaultCase { "UnknownEdition", k94,
            [](DesignCase& c) { c.edition = static_cast<CodeEdition>(7); }, Id::CodeEdition,
            Kind::NoSuchChoice },
        FaultCase { "SteelFour", k2008, [](DesignCase& c) { c.steelIndex = 4; }, Id::SteelGrade,
            Kind::NoSuchChoice },
        FaultCase { "SteelNegative", k2008, [](DesignCase& c) { c.steelIndex = -1; },
            Id::SteelGrade, Kind::NoSuchChoice },
        // Sizes and forces: positive and finite.
        FaultCase { "PileSizeZero", k94, [](DesignCase& c) { c.d = 0; }, Id::PileSize },
        FaultCase { "PileSizeNaN", k2008, [](DesignCase& c) { c.d = kNaN; }, Id::PileSize },
        FaultCase {
            "ColumnHeightInfinite", k94, [](DesignCase& c) { c.h = kInf; }, Id::ColumnHeight },
        FaultCase { "PileForceZero", k94, [](DesignCase& c) { c.R = 0; }, Id::PileForce },
        FaultCase {
            "ColumnForceNegative", k2008, [](DesignCase& c) { c.F = -1; }, Id::ColumnForce },
        FaultCase { "BarCoverZero", k2008, [](DesignCase& c) { c.as = 0; }, Id::BarCover },
        // Moments of either sign, but numbers.
        FaultCase { "MomentXInfinite", k2008, [](DesignCase& c) { c.Mx = -kInf; }, Id::MomentX,
            Kind::NotFinite },
        FaultCase {
            "MomentYNaN", k2008, [](DesignCase& c) { c.My = kNaN; }, Id::MomentY, Kind::NotFinite },
        FaultCase { "NegativeMoments", k2008,
            [](DesignCase& c) {
                c.Mx = -300;
                c.My = -0.0;
            },
            std::nullopt },
        // Each edition reads only its own loads: the other's may be anything.
        FaultCase { "ColumnLoadsOfALegacyCase", k94,
            [](DesignCase& c) {
                c.F = 0;
                c.Mx = kNaN;
                c.steelIndex = 9;
                c.as = 0.6;
            },
            std::nullopt },
        FaultCase {
            "PileForceOfACurrentCase", k2008, [](DesignCase& c) { c.R = kNaN; }, std::nullopt },
        // The limits of a cap that can be built, just inside and just outside.
        FaultCase { "PilesTouching", k94, [](DesignCase& c) { c.spacingRatio = 1; }, std::nullopt },
        FaultCase { "PilesOverlapping", k94, [](DesignCase& c) { c.spacingRatio = 0.999; },
            Id::SpacingRatio, Kind::BelowLeast, 1.0 },
        FaultCase {
            "PileAtTheEdge", k2008, [](DesignCase& c) { c.edgeRatio = 0.5; }, std::nullopt },
        FaultCase { "PileOutOfTheCap", k2008, [](DesignCase& c) { c.edgeRatio = 0.499; },
            Id::EdgeRatio, Kind::BelowLeast, 0.5 },
        FaultCase {
            "BarsAtTheLeastCentroid", k2008, [](DesignCase& c) { c.as = 0.03; }, std::nullopt },
        FaultCase { "BarsBelowTheLeastCentroid", k2008, [](DesignCase& c) { c.as = 0.0299; },
            Id::BarCover, Kind::BelowLeast, 0.03 },
        FaultCase {
            "BarsAtTheGreatestCentroid", k2008, [](DesignCase& c) { c.as = 0.5; }, std::nullopt },
        FaultCase { "BarsAboveTheGreatestCentroid", k2008, [](DesignCase& c) { c.as = 0.5001; },
            Id::BarCover, Kind::AboveGreatest, 0.5 },
        // The column on the cap: JGJ 94-2008 refuses one wider than the cap; the legacy
        // edition keeps its result (with a note of the document's).
        FaultCase {
            "ColumnAsWideAsTheCap", k2008, [](DesignCase& c) { c.b = 2.75; }, std::nullopt },
        FaultCase { "ColumnWiderThanTheCap", k2008, [](DesignCase& c) { c.b = 2.76; },
            Id::ColumnWidth, Kind::BeyondCap, 2.75 },
        FaultCase { "ColumnDeeperThanTheCap", k2008, [](DesignCase& c) { c.h = 2.8; },
            Id::ColumnHeight, Kind::BeyondCap, 2.75 },
        FaultCase {
            "LegacyColumnWiderThanTheCap", k94, [](DesignCase& c) { c.b = 3; }, std::nullopt },
        // The two-pile cap's piles stand on the x axis: no Mx, in the current code.
        FaultCase { "TwoPileMomentX", k2008,
            [](DesignCase& c) {
                c.capForm = 2;
                c.Mx = 50;
            },
            Id::MomentX, Kind::MomentWithoutArm },
        FaultCase { "TwoPileMomentY", k2008,
            [](DesignCase& c) {
                c.capForm = 2;
                c.My = 50;
            },
            std::nullopt },
        FaultCase { "LegacyTwoPileMomentX", k94,
            [](DesignCase& c) {
                c.capForm = 2;
                c.Mx = 50;
            },
            std::nullopt },
        // Several faults: the inputs in order, every unusable one before any limit, the rule
        // after the inputs, each input's bound by the case in the input's place.
        FaultCase { "PileSizeBeforeTheColumnForce", k2008,
            [](DesignCase& c) {
                c.F = 0;
                c.d = -1;
            },
            Id::PileSize },
        FaultCase { "CommonInputsBeforeTheEdition", k94,
            [](DesignCase& c) {
                c.edition = static_cast<CodeEdition>(7);
                c.h = 0;
            },
            Id::ColumnHeight },
        FaultCase { "BarCoverBeforeTheRule", k2008,
            [](DesignCase& c) {
                c.capForm = 2;
                c.Mx = 50;
                c.as = -0.1;
            },
            Id::BarCover },
        FaultCase { "TheRuleBeforeAnyLimit", k2008,
            [](DesignCase& c) {
                c.capForm = 2;
                c.Mx = 50;
                c.spacingRatio = 0.5;
            },
            Id::MomentX, Kind::MomentWithoutArm },
        FaultCase { "SpacingBeforeTheEdge", k2008,
            [](DesignCase& c) {
                c.edgeRatio = 0.1;
                c.spacingRatio = 0.5;
            },
            Id::SpacingRatio, Kind::BelowLeast, 1.0 },
        FaultCase { "ColumnBeforeTheBarCentroid", k2008,
            [](DesignCase& c) {
                c.as = 0.9;
                c.h = 3;
            },
            Id::ColumnHeight, Kind::BeyondCap, 2.75 }),
    FaultCaseName);

TEST(CheckInputs, AnUnusableInputIsFoundAloneAndLimitsOnlyOfAUsableCase)
{
    DesignCase overlapping = FourPiles(CodeEdition::Jgj94_2008);
    overlapping.spacingRatio = 0.8;
    // A project file holds caps beyond the limits: they read, and are refused at calculation.
    EXPECT_FALSE(FindUnusableInput(overlapping));
    ASSERT_TRUE(FindInputBeyondLimits(overlapping));
    EXPECT_EQ(FindInputBeyondLimits(overlapping)->input, InputId::SpacingRatio);
    DesignCase twoPiles = FourPiles(CodeEdition::Jgj94_2008);
    twoPiles.capForm = 2;
    twoPiles.Mx = 1;
    ASSERT_TRUE(FindUnusableInput(twoPiles));
    EXPECT_EQ(FindUnusableInput(twoPiles)->kind, InputFaultKind::MomentWithoutArm);
}

TEST(CheckInputs, TakesTheLayoutTheCallerHas)
{
    // The layout of a smaller cap (D/d = 2: 1 + 2 × 0.5 = 2 m) refuses a column of 2.5 m that
    // the case's own layout holds: the given layout is the one measured.
    DesignCase designCase = FourPiles(CodeEdition::Jgj94_2008);
    designCase.b = 2.5;
    DesignCase smaller = designCase;
    smaller.spacingRatio = 2;
    const CapLayout smallerLayout = ComputeCapLayout(smaller);
    EXPECT_FALSE(CheckInputs(designCase));
    const std::optional<InputFault> fault = CheckInputs(designCase, &smallerLayout);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->input, InputId::ColumnWidth);
    EXPECT_EQ(fault->limit, 2.0);
}

std::vector<std::string> Names(std::span<const InputSpec> inputs, const char* InputSpec::*name)
{
    std::vector<std::string> names;
    for (const InputSpec& input : inputs)
        names.push_back(input.*name);
    return names;
}

TEST(AllInputs, InTheProjectFilesOrderWithTheBatchsColumnsAndTheOptions)
{
    // The project file writes a case's fields in this order; the batch file and kelmora-calc
    // call them so (a_s is "as" there).
    const std::vector<std::string> fileKeys = { "pile", "form", "grade", "d", "D_ratio", "c_ratio",
        "b", "h", "edition", "R", "F", "Mx", "My", "steel", "a_s" };
    EXPECT_EQ(Names(AllInputs(), &InputSpec::fileKey), fileKeys);
    const std::vector<std::string> columns = { "pile", "form", "grade", "d", "D_ratio", "c_ratio",
        "b", "h", "code", "R", "F", "Mx", "My", "steel", "as" };
    EXPECT_EQ(Names(AllInputs(), &InputSpec::column), columns);
    const std::vector<std::string> options = { "--pile", "--form", "--grade", "--d", "--D-ratio",
        "--c-ratio", "--b", "--h", "--code", "--R", "--F", "--Mx", "--My", "--steel", "--as" };
    EXPECT_EQ(Names(AllInputs(), &InputSpec::option), options);
    // The first nine columns of every batch file.
    std::vector<std::string> base;
    for (InputId id : BatchBaseColumns())
        base.push_back(Input(id).column);
    EXPECT_EQ(base,
        (std::vector<std::string> {
            "pile", "form", "grade", "d", "D_ratio", "c_ratio", "b", "h", "R" }));
}

TEST(AllInputs, EveryInputHasOneRowThatSaysWhereTheCaseKeepsIt)
{
    for (int i = 0; i <= static_cast<int>(InputId::BarCover); ++i) {
        const InputId id = static_cast<InputId>(i);
        const InputSpec& input = Input(id);
        EXPECT_EQ(input.id, id) << i;
        int rows = 0;
        for (const InputSpec& row : AllInputs())
            rows += row.id == id;
        EXPECT_EQ(rows, 1) << input.fileKey;
        EXPECT_EQ(input.kind == InputKind::Number, input.number != nullptr) << input.fileKey;
    }
    EXPECT_EQ(Input(InputId::SpacingRatio).number, &DesignCase::spacingRatio);
    EXPECT_EQ(Input(InputId::BarCover).number, &DesignCase::as);
    // A new document's case is one every edition designs for.
    for (const Edition& edition : Editions()) {
        DesignCase designCase;
        designCase.edition = edition.id;
        EXPECT_FALSE(CheckInputs(designCase)) << edition.name;
    }
}

TEST(Reads, EachEditionReadsTheCommonInputsAndItsOwn)
{
    const Edition& legacy = EditionOf(CodeEdition::Jgj94_1994);
    const Edition& current = EditionOf(CodeEdition::Jgj94_2008);
    for (InputId common : { InputId::PileKind, InputId::CapForm, InputId::PileSize,
             InputId::ColumnHeight, InputId::CodeEdition }) {
        EXPECT_TRUE(Reads(legacy, common));
        EXPECT_TRUE(Reads(current, common));
    }
    EXPECT_TRUE(Reads(legacy, InputId::PileForce));
    EXPECT_FALSE(Reads(current, InputId::PileForce));
    for (InputId own : { InputId::ColumnForce, InputId::MomentX, InputId::MomentY,
             InputId::SteelGrade, InputId::BarCover }) {
        EXPECT_FALSE(Reads(legacy, own));
        EXPECT_TRUE(Reads(current, own));
    }
}

} // namespace
