#include "cli/case_report.h"
#include "cli/report_text.h"
#include "engine/evaluation_bars.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <numbers>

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

//! The published nine-pile worked example as the engine's tests take it: square piles
//! 0.4 m at D/d = 3, c/d = 1, column 0.5 × 0.5 m, C25, F = 4050 kN.
DesignCase NinePileWorkedExample()
{
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.pileKind = PileKind::Square;
    designCase.capForm = 9;
    designCase.d = 0.4;
    designCase.spacingRatio = 3;
    designCase.b = 0.5;
    designCase.h = 0.5;
    designCase.gradeIndex = 2;
    designCase.F = 4050;
    return designCase;
}

//! Each bar group of the JSON object is the engine's choice, in the engine's order.
void ExpectBarsOf(const nlohmann::json& json, const std::vector<BarGroup>& bars)
{
    ASSERT_EQ(json.size(), bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const BarChoice& b = bars[i].bars;
        ASSERT_EQ(b.status, BarStatus::Chosen);
        EXPECT_EQ(json[i]["bars"], BarText(b));
        EXPECT_EQ(json[i]["count"], b.count);
        EXPECT_EQ(json[i]["diameter_mm"], b.diameter);
        EXPECT_EQ(json[i]["spacing_mm"], b.spacing);
        EXPECT_EQ(json[i]["provided_mm2"], b.provided);
        EXPECT_EQ(json[i]["required_mm2"], b.required);
        EXPECT_EQ(json[i]["minimum_mm2"], b.minimum);
    }
}

TEST(FormatJson, CurrentCodeGivesTheEnginesEvaluationOfTheWorkedExample)
{
    const DesignCase designCase = NinePileWorkedExample();
    const CaseReport report = EvaluateCase(designCase, 1.0);
    const nlohmann::json json = nlohmann::json::parse(FormatJson(report));
    const DesignEvaluation e = EvaluateDesign(designCase, 1.0);
    EXPECT_EQ(json["code"], "JGJ 94-2008");
    EXPECT_EQ(json["inputs"]["F"], 4050);
    EXPECT_EQ(json["inputs"]["steel"], "HRB400");
    EXPECT_EQ(json["reactions_kN"].get<std::vector<double>>(), e.reactions);
    const char* const keys[] = { "corner_pile", "column_punching", "shear" };
    ASSERT_EQ(json["checks"].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const nlohmann::json& check = json["checks"][i];
        EXPECT_EQ(check["check"], keys[i]);
        EXPECT_EQ(check["clause"], e.checks[i].clause);
        EXPECT_EQ(check["demand_kN"], e.checks[i].demand);
        EXPECT_EQ(check["capacity_kN"], e.checks[i].capacity);
        EXPECT_EQ(check["utilisation"], e.checks[i].utilisation);
        EXPECT_EQ(check["h0_required"], e.checks[i].h0Required);
        EXPECT_EQ(check["verdict"], "holds");
    }
    // As published: Fl = 3600 kN against 5474 kN (printed to whole kN, hence 0.5 kN).
    EXPECT_NEAR(json["checks"][1]["demand_kN"].get<double>(), 3600, 1e-9);
    EXPECT_NEAR(json["checks"][1]["capacity_kN"].get<double>(), 5474, 0.5);
    EXPECT_EQ(json["governing_check"], "column_punching");
    EXPECT_EQ(json["h0_governing"], e.h0Governing);
    EXPECT_EQ(json["h0_selected"], 1.0);
    EXPECT_EQ(json["h0_chosen"], true);
    EXPECT_EQ(json["h"], e.thickness);
    EXPECT_EQ(json["Mx_kNm"], e.Mx);
    EXPECT_EQ(json["My_kNm"], e.My);
    EXPECT_EQ(json["Asx"], e.steel.Asx);
    EXPECT_EQ(json["Asy"], e.steel.Asy);
    EXPECT_EQ(json["Asx_min"], e.steelMinimum.Asx);
    ExpectBarsOf(json["bars"], CapBarsOf(designCase, e));
}

TEST(FormatSummary, CurrentCodeShowsClausesReactionsAndAFailedCheck)
{
    // 1 mm below the depth column punching requires (0.786 m), it fails.
    const CaseReport report = EvaluateCase(NinePileWorkedExample(), 0.785);
    ASSERT_EQ(report.evaluation.checks[1].verdict, CheckVerdict::Fails);
    const std::string summary = FormatSummary(report);
    for (const std::string& line :
        std::vector<std::string> { "Code: JGJ 94-2008, concrete and bars of GB 50010-2010\n",
            "  N9                                  450.0 kN\n",
            "  column punching, 5.9.7              fails           整体冲切\n",
            "  corner-pile punching, 5.9.8         holds           角桩冲切\n",
            "    Fl                                3600.0 kN\n",
            "  governing                           0.786 m         (column punching)\n",
            "  chosen                              0.785 m         选定h0\n",
            "  h    cap thickness                  0.9 m           承台厚度\n",
            "  along x                             "
                + BarDisplayText(report.bars[0].bars, Wording::English) })
        EXPECT_TRUE(Contains(summary, line)) << line << "\nin\n" << summary;
    EXPECT_FALSE(Contains(summary, "  R  "));

    const nlohmann::json json = nlohmann::json::parse(FormatJson(report));
    EXPECT_EQ(json["checks"][1]["verdict"], "fails");
    EXPECT_GT(json["checks"][1]["utilisation"].get<double>(), 1.0);
}

TEST(FormatSummary, CurrentCodeSaysWhichChecksAreNotRequiredAndWhy)
{
    DesignCase twoPiles;
    twoPiles.edition = CodeEdition::Jgj94_2008;
    twoPiles.capForm = 2;
    const CaseReport report = EvaluateCase(twoPiles, std::nullopt);
    const std::string summary = FormatSummary(report);
    const nlohmann::json json = nlohmann::json::parse(FormatJson(report));
    for (std::size_t i = 0; i < 2; ++i) {
        const CheckResult& check = report.evaluation.checks[i];
        ASSERT_FALSE(check.required);
        ASSERT_FALSE(check.detail.empty());
        EXPECT_TRUE(Contains(summary, "not required    " + std::string(CheckName(check.kind))));
        EXPECT_TRUE(Contains(summary, "    why                               " + check.detail));
        EXPECT_EQ(json["checks"][i]["required"], false);
        EXPECT_EQ(json["checks"][i]["verdict"], "not_required");
        EXPECT_TRUE(json["checks"][i]["demand_kN"].is_null());
        EXPECT_EQ(json["checks"][i]["detail"], check.detail);
    }
    // A deep flexural member at its depth: 5.9.10 gives way to the deep-beam checks, the
    // bending one a moment.
    EXPECT_EQ(json["checks"][2]["required"], false);
    EXPECT_EQ(json["checks"][3]["check"], "deep_beam_bending");
    EXPECT_EQ(json["checks"][3]["required"], true);
    EXPECT_GT(json["checks"][3]["demand_kNm"].get<double>(), 0);
    EXPECT_FALSE(json["checks"][3].contains("demand_kN"));
    EXPECT_EQ(json["checks"][4]["check"], "deep_beam_shear");
    EXPECT_EQ(json["checks"][4]["required"], true);
    EXPECT_TRUE(json["deep_beam"]["member"].get<bool>());
    EXPECT_EQ(json["notes"].get<std::vector<std::string>>(), report.evaluation.notes);
}

TEST(FormatJson, CurrentCodeGivesTheTopBarsOfPilesInTension)
{
    // Four piles 0.4 m at (±0.6, ±0.6) m under a 0.5 m column, F = 800 kN, My = 1200 kN·m:
    // the piles at x < 0 pull 300 kN each (200 − 500), hogging 210 kN·m about y and 105 kN·m
    // about x at the column faces; at h0 = 0.5 m, As = M/(0.9·360000·0.5).
    DesignCase uplift;
    uplift.edition = CodeEdition::Jgj94_2008;
    uplift.pileKind = PileKind::Square;
    uplift.capForm = 4;
    uplift.d = 0.4;
    uplift.spacingRatio = 3;
    uplift.b = uplift.h = 0.5;
    uplift.F = 800;
    uplift.My = 1200;
    const CaseReport report = EvaluateCase(uplift, 0.5);
    const nlohmann::json json = nlohmann::json::parse(FormatJson(report));
    EXPECT_NEAR(json["My_top_kNm"].get<double>(), 210, 1e-9);
    EXPECT_NEAR(json["Mx_top_kNm"].get<double>(), 105, 1e-9);
    EXPECT_NEAR(json["Asx_top"].get<double>(), 1296.296296, 1e-6);
    EXPECT_NEAR(json["Asy_top"].get<double>(), 648.148148, 1e-6);
    ASSERT_EQ(json["bars"].size(), 4u);
    EXPECT_EQ(json["bars"][2]["run"], "top_x");
    EXPECT_EQ(json["bars"][3]["run"], "top_y");
    EXPECT_EQ(json["bars"][2]["bars"], "16C12@130");
    const std::string summary = FormatSummary(report);
    EXPECT_TRUE(Contains(summary, "top bars along x                    16C12@130 (HRB400)"));
    EXPECT_TRUE(Contains(summary, "Asx  top bars along x               1296.3 mm2"));
    // Without a pile in tension the members are 0 and there are no top bars.
    uplift.My = 0;
    const nlohmann::json pressing = nlohmann::json::parse(FormatJson(EvaluateCase(uplift, 0.5)));
    EXPECT_EQ(pressing["Asx_top"], 0);
    EXPECT_EQ(pressing["bars"].size(), 2u);
}

TEST(FormatJson, LegacyCaseGivesTheBarsAndWhyWhenByDetailing)
{
    // The default three-pile cap: three bands. A column 2 m square over four piles 1.75 m
    // apart covers them: no pile has a lever arm, the areas are negative.
    const CaseReport bands = EvaluateCase(DesignCase {}, std::nullopt);
    nlohmann::json json = nlohmann::json::parse(FormatJson(bands));
    EXPECT_EQ(json["code"], "JGJ 94-94");
    ExpectBarsOf(json["bars"], bands.bars);
    EXPECT_EQ(json["bars"][0]["run"], "base_band");
    EXPECT_EQ(json["bars"][2]["run"], "right_waist_band");
    EXPECT_TRUE(json["bars"][0]["reason"].is_null());

    DesignCase wideColumn = SquareFourPiles();
    wideColumn.b = 2;
    wideColumn.h = 2;
    const CaseReport covered = EvaluateCase(wideColumn, std::nullopt);
    ASSERT_LT(covered.evaluation.steel.Asx, 0);
    json = nlohmann::json::parse(FormatJson(covered));
    ExpectBarsOf(json["bars"], covered.bars);
    EXPECT_EQ(json["bars"][0]["basis"], "column_covers_piles");
    EXPECT_EQ(json["bars"][1]["reason"], "柱截面覆盖桩群，按构造配筋");
    // The area stays the engine's, negative, as the results row prints it.
    EXPECT_EQ(json["results"]["Asx"], covered.evaluation.steel.Asx);
    EXPECT_TRUE(ContainsLine(FormatSummary(covered), "    by  柱截面覆盖桩群，按构造配筋\n"));
    // Under an English locale the summary says why in English; the JSON stays as it is.
    const std::string english = FormatSummary(covered, Wording::English);
    EXPECT_TRUE(
        ContainsLine(english, "    by  The column covers the pile group: bars by detailing\n"))
        << english;
    EXPECT_TRUE(Contains(english,
        "\nNotes\n  - The column covers the pile group and the computed bar areas are negative: "
        "provide the bottom bars by detailing.\n"))
        << english;
}

// A legacy column wider than its cap keeps its result (results files may hold such rows),
// with the note its results dialog and sheet give: the default three-pile cap is 2 × 1.161
// = 2.322 m wide around the column along x, and a 5 m column reaches beyond it.
TEST(FormatSummary, LegacyColumnBeyondTheCapKeepsItsResultWithTheNote)
{
    const std::string note = "柱宽b = 5 m，柱截面超出承台：柱中心至x向较近的承台边为1.161 m，"
                             "b大于2.322 m。结果仍按原算法给出，请核查柱截面和承台尺寸。";
    DesignCase wide;
    wide.b = 5;
    const CaseReport report = EvaluateCase(wide, std::nullopt);
    EXPECT_EQ(report.evaluation.h0Governing,
        EvaluateCase(DesignCase {}, std::nullopt).evaluation.h0Governing);
    const std::string summary = FormatSummary(report);
    EXPECT_TRUE(Contains(summary, "\nNotes\n  - " + note + "\n")) << summary;
    const nlohmann::json json = nlohmann::json::parse(FormatJson(report));
    ASSERT_TRUE(json["notes"].is_array());
    EXPECT_EQ(json["notes"][0], note);
    // The English summary gives the note in English, the JSON the same in every language.
    EXPECT_TRUE(Contains(FormatSummary(report, Wording::English),
        "\nNotes\n  - The column width b = 5 m reaches beyond the cap: the nearer cap edge along x "
        "is 1.161 m from the column centre, and b exceeds 2.322 m. The result is still given by "
        "the legacy formulas; check the column and the cap's dimensions.\n"));
    // The same column on the cap: no note, and the JSON's list is empty.
    const CaseReport fits = EvaluateCase(DesignCase {}, std::nullopt);
    EXPECT_FALSE(Contains(FormatSummary(fits), "Notes"));
    EXPECT_EQ(nlohmann::json::parse(FormatJson(fits))["notes"], nlohmann::json::array());
}

TEST(FormatJson, InventsNoBarsWhereNoneFit)
{
    // 5000 kN a pile at h0 = 0.2 m needs over 100000 mm2 each way, beyond 32 mm at 100 mm.
    DesignCase heavy = SquareFourPiles();
    heavy.R = 5000;
    const CaseReport report = EvaluateCase(heavy, 0.2);
    ASSERT_EQ(report.bars[0].bars.status, BarStatus::NothingFits);
    const nlohmann::json json = nlohmann::json::parse(FormatJson(report));
    EXPECT_EQ(json["bars"][0]["status"], "nothing_fits");
    EXPECT_TRUE(json["bars"][0]["bars"].is_null());
    EXPECT_TRUE(json["bars"][0]["count"].is_null());
    EXPECT_EQ(json["bars"][0]["required_mm2"], report.evaluation.steel.Asx);
    EXPECT_TRUE(ContainsLine(FormatSummary(report), "  along x  nothing fits  承台水平钢筋\n"));
}

TEST(JsonString, EscapesWhatWouldEndOrBreakTheString)
{
    EXPECT_EQ(JsonString("桩5 \"a\\b\"\n\t"), "\"桩5 \\\"a\\\\b\\\"\\u000a\\u0009\"");
    EXPECT_EQ(nlohmann::json::parse(JsonString("x\x01\"\\")), "x\x01\"\\");
}

} // namespace

namespace {

TEST(FormatJson, CurrentCodeGivesTheCapsQuantitiesByHand)
{
    // Four square 0.4 m piles 1.2 m apart, 0.4 m from the edges: a 2.0 m square cap, 0.35 m
    // thick at F = 1350 kN, 4.0 × 0.35 = 1.4 m3. Its bars 13C16 each way, each 2.0 − 2 ×
    // 0.075 = 1.85 m long at 7850 × π × 0.016²/4 = 1.5783 kg/m: 2 × 13 × 1.85 × 1.5783 kg.
    DesignCase designCase = SquareFourPiles();
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.d = 0.4;
    designCase.spacingRatio = 3;
    designCase.F = 1350;
    const CaseReport report = EvaluateCase(designCase, std::nullopt);
    const nlohmann::json json = nlohmann::json::parse(FormatJson(report));
    ASSERT_EQ(json["h"], 0.35);
    ASSERT_EQ(json["bars"][0]["bars"], "13C16@160");
    EXPECT_NEAR(json["concrete_m3"].get<double>(), 1.4, 1e-12);
    EXPECT_NEAR(json["steel_kg"].get<double>(),
        2 * 13 * 1.85 * 7850 * std::numbers::pi * 0.016 * 0.016 / 4, 1e-9);
    EXPECT_TRUE(Contains(FormatSummary(report),
        "\nQuantities\n  concrete (plan area × h)            1.400 m3        混凝土\n"));
    // The legacy edition's output is as it always was: no thickness, no quantities.
    const std::string legacy = FormatJson(EvaluateCase(SquareFourPiles(), std::nullopt));
    EXPECT_EQ(legacy.find("concrete_m3"), std::string::npos);
}

} // namespace
