// The desktop engine's evaluations, for the browser module to be compared with: each line of
// the input is one design case, and each output line the engine's evaluation of it (at the
// governing depth, or at the depth given) with the bars to place, as JSON whose numbers are
// strings of the shortest decimals that read back to the same double ("nan" for NaN).
// With --plans, each output line is instead the case's plans as the page draws them: the
// screen's plan (with its legend in Chinese and in English) and the dimensioned drawing in a
// frame of WIDTH × HEIGHT mm, all as SVG.
//   evaluation_reference [--plans WIDTH HEIGHT] < cases.txt
// A line: pile form grade d D/d c/d b h R edition F Mx My steel as h0|-
// (pile 888 or 900, edition 1994 or 2008, grade and steel as row numbers).
#include "engine/design_evaluation.h"
#include "engine/evaluation_bars.h"
#include "plan/draw_cap_plan.h"
#include "plan/drawing_svg.h"
#include "plan/plan_drawing.h"
#include "plan/screen_plan.h"
#include "plan/svg_canvas.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

Json Number(double value)
{
    if (std::isnan(value))
        return "nan";
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

Json Terms(const std::vector<CheckTerm>& terms)
{
    Json array = Json::array();
    for (const CheckTerm& term : terms)
        array.push_back(
            { { "symbol", term.symbol }, { "value", Number(term.value) }, { "unit", term.unit } });
    return array;
}

Json Check(const CheckResult& check)
{
    static const char* const kinds[]
        = { "corner", "column", "shear", "deepBeamBending", "deepBeamShear" };
    static const char* const verdicts[] = { "holds", "holdsWithinTolerance", "fails" };
    return { { "kind", kinds[static_cast<int>(check.kind)] },
        { "h0Required", Number(check.h0Required) }, { "demand", Number(check.demand) },
        { "capacity", Number(check.capacity) }, { "utilisation", Number(check.utilisation) },
        { "verdict", verdicts[static_cast<int>(check.verdict)] },
        { "verdictText", VerdictText(check) },
        { "verdictTextEnglish", VerdictText(check, Wording::English) }, { "clause", check.clause },
        { "terms", Terms(check.terms) }, { "detail", check.detail },
        { "detailEnglish", check.detailInEnglish }, { "required", check.required },
        { "unit", check.unit } };
}

Json Distributed(const DistributedBars& bars)
{
    static const char* const statuses[] = { "chosen", "nothingFits", "notComputable" };
    return { { "status", statuses[static_cast<int>(bars.status)] }, { "diameter", bars.diameter },
        { "spacing", bars.spacing }, { "minimumRatio", Number(bars.minimumRatio) },
        { "ratio", Number(bars.ratio) }, { "mark", DistributedBarText(bars) },
        { "text", DistributedBarDisplayText(bars) },
        { "textEnglish", DistributedBarDisplayText(bars, Wording::English) } };
}

Json DeepBeam(const DeepBeamDesign& deepBeam)
{
    if (!deepBeam.twoPile)
        return nullptr;
    return { { "member", deepBeam.member }, { "ln", Number(deepBeam.ln) },
        { "l0", Number(deepBeam.l0) }, { "width", Number(deepBeam.width) },
        { "spanRatio", Number(deepBeam.spanRatio) },
        { "longitudinalMinimumRatio", Number(deepBeam.longitudinalMinimumRatio) },
        { "horizontal", Distributed(deepBeam.horizontal) },
        { "vertical", Distributed(deepBeam.vertical) } };
}

Json Bars(const BarGroup& group)
{
    static const char* const runs[]
        = { "alongX", "alongY", "baseBand", "leftWaistBand", "rightWaistBand", "topX", "topY" };
    static const char* const statuses[] = { "chosen", "nothingFits", "notComputable" };
    static const char* const bases[]
        = { "bending", "minimumRatio", "barLimits", "columnCoversPiles", "twoPileCrossBars" };
    const BarChoice& bars = group.bars;
    return { { "run", runs[static_cast<int>(group.run)] },
        { "status", statuses[static_cast<int>(bars.status)] },
        { "basis", bases[static_cast<int>(bars.basis)] }, { "required", Number(bars.required) },
        { "minimum", Number(bars.minimum) }, { "count", bars.count }, { "diameter", bars.diameter },
        { "spacing", bars.spacing }, { "provided", Number(bars.provided) },
        { "ratio", Number(bars.ratio) }, { "mark", BarText(bars) },
        { "text", BarDisplayText(bars) },
        { "textEnglish", BarDisplayText(bars, Wording::English) } };
}

Json Areas(const SteelAreas& areas)
{
    return { { "Asx", Number(areas.Asx) }, { "Asy", Number(areas.Asy) } };
}

Json Evaluation(const DesignCase& designCase, const DesignEvaluation& evaluation)
{
    Json checks = Json::array();
    for (const CheckResult& check : evaluation.checks)
        checks.push_back(Check(check));
    Json reactions = Json::array();
    for (double reaction : evaluation.reactions)
        reactions.push_back(Number(reaction));
    Json bars = Json::array();
    for (const BarGroup& group : CapBarsOf(designCase, evaluation))
        bars.push_back(Bars(group));
    return { { "edition", evaluation.edition == CodeEdition::Jgj94_2008 ? 2008 : 1994 },
        { "checks", checks }, { "governing", evaluation.governing },
        { "h0Governing", Number(evaluation.h0Governing) },
        { "h0Evaluated", Number(evaluation.h0Evaluated) }, { "steel", Areas(evaluation.steel) },
        { "reactions", reactions }, { "Mx", Number(evaluation.Mx) },
        { "My", Number(evaluation.My) }, { "steelMinimum", Areas(evaluation.steelMinimum) },
        { "bendingTerms", Terms(evaluation.bendingTerms) },
        { "thickness", Number(evaluation.thickness) }, { "MxTop", Number(evaluation.MxTop) },
        { "MyTop", Number(evaluation.MyTop) }, { "steelTop", Areas(evaluation.steelTop) },
        { "notes", evaluation.notes }, { "notesEnglish", evaluation.notesInEnglish },
        { "bars", bars }, { "deepBeam", DeepBeam(evaluation.deepBeam) } };
}

//! The screen's plan in both wordings and the dimensioned drawing (without bars) of the
//! case, as the page shows them.
Json Plans(const DesignCase& designCase, double width, double height)
{
    const auto screen = [&](Wording wording) {
        SvgCanvas canvas(kPlanCanvasWidth, kPlanCanvasHeight);
        DrawScreenPlan(
            canvas, ComposeScreenPlan(designCase.pileKind, designCase, ScreenView {}, wording));
        return canvas.Document();
    };
    const PlanDrawing drawing
        = ComposePlanDrawing(designCase.pileKind, designCase, { width, height, false, false });
    return { { "screen", screen(Wording::Chinese) }, { "screenEnglish", screen(Wording::English) },
        { "drawing", PlanDrawingSvg(drawing) } };
}

} // namespace

int main(int argc, char** argv)
{
    const bool plans = argc == 4 && std::string(argv[1]) == "--plans";
    if (argc != 1 && !plans) {
        std::cerr << "usage: evaluation_reference [--plans WIDTH HEIGHT] < cases.txt\n";
        return 2;
    }
    const double width = plans ? std::stod(argv[2]) : 0;
    const double height = plans ? std::stod(argv[3]) : 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        DesignCase designCase;
        int pile = 0;
        int edition = 0;
        std::string h0;
        words >> pile >> designCase.capForm >> designCase.gradeIndex >> designCase.d
            >> designCase.spacingRatio >> designCase.edgeRatio >> designCase.b >> designCase.h
            >> designCase.R >> edition >> designCase.F >> designCase.Mx >> designCase.My
            >> designCase.steelIndex >> designCase.as >> h0;
        if (!words) {
            std::cerr << "unreadable case: " << line << '\n';
            return 2;
        }
        designCase.pileKind = pile == 900 ? PileKind::Square : PileKind::Round;
        designCase.edition = edition == 2008 ? CodeEdition::Jgj94_2008 : CodeEdition::Jgj94_1994;
        if (plans) {
            std::cout << Plans(designCase, width, height).dump() << '\n';
            continue;
        }
        const DesignEvaluation evaluation
            = h0 == "-" ? EvaluateDesign(designCase) : EvaluateDesign(designCase, std::stod(h0));
        std::cout << Evaluation(designCase, evaluation).dump() << '\n';
    }
    return 0;
}
