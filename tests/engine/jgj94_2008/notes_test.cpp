// The plausibility notes and the checks' details of a current-code design in both wordings:
// every text the Chinese interface shows has its English, which says the same (the same
// numbers and clauses) in English alone.
#include "engine/cap_layout.h"
#include "engine/jgj94_2008/design.h"
#include "square_piles.h"
#include "test_plans.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

//! Nine piles at a spacing of 1.2 m, the cap reaching c beyond the outer ones [m], at the
//! governing depth or at h0 [m].
DesignEvaluation NinePiles(
    const DesignCase& designCase, double c = 0.4, std::optional<double> h0 = std::nullopt)
{
    const TestPlan plan = GridPlan({ -1.2, 0, 1.2 }, { 1.2, 0, -1.2 }, c);
    return EvaluateJgj2008(designCase, plan.piles, plan.outline, h0);
}

DesignEvaluation TwoPiles(const DesignCase& designCase)
{
    const TestPlan plan = GridPlan({ -0.6, 0.6 }, { 0 }, 0.6);
    return EvaluateJgj2008(designCase, plan.piles, plan.outline);
}

//! The first code point of the Chinese script or of its full-width punctuation in text
//! (UTF-8): CJK radicals and symbols to the unified ideographs (U+2E80 … U+9FFF), the
//! compatibility ideographs and the full-width forms (“（”, “，”, “：”); 0 when none.
char32_t FirstChineseCodePoint(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
        char32_t code = length == 1 ? byte : byte & (0x7f >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        if ((code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff)
            || (code >= 0xff00 && code <= 0xffef))
            return code;
        i += length;
    }
    return 0;
}

//! The numbers and clause numbers in text ("-244.4", "3", "5.9.10"), sorted: a translation
//! says the same when it carries the same ones, in whatever order its sentence needs.
std::vector<std::string> NumbersIn(const std::string& text)
{
    static const std::regex number(R"(-?[0-9]+(\.[0-9]+)*)");
    std::vector<std::string> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it)
        numbers.push_back(it->str());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

//! The Chinese text and its English: the English is there, holds no Chinese, and carries
//! the Chinese text's numbers.
void ExpectTranslated(const std::string& chinese, const std::string& english)
{
    EXPECT_FALSE(english.empty()) << chinese;
    EXPECT_EQ(FirstChineseCodePoint(english), 0u) << english;
    EXPECT_EQ(NumbersIn(english), NumbersIn(chinese)) << chinese << "\n" << english;
}

void ExpectEveryTextTranslated(const DesignEvaluation& e)
{
    ASSERT_EQ(e.notesInEnglish.size(), e.notes.size());
    for (std::size_t i = 0; i < e.notes.size(); ++i)
        ExpectTranslated(e.notes[i], e.notesInEnglish[i]);
    for (const CheckResult& check : e.checks) {
        EXPECT_FALSE(check.detail.empty()) << CheckNameInEnglish(check.kind);
        ExpectTranslated(check.detail, check.detailInEnglish);
    }
}

struct WordingCase {
    const char* name;
    DesignEvaluation (*evaluate)();
    const char* chinese; //!< a note or a detail holds this, in Chinese
    const char* english; //!< and the same one in English this
};

class Jgj2008Wordings : public ::testing::TestWithParam<WordingCase> { };

TEST_P(Jgj2008Wordings, EveryNoteAndDetailReadsInEnglish)
{
    const WordingCase& row = GetParam();
    const DesignEvaluation e = row.evaluate();
    ExpectEveryTextTranslated(e);
    // The case raises the text it is in the table for, and its English says so.
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::size_t i = 0; i < e.notes.size() && i < e.notesInEnglish.size(); ++i)
        texts.emplace_back(e.notes[i], e.notesInEnglish[i]);
    for (const CheckResult& check : e.checks)
        texts.emplace_back(check.detail, check.detailInEnglish);
    const auto raised = std::find_if(texts.begin(), texts.end(),
        [&](const auto& text) { return text.first.find(row.chinese) != std::string::npos; });
    ASSERT_NE(raised, texts.end()) << "no text with " << row.chinese;
    EXPECT_NE(raised->second.find(row.english), std::string::npos) << raised->second;
}

INSTANTIATE_TEST_SUITE_P(Cases, Jgj2008Wordings,
    ::testing::Values(
        // Spacing 1.2 m with piles of 0.5 m: below 3d = 1.5 m; the edge 0.4 m below d.
        WordingCase { "SpacingBelowThreeD",
            [] { return NinePiles(SquarePiles(9, 0.5, 0.5, 4050, 2)); }, "小于3d",
            "is less than 3d" },
        WordingCase { "EdgeBelowThePileSize",
            [] { return NinePiles(SquarePiles(9, 0.5, 0.5, 4050, 2)); }, "小于桩的直径或边长",
            "less than the pile's diameter or side" },
        // c = 0.35 m leaves 0.10 m outside a pile of 0.5 m.
        WordingCase { "PileFaceNearerThan150mm",
            [] { return NinePiles(SquarePiles(9, 0.5, 0.5, 4050, 2), 0.35); }, "小于150 mm",
            "is less than 150 mm" },
        // as = 0.05 m leaves at most 44 mm over a 12 mm bar; 0.07 m at most 64 mm; a pile of
        // 0.8 m is embedded 100 mm, more than 0.1 m leaves (94 mm).
        WordingCase { "CoverBelowTheLeastOnBlinding",
            [] {
                DesignCase designCase = SquarePiles(9, 0.4, 0.5, 4050, 2);
                designCase.as = 0.05;
                return NinePiles(designCase);
            },
            "至多44 mm（as减去直径12 mm钢筋的半径），小于有混凝土垫层时的50 mm（4.2.3-5）",
            "at most 44 mm (as less the radius of a 12 mm bar), less than the 50 mm required over "
            "a "
            "concrete blinding layer (4.2.3-5)" },
        WordingCase { "CoverNeedsBlinding",
            [] {
                DesignCase designCase = SquarePiles(9, 0.4, 0.5, 4050, 2);
                designCase.as = 0.07;
                return NinePiles(designCase);
            },
            "至多64 mm（as减去直径12 mm钢筋的半径），小于无垫层时的70 mm：承台下应设混凝土垫层",
            "less than the 70 mm required without blinding: the cap needs a concrete blinding "
            "layer" },
        WordingCase { "CoverBelowALargePilesEmbedment",
            [] { return NinePiles(SquarePiles(9, 0.8, 0.5, 4050, 2), 1.2); },
            "至多94 mm（as减去直径12 mm钢筋的半径），小于大直径桩（d ≥ 800 mm）嵌入承台内的长度100 "
            "mm（4.2.4-1）",
            "at most 94 mm (as less the radius of a 12 mm bar), less than the 100 mm a "
            "large-diameter pile (d ≥ 800 mm) is embedded in the cap (4.2.4-1)" },
        WordingCase { "TwoPileCapIsADeepBeam",
            [] { return TwoPiles(SquarePiles(2, 0.4, 0.4, 2000, 2)); },
            "按深受弯构件（GB 50010附录G）",
            "those of a deep flexural member (GB 50010 Appendix G)" },
        WordingCase { "TwoPileCapShearIsTheDeepBeams",
            [] { return TwoPiles(SquarePiles(2, 0.4, 0.4, 2000, 2)); }, "斜截面受剪按GB 50010",
            "its shear is checked by GB 50010 G.0.3 and G.0.4" },
        WordingCase { "TwoPileCapNeedsNoColumnPunching",
            [] { return TwoPiles(SquarePiles(2, 0.4, 0.4, 2000, 2)); }, "不需进行受柱冲切",
            "no column punching check is required" },
        // My = 5000 kN·m: 450 − 5000·1.2/8.64 = −244.4 kN on piles 1, 4 and 7.
        WordingCase { "PileInTension",
            [] {
                DesignCase designCase = SquarePiles(9, 0.4, 0.5, 4050, 2);
                designCase.My = 5000;
                return NinePiles(designCase);
            },
            "桩7受拉", "Pile 7 is in tension, net reaction -244.4 kN" },
        WordingCase { "MomentThePilesCannotShare",
            [] {
                DesignCase designCase = SquarePiles(2, 0.4, 0.4, 2000, 2);
                designCase.Mx = 100;
                return TwoPiles(designCase);
            },
            "弯矩无法分配", "cannot be shared out among the piles" },
        WordingCase { "NoDepthUpToTheCeilingCarriesTheLoad",
            [] { return NinePiles(SquarePiles(9, 0.4, 0.5, 1e8, 2)); }, "都不能满足",
            "cannot be met at any effective depth up to 10 m" },
        // A grade outside the table has no ft: no capacity, no depth.
        WordingCase { "NoDepthCanBeFound",
            [] { return NinePiles(SquarePiles(9, 0.4, 0.5, 4050, 99)); }, "求不出",
            "gives no required effective depth" },
        // 400 kN at h0 = 1 m: about 390 mm² where 0.15 % of 3.2 m × 1.1 m is 5280 mm².
        WordingCase { "AsxBelowTheLeastRatio",
            [] { return NinePiles(SquarePiles(9, 0.4, 0.5, 400, 2), 0.4, 1.0); }, "Asx按计算",
            "Asx as calculated" },
        WordingCase { "AsyBelowTheLeastRatio",
            [] { return NinePiles(SquarePiles(9, 0.4, 0.5, 400, 2), 0.4, 1.0); }, "Asy按计算",
            "Asy as calculated" },
        // 100 kN on nine piles needs a cap thinner than 300 mm.
        WordingCase { "LeastThickness", [] { return NinePiles(SquarePiles(9, 0.4, 0.5, 100, 2)); },
            "最小厚度300 mm", "the least thickness, 300 mm" },
        WordingCase { "NoPlanToCalculate",
            [] { return EvaluateJgj2008(SquarePiles(13, 0.4, 0.5, 4050, 2), {}, {}); },
            "承台形式无效", "not valid" },
        WordingCase { "ConeDetailNamesThePilesUnderTheColumn",
            [] { return NinePiles(SquarePiles(9, 0.4, 0.5, 4050, 2)); }, "锥体内：桩5",
            "inside the cone: pile 5" },
        WordingCase { "CornerPileDetail",
            [] { return NinePiles(SquarePiles(9, 0.4, 0.5, 4050, 2)); }, "（角桩）",
            "(corner pile)" },
        WordingCase { "ApexCornerPileDetail",
            [] {
                const TestPlan plan = TrianglePlan(1.5, 0.5);
                return EvaluateJgj2008(SquarePiles(3, 0.4, 0.4, 3000, 2), plan.piles, plan.outline);
            },
            "顶部角桩", "apex corner pile" },
        WordingCase { "ShearSectionDetail",
            [] { return NinePiles(SquarePiles(9, 0.4, 0.5, 4050, 2)); }, "桩排（3根桩）",
            "to the pile row at " },
        // A column of 3 m covers all four piles at ±0.6 m: no corner pile, no section outside.
        WordingCase { "EveryCornerPileUnderTheColumn",
            [] {
                const TestPlan plan = GridPlan({ -0.6, 0.6 }, { 0.6, -0.6 }, 0.4);
                return EvaluateJgj2008(SquarePiles(4, 0.4, 3, 2000, 2), plan.piles, plan.outline);
            },
            "角桩都在柱下", "inside the punching cone under the column" },
        WordingCase { "NoSectionOutsideTheColumn",
            [] {
                const TestPlan plan = GridPlan({ -0.6, 0.6 }, { 0.6, -0.6 }, 0.4);
                return EvaluateJgj2008(SquarePiles(4, 0.4, 3, 2000, 2), plan.piles, plan.outline);
            },
            "没有需要验算的斜截面", "no inclined section to check" }),
    [](const ::testing::TestParamInfo<WordingCase>& info) { return std::string(info.param.name); });

TEST(Jgj2008Notes, TheCoverNoteSpeaksOnlyWhereEvenTheThinnestBarFallsShort)
{
    // The bound is a_s less 6 mm: at 0.056 m exactly 50 mm, the least on blinding but not the
    // 70 mm without; at 0.076 m enough either way. A 0.8 m pile needs 100 mm: 0.106 m gives it.
    const auto coverNotes = [](double d, double as) {
        DesignCase designCase = SquarePiles(9, d, 0.5, 4050, 2);
        designCase.as = as;
        std::vector<std::string> found;
        for (const std::string& note : NinePiles(designCase, 1.5 * d).notes)
            if (note.find("4.2.3-5") != std::string::npos)
                found.push_back(note);
        return found;
    };
    const std::vector<std::string> onBlinding = coverNotes(0.4, 0.056);
    ASSERT_EQ(onBlinding.size(), 1u);
    EXPECT_NE(onBlinding[0].find("至多50 mm"), std::string::npos) << onBlinding[0];
    EXPECT_NE(onBlinding[0].find("无垫层时的70 mm"), std::string::npos) << onBlinding[0];
    EXPECT_TRUE(coverNotes(0.4, 0.076).empty());
    EXPECT_TRUE(coverNotes(0.4, 0.1).empty()) << "the default a_s";
    EXPECT_EQ(coverNotes(0.8, 0.1).size(), 1u);
    EXPECT_TRUE(coverNotes(0.8, 0.106).empty());
    // A pile just below 800 mm is a medium one: its 50 mm is the cover on blinding.
    EXPECT_TRUE(coverNotes(0.79, 0.1).empty());
}

TEST(Jgj2008Notes, APileFaceOnTheCapEdgeIsAtNoDistanceNotANegativeOne)
{
    // At c/d = 0.5 the edge piles' outer faces lie on the cap edge: 0 m from it, which the
    // exact layout (√3/2 …) computes a rounding either side of zero. The note says 0.000 m on
    // every form, in both wordings.
    for (CapForm form : kCapForms) {
        DesignCase designCase;
        designCase.edition = CodeEdition::Jgj94_2008;
        designCase.capForm = form;
        designCase.edgeRatio = 0.5;
        SCOPED_TRACE(form);
        const DesignEvaluation evaluation = EvaluateJgj2008(designCase);
        int found = 0;
        for (const auto* notes : { &evaluation.notes, &evaluation.notesInEnglish })
            for (const std::string& note : *notes)
                if (note.find("150 mm") != std::string::npos) {
                    ++found;
                    EXPECT_NE(note.find("0.000 m"), std::string::npos) << note;
                    EXPECT_EQ(note.find("-0.000"), std::string::npos) << note;
                }
        EXPECT_EQ(found, 2);
    }
}

TEST(Jgj2008Wordings, EveryFormsOwnLayoutReadsInEnglish)
{
    // The default case on each form's own layout, and the same with a moment that puts
    // piles in tension: every check names its governing part in both wordings.
    for (CapForm form : kCapForms) {
        DesignCase designCase;
        designCase.edition = CodeEdition::Jgj94_2008;
        designCase.capForm = form;
        SCOPED_TRACE(form);
        ExpectEveryTextTranslated(EvaluateJgj2008(designCase));
        designCase.My = 8000;
        ExpectEveryTextTranslated(EvaluateJgj2008(designCase));
    }
}

} // namespace
