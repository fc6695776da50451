// kelmora-calc and the building's loads: the options as an engineer types them, each
// refusal naming its option (and a combination by its place and name), and the pile checks,
// Gk and the governing combinations in the summary and the JSON, checked by hand.
#include "cli/case_report.h"
#include "cli/command_line.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace {

//! The sixteen-pile course design: square piles 0.4 m at 1.2 m, 0.35 m from the edges of a
//! 4.3 m square cap, its bottom 2 m deep, 20 kN/m3, R = 275 kN.
const std::vector<std::string_view> kSixteenPiles
    = { "--code", "2008", "--pile", "square", "--form", "16", "--d", "0.4", "--D-ratio", "3",
          "--c-ratio", "0.875", "--depth", "2", "--Ra", "275" };

CaseOptions Parsed(std::vector<std::string_view> more)
{
    std::vector<std::string_view> arguments = kSixteenPiles;
    arguments.insert(arguments.end(), more.begin(), more.end());
    CommandLine commandLine;
    std::string error;
    EXPECT_TRUE(ParseCommandLine(arguments, commandLine, error)) << error;
    return commandLine.caseOptions;
}

TEST(LoadOptions, ReadEveryLoadAndCombinationInTheOrderGiven)
{
    const CaseOptions options = Parsed({ "--combo", "S1:standard:3200:0:490", "--combo",
        "E-1:standard-seismic:2900:-120:610:35:-12.5", "--combo=B:basic:4320:0:661.5", "--gamma",
        "18", "--water", "0.5", "--uplift", "120", "--horizontal", "60", "--column-grade", "C40" });
    const CapLoading& loading = options.designCase.loading;
    const std::vector<LoadCombination> expected
        = { { "S1", CombinationType::Standard, 3200, 0, 490, 0, 0 },
              { "E-1", CombinationType::StandardSeismic, 2900, -120, 610, 35, -12.5 },
              { "B", CombinationType::Basic, 4320, 0, 661.5, 0, 0 } };
    EXPECT_EQ(loading.combinations, expected);
    EXPECT_EQ(loading.foundation, (Foundation { 2, 18, 0.5 }));
    EXPECT_EQ(loading.piles, (PileCapacities { 275, 120, 60 }));
    EXPECT_EQ(loading.columnGradeIndex, 5);
    // The case's own combination takes horizontal forces of its own.
    const CaseOptions own = Parsed({ "--F", "4320", "--Hx", "-80", "--Hy", "15" });
    EXPECT_TRUE(own.designCase.loading.combinations.empty());
    EXPECT_EQ(own.designCase.loading.Hx, -80);
    EXPECT_EQ(own.designCase.loading.Hy, 15);
}

struct LoadRefusal {
    const char* name;
    std::vector<std::string_view> arguments;
    const char* error;
};

void PrintTo(const LoadRefusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class LoadOptionRefusal : public ::testing::TestWithParam<LoadRefusal> { };

TEST_P(LoadOptionRefusal, NamesTheOptionAndTheCombination)
{
    std::vector<std::string_view> arguments = kSixteenPiles;
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    CommandLine commandLine;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(arguments, commandLine, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(ParseCommandLine, LoadOptionRefusal,
    ::testing::Values(LoadRefusal { "FourFields", { "--combo", "S:standard:3200:0" },
                          "--combo: \"S:standard:3200:0\" is not NAME:TYPE:F:Mx:My[:Hx:Hy]" },
        LoadRefusal { "UnknownType", { "--combo", "S:SLS:3200:0:490" },
            "--combo: \"SLS\" is not a combination type (standard, standard-seismic, basic, "
            "basic-seismic)" },
        LoadRefusal { "MomentNotANumber", { "--combo", "S:standard:3200:0:4g0" },
            "--combo: \"4g0\" is not a number" },
        LoadRefusal { "NameTwice",
            { "--combo", "S:standard:3200:0:490", "--combo", "S:basic:4320:0:661.5" },
            "--combo 2 (S): name: the same name as combination 1" },
        LoadRefusal { "NameEmpty", { "--combo", ":basic:4320:0:661.5" },
            "--combo 1 (): name: the combination has no name" },
        LoadRefusal { "WithTheCasesOwnLoads", { "--F", "4000", "--combo", "B:basic:4320:0:661.5" },
            "--F gives the case's one basic combination (--F, --Mx, --My, --Hx, --Hy); with "
            "--combo give every combination with --combo" },
        LoadRefusal { "DepthZero", { "--depth", "0" }, "--depth: \"0\" is not a positive number" },
        LoadRefusal { "WaterNegative", { "--water", "-1" }, "--water: \"-1\" is negative" },
        LoadRefusal { "LighterThanWaterBelowIt", { "--water", "1", "--gamma", "8" },
            "--gamma: with the groundwater above the cap bottom the mean unit weight cannot be "
            "below the water's 10 kN/m³, which is taken off below it" },
        LoadRefusal {
            "CapacityNegative", { "--Ra", "-275" }, "--Ra: \"-275\" is not a positive number" },
        LoadRefusal { "ColumnGradeUnknown", { "--column-grade", "C70" },
            "--column-grade: \"C70\" is not a concrete grade (C15, C20, C25, C30, C35, C40, C45, "
            "C50, C55, C60)" },
        LoadRefusal { "TwoPileHy", { "--form", "2", "--Hy", "10" },
            "--Hy: the two piles of the two-pile cap stand on the x axis and carry no moment "
            "about it (Mx, nor Hy's at the cap bottom)" },
        LoadRefusal { "TwoPileMxInACombination", { "--form", "2", "--combo", "B:basic:900:5:0" },
            "--combo 1 (B): Mx: the two piles of the two-pile cap stand on the x axis and carry "
            "no moment about it (Mx, nor Hy's at the cap bottom)" }),
    [](const ::testing::TestParamInfo<LoadRefusal>& info) { return std::string(info.param.name); });

TEST(LoadOptions, BelongToTheJgj2008Edition)
{
    CommandLine commandLine;
    std::string error;
    EXPECT_FALSE(ParseCommandLine({ "--combo", "S:standard:3200:0:490" }, commandLine, error));
    EXPECT_EQ(error,
        "--combo is an input of the JGJ 94-2008 edition; give --code 2008 with it (the default "
        "is --code 94, from the force on one pile --R)");
}

nlohmann::json JsonOf(std::vector<std::string_view> more)
{
    const CaseOptions options = Parsed(std::move(more));
    return nlohmann::json::parse(FormatJson(EvaluateCase(options.designCase, options.h0)));
}

const nlohmann::json* PileCheck(const nlohmann::json& json, const char* check, const char* name)
{
    for (const nlohmann::json& object : json["pile_checks"]) {
        if (object["check"] == check && object["combination"] == name)
            return &object;
    }
    return nullptr;
}

TEST(LoadReport, TheCourseDesignsPilesAsPublished)
{
    // Gk = 4.3² × 2 × 20 = 739.6 kN; Nk = (3200 + 739.6)/16 = 246.225 kN ≤ 275 kN;
    // Nk,max = 246.225 + 490 × 1.8/28.8 = 276.85 kN ≤ 1.2 × 275 = 330 kN.
    const nlohmann::json json
        = JsonOf({ "--combo", "S:standard:3200:0:490", "--combo", "B:basic:4320:0:661.5" });
    EXPECT_NEAR(json["Gk_kN"].get<double>(), 739.6, 1e-9);
    const nlohmann::json* mean = PileCheck(json, "Nk_mean", "S");
    const nlohmann::json* max = PileCheck(json, "Nk_max", "S");
    ASSERT_TRUE(mean != nullptr && max != nullptr);
    EXPECT_NEAR((*mean)["demand_kN"].get<double>(), 246.225, 1e-9);
    EXPECT_EQ((*mean)["capacity_kN"], 275);
    EXPECT_EQ((*mean)["clause"], "5.2.1");
    EXPECT_NEAR((*max)["demand_kN"].get<double>(), 276.85, 1e-9);
    EXPECT_NEAR((*max)["capacity_kN"].get<double>(), 330, 1e-9);
    EXPECT_NEAR((*max)["utilisation"].get<double>(), 276.85 / 330, 1e-12);
    EXPECT_EQ((*max)["verdict"], "holds");
    // The combinations with their pile forces: a standard one's with Gk.
    ASSERT_EQ(json["combinations"].size(), 2u);
    EXPECT_EQ(json["combinations"][0]["type"], "standard");
    const std::vector<double> N = json["combinations"][0]["reactions_kN"];
    ASSERT_EQ(N.size(), 16u);
    EXPECT_NEAR(*std::max_element(N.begin(), N.end()), 276.85, 1e-9);
    EXPECT_NEAR(*std::min_element(N.begin(), N.end()), 246.225 - 30.625, 1e-9);
    // The cap's checks come of the one basic combination and name it.
    ASSERT_FALSE(json["checks"].empty());
    for (const nlohmann::json& check : json["checks"])
        EXPECT_EQ(check["combination"], "B");
}

TEST(LoadReport, SeismicAndUpliftCasesByHand)
{
    // With seismic action 1.25 R and 1.5 R: NEk = 246.225 kN ≤ 343.75 kN; NEk,max = 246.225
    // + 1200 × 1.8/28.8 = 321.225 kN ≤ 412.5 kN. Pulled: Nk = (400 + 739.6)/16 = 71.225 kN,
    // Nk,min = 71.225 − 3000 × 1.8/28.8 = −116.275 kN, against the uplift capacity 120 kN.
    const std::vector<std::string_view> combinations
        = { "--combo", "E:standard-seismic:3200:0:1200", "--combo", "U:standard:400:0:3000",
              "--combo", "B:basic:4320:0:661.5" };
    std::vector<std::string_view> withUplift = combinations;
    withUplift.insert(withUplift.end(), { "--uplift", "120" });
    const nlohmann::json json = JsonOf(withUplift);
    const nlohmann::json* seismicMean = PileCheck(json, "NEk_mean", "E");
    const nlohmann::json* seismicMax = PileCheck(json, "NEk_max", "E");
    const nlohmann::json* uplift = PileCheck(json, "uplift", "U");
    ASSERT_TRUE(seismicMean != nullptr && seismicMax != nullptr && uplift != nullptr);
    EXPECT_NEAR((*seismicMean)["capacity_kN"].get<double>(), 343.75, 1e-9);
    EXPECT_NEAR((*seismicMax)["demand_kN"].get<double>(), 321.225, 1e-9);
    EXPECT_NEAR((*seismicMax)["capacity_kN"].get<double>(), 412.5, 1e-9);
    EXPECT_NEAR((*uplift)["demand_kN"].get<double>(), 116.275, 1e-9);
    EXPECT_EQ((*uplift)["capacity_kN"], 120);
    EXPECT_EQ((*uplift)["verdict"], "holds");
    // Without an uplift capacity the pull fails, never passes unsaid.
    const nlohmann::json missing = JsonOf(combinations);
    const nlohmann::json* unchecked = PileCheck(missing, "uplift", "U");
    ASSERT_TRUE(unchecked != nullptr);
    EXPECT_EQ((*unchecked)["verdict"], "fails");
    EXPECT_FALSE((*unchecked)["detail"].get<std::string>().empty());
}

TEST(LoadReport, WithoutAStandardCombinationThePilesAreNotChecked)
{
    // Today's case is one basic combination: the piles read not checked, with why, and the
    // cap's checks name it as "1".
    const CaseOptions options = Parsed({});
    const CaseReport report = EvaluateCase(options.designCase, std::nullopt);
    const nlohmann::json json = nlohmann::json::parse(FormatJson(report));
    ASSERT_FALSE(json["pile_checks"].empty());
    for (const nlohmann::json& check : json["pile_checks"])
        EXPECT_EQ(check["verdict"], "not_checked");
    EXPECT_EQ(json["combinations"].size(), 1u);
    EXPECT_EQ(json["checks"][0]["combination"], "1");
    const std::string summary = FormatSummary(report, Wording::English);
    EXPECT_NE(summary.find("Gk"), std::string::npos);
    EXPECT_NE(summary.find("not checked"), std::string::npos);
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

TEST(LoadReport, TheSummaryNamesEachChecksCombination)
{
    // Column punching: B1's 4320 kN against B2's with seismic action, 0.85 × 5000 = 4250 kN,
    // so B1 governs the depth. The corner pile: B1's 4320/16 + 661.5 × 1.8/28.8 = 311.34 kN,
    // B2's 0.85 × (5000/16 + 900 × 1.8/28.8) = 0.85 × 368.75 = 313.44 kN, so B2, shown as
    // its 368.75 kN against the capacity over γRE.
    const CaseOptions options = Parsed({ "--combo", "S:standard:3200:0:490", "--combo",
        "B1:basic:4320:0:661.5", "--combo", "B2:basic-seismic:5000:0:900" });
    const std::string summary = Collapsed(
        FormatSummary(EvaluateCase(options.designCase, std::nullopt), Wording::English));
    EXPECT_NE(summary.find("corner-pile punching, 5.9.8 holds 角桩冲切\n combination B2\n demand "
                           "368.8 kN"),
        std::string::npos)
        << summary;
    EXPECT_NE(summary.find("column punching, 5.9.7 holds 整体冲切\n combination B1\n demand "
                           "4320.0 kN"),
        std::string::npos);
    EXPECT_NE(summary.find(" governing combination B1\n"), std::string::npos);
    EXPECT_NE(summary.find("\nCombination S (standard)\n"), std::string::npos);
    EXPECT_NE(summary.find(" Gk 739.6 kN\n"), std::string::npos);
    EXPECT_NE(
        summary.find("largest pile force, 5.2.1 holds 桩顶最大竖向力\n combination S\n demand "
                     "276.9 kN\n capacity 330.0 kN"),
        std::string::npos);
    // The case's own F, Mx, My are no combination of the list.
    EXPECT_EQ(summary.find("F column force at the cap top"), std::string::npos);
}

} // namespace
