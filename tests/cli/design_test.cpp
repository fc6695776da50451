// kelmora-calc design run as a user runs it: the chosen cap and the ranked candidates, the
// chosen case calculated again, and every refusal of a design's options.
#include "calc_run.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

//! Square piles 0.4 m or 0.5 m at D/d = 3, c/d = 1 under a 0.6 m column, the cap bottom 2 m
//! deep: F = 1000 kN standard and 1350 kN basic. Four 0.4 m piles of R = 300 kN carry
//! (1000 + 40 × 4.0)/4 = 290 kN each, two need (1000 + 40 × 1.6)/2 = 532 kN; two 0.5 m
//! piles of R = 600 kN carry (1000 + 40 × 2.5)/2 = 550 kN.
std::vector<std::string> Design(std::vector<std::string> more = {})
{
    std::vector<std::string> arguments
        = { "design", "--pile", "square", "--D-ratio", "3", "--c-ratio", "1", "--depth", "2",
              "--combo", "S:standard:1000:0:0", "--combo", "B:basic:1350:0:0" };
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

nlohmann::json DesignJson(const TemporaryFolder& folder, std::vector<std::string> more)
{
    more.push_back("--json");
    const CalcRun run = Calc(folder, Design(more));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return nlohmann::json::parse(run.out);
}

const nlohmann::json* FindCandidate(const nlohmann::json& design, int form, double d)
{
    for (const nlohmann::json& candidate : design["candidates"]) {
        if (candidate["form"] == form && candidate["d"] == d)
            return &candidate;
    }
    return nullptr;
}

TEST(KelmoraCalcDesign, ChoosesTheFewestPilesAndTablesEveryCandidate)
{
    TemporaryFolder folder;
    const nlohmann::json design = DesignJson(folder, { "--piles", "0.4:300,0.5:600" });
    EXPECT_EQ(design["code"], "JGJ 94-2008");
    EXPECT_EQ(design["costed"], false);
    ASSERT_EQ(design["candidates"].size(), 26u);
    const nlohmann::json& best = design["candidates"][0];
    EXPECT_EQ(best["form"], 2);
    EXPECT_EQ(best["d"], 0.5);
    EXPECT_EQ(best["n"], 2);
    EXPECT_EQ(best["holds"], true);
    EXPECT_TRUE(best["rejected_by"].is_null());
    EXPECT_EQ(best["check"], "Nk_mean");
    EXPECT_EQ(best["combination"], "S");
    EXPECT_NEAR(best["utilisation"].get<double>(), 550.0 / 600, 1e-12);
    EXPECT_NEAR(best["concrete_m3"].get<double>(), 2.5 * best["h"].get<double>(), 1e-9);
    EXPECT_TRUE(best["cost"].is_null());
    EXPECT_EQ(design["chosen"]["form"], 2);
    EXPECT_EQ(design["chosen"]["d"], 0.5);
    // The two 0.4 m piles: rejected by Nk ≤ R at 532/300, without a depth or quantities.
    const nlohmann::json* two = FindCandidate(design, 2, 0.4);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ((*two)["holds"], false);
    EXPECT_EQ((*two)["rejected_by"], "Nk_mean");
    EXPECT_NEAR((*two)["utilisation"].get<double>(), 532.0 / 300, 1e-12);
    EXPECT_TRUE((*two)["h"].is_null());
    EXPECT_TRUE((*two)["concrete_m3"].is_null());
    EXPECT_EQ((*two)["A"], 2.0);
    EXPECT_EQ((*two)["B"], 0.8);
}

TEST(KelmoraCalcDesign, PricesChooseTheCheapest)
{
    // 1000 and 4000 a pile, 500 a m3, 5000 a t: four small piles and their cap cost less than
    // two large ones at 8000.
    TemporaryFolder folder;
    const nlohmann::json design = DesignJson(folder,
        { "--piles", "0.4:300::1000,0.5:600::4000", "--price-concrete", "500", "--price-steel",
            "5000" });
    EXPECT_EQ(design["costed"], true);
    const nlohmann::json& best = design["candidates"][0];
    EXPECT_EQ(best["form"], 4);
    EXPECT_EQ(best["d"], 0.4);
    EXPECT_NEAR(best["cost"].get<double>(),
        4000 + 500 * best["concrete_m3"].get<double>() + 5 * best["steel_kg"].get<double>(), 1e-9);
    double previous = 0;
    for (const nlohmann::json& candidate : design["candidates"]) {
        if (candidate["holds"] == false)
            break;
        EXPECT_GE(candidate["cost"].get<double>(), previous);
        previous = candidate["cost"].get<double>();
    }
}

TEST(KelmoraCalcDesign, ChosenCaseCalculatedAgainGivesTheSameCap)
{
    // The chosen case's options, its loads and its pile's capacities among them, calculate the
    // same cap again: the same depth and thickness, and the piles' check that decided it with
    // the same utilisation, (1000 + 40 × 4.0)/4 = 290 kN against R = 300 kN.
    TemporaryFolder folder;
    const nlohmann::json design = DesignJson(folder, { "--piles", "0.4:300:120" });
    std::vector<std::string> again;
    for (const nlohmann::json& argument : design["chosen"]["options"])
        again.push_back(argument.get<std::string>());
    EXPECT_NE(std::find(again.begin(), again.end(), "--Ra"), again.end());
    EXPECT_NE(std::find(again.begin(), again.end(), "--uplift"), again.end());
    again.push_back("--json");
    const CalcRun run = Calc(folder, again);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json single = nlohmann::json::parse(run.out);
    const nlohmann::json& chosen = design["candidates"][0];
    EXPECT_EQ(single["inputs"]["form"], chosen["form"]);
    EXPECT_EQ(single["h0_selected"], chosen["h0"]);
    EXPECT_EQ(single["h"], chosen["h"]);
    EXPECT_EQ(single["inputs"]["D_ratio"], chosen["D_ratio"]);
    EXPECT_EQ(single["concrete_m3"], chosen["concrete_m3"]);
    EXPECT_EQ(single["steel_kg"], chosen["steel_kg"]);
    bool found = false;
    for (const nlohmann::json& check : single["pile_checks"]) {
        if (check["check"] != "Nk_mean")
            continue;
        found = true;
        EXPECT_NEAR(check["demand_kN"].get<double>(), 290, 1e-9);
        EXPECT_EQ(check["utilisation"], chosen["utilisation"]);
        EXPECT_EQ(check["verdict"], "holds");
    }
    EXPECT_TRUE(found) << run.out;
}

TEST(KelmoraCalcDesign, SummaryNamesTheChosenAndWhyEachOtherLost)
{
    TemporaryFolder folder;
    const CalcRun run = Calc(folder,
        { "design", "--pile", "square", "--depth", "2", "--combo", "S:standard:1000:0:0", "--combo",
            "B:basic:1350:0:0", "--piles", "0.4:300", "--smallest" });
    ASSERT_EQ(run.status, 0) << run.err;
    // The smallest four-pile cap: 4.0d apart, 2.4 m square, Nk = (1000 + 230.4)/4 = 307.6 kN.
    EXPECT_TRUE(Contains(run.out,
        "  proportions                         smallest: 3.3.3 for displacement piles in "
        "saturated cohesive soil, 4.2.1\n"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "\nChosen\n  cap form                            5"));
    EXPECT_TRUE(Contains(run.out,
        "     -    4  0.400  2.400 x 2.400      -         -         -   1.025  rejected by "
        "Nk_mean\n"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "  calculated again by\n    kelmora-calc --code 2008"));
}

TEST(KelmoraCalcDesign, RefusesWhatItCannotDesign)
{
    struct Refusal {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Refusal refusals[] = {
        { { "--piles", "0.4:300", "--form", "4" }, "--form is not an option of design" },
        { { "--piles", "0.4:300", "--F", "1000" }, "--F is not an option of design" },
        { { "--piles", "0.4:300", "--Hx", "10" }, "--Hx is not an option of design" },
        { { "--piles", "0.4:300", "--Ra", "300" }, "--Ra is not an option of design" },
        { { "--piles", "0.4:300", "--code", "94" }, "design follows JGJ 94-2008 only" },
        { {}, "--piles: the list of piles to choose from is needed" },
        { { "--piles", "0.4" }, "--piles: \"0.4\" is not d:R[:uplift[:cost]]" },
        { { "--piles", "0.4:-300" }, "--piles R: \"-300\" is not a positive number" },
        { { "--piles", "0.4:300::1000,0.5:600" }, "--piles: pile 2 has no price, others have" },
        { { "--piles", "0.4:300", "--combo", "E:seismic:1:0:0" },
            "--combo: \"seismic\" is not a combination type" },
        { { "--piles", "0.4:300", "--combo", "S:standard:1:0:0" },
            "--combo 3 (S): an earlier combination has the same name" },
        { { "--piles", "0.4:300", "--combo", "H:standard:1000:0:0:50:0" },
            "--piles: pile 1 has no horizontal capacity" },
        { { "--piles", "0.4:300", "--smallest", "--D-ratio", "3" },
            "--smallest takes D/d and c/d from 3.3.3 and 4.2.1" },
        { { "--piles", "0.4:300", "--soil", "other" }, "give --smallest with them" },
        { { "--piles", "0.4:300", "--price-steel", "-1" },
            "--price-steel: \"-1\" is not a number of zero or more" },
    };
    TemporaryFolder folder;
    for (const Refusal& refusal : refusals) {
        // Design() gives --D-ratio, which --smallest refuses.
        const CalcRun run = Calc(folder, Design(refusal.arguments));
        SCOPED_TRACE(refusal.message);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(Contains(run.err, refusal.message)) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // Without a standard combination or the depth, the piles cannot be checked.
    const CalcRun basicOnly = Calc(
        folder, { "design", "--piles", "0.4:300", "--depth", "2", "--combo", "B:basic:1:0:0" });
    EXPECT_EQ(basicOnly.status, 2);
    EXPECT_TRUE(Contains(basicOnly.err, "a standard combination (standard or standard-seismic)"));
    const CalcRun noDepth = Calc(folder,
        { "design", "--piles", "0.4:300", "--combo", "S:standard:1:0:0", "--combo",
            "B:basic:1:0:0" });
    EXPECT_EQ(noDepth.status, 2);
    EXPECT_TRUE(Contains(noDepth.err, "--depth: the depth of the cap bottom is needed"));
}

} // namespace
