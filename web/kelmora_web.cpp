// The browser edition's one door into the C++ code: the engine, the document's checks and
// results-file text, the plan and the batch, as functions the page's JavaScript calls. Every
// number the page shows or saves comes through here; when a function moves in the C++ tree,
// only this file follows it.
#include "cli/batch.h"
#include "document/input_check.h"
#include "document/kelmora_doc.h"
#include "document/number_entry.h"
#include "document/result_file_content.h"
#include "document/result_row.h"
#include "document/ui_operations.h"
#include "engine/design_case.h"
#include "engine/design_evaluation.h"
#include "engine/evaluation_bars.h"
#include "engine/jgj94_2008/forms.h"
#include "engine/jgj94_2008/materials.h"
#include "engine/jgj94_2008/two_pile.h"
#include "engine/jgj94_94/design.h"
#include "plan/draw_cap_plan.h"
#include "plan/drawing_svg.h"
#include "plan/plan_drawing.h"
#include "plan/screen_plan.h"
#include "plan/svg_canvas.h"
#include "web/gbk_encoding.h"
#include "web/page_names.h"
#include "web/web_document.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using emscripten::val;

namespace {

val Bytes(const std::string& bytes)
{
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(
            bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
}

//! The GBK bytes of UTF-8 text with CR LF line ends, or null for text GBK cannot hold.
val GbkText(const std::string& utf8)
{
    std::string gbk;
    if (!EncodeGbkText(utf8, gbk))
        return val::null();
    return Bytes(gbk);
}

int PileKindCode(const DesignCase& designCase)
{
    return static_cast<int>(designCase.pileKind);
}

void SetPileKindCode(DesignCase& designCase, int code)
{
    designCase.pileKind
        = code == static_cast<int>(PileKind::Round) ? PileKind::Round : PileKind::Square;
}

DesignCase DefaultCase(int pileKind)
{
    DesignCase designCase;
    SetPileKindCode(designCase, pileKind);
    return designCase;
}

val CapForms()
{
    val forms = val::array();
    for (CapForm code : kCapForms) {
        val form = val::object();
        form.set("code", code);
        form.set("caption", val(std::string(CapFormCaption(code))));
        forms.call<void>("push", form);
    }
    return forms;
}

val GradeNames()
{
    val names = val::array();
    for (const ConcreteGrade& grade : kConcreteGrades)
        names.call<void>("push", std::string(grade.name));
    return names;
}

int EditionCode(const DesignCase& designCase)
{
    return designCase.edition == CodeEdition::Jgj94_2008 ? 2008 : 1994;
}

void SetEditionCode(DesignCase& designCase, int code)
{
    designCase.edition = code == 2008 ? CodeEdition::Jgj94_2008 : CodeEdition::Jgj94_1994;
}

val SteelGradeNames()
{
    val names = val::array();
    for (const SteelGrade& grade : kSteelGrades)
        names.call<void>("push", std::string(grade.name));
    return names;
}

template <typename Item, typename Convert>
val ArrayOf(const std::vector<Item>& items, Convert convert)
{
    val array = val::array();
    for (const Item& item : items)
        array.call<void>("push", convert(item));
    return array;
}

val TermOf(const CheckTerm& term)
{
    val object = val::object();
    object.set("symbol", term.symbol);
    object.set("value", term.value);
    object.set("unit", term.unit);
    return object;
}

val CheckOf(const CheckResult& check)
{
    val object = val::object();
    object.set("kind", std::string(PageName(check.kind)));
    object.set("h0Required", check.h0Required);
    object.set("demand", check.demand);
    object.set("capacity", check.capacity);
    object.set("utilisation", check.utilisation);
    object.set("verdict", std::string(PageName(check.verdict)));
    // The verdict as the sheet words it, in both of the page's languages.
    object.set("verdictText", std::string(VerdictText(check)));
    object.set("verdictTextEnglish", std::string(VerdictText(check, Wording::English)));
    object.set("clause", check.clause);
    object.set("terms", ArrayOf(check.terms, TermOf));
    object.set("detail", check.detail);
    object.set("detailEnglish", check.detailInEnglish);
    object.set("required", check.required);
    object.set("unit", check.unit);
    return object;
}

val BarGroupOf(const BarGroup& group)
{
    const BarChoice& bars = group.bars;
    val object = val::object();
    object.set("run", std::string(PageName(group.run)));
    object.set("status", std::string(PageName(bars.status)));
    object.set("basis", std::string(PageName(bars.basis)));
    object.set("required", bars.required);
    object.set("minimum", bars.minimum);
    object.set("count", bars.count);
    object.set("diameter", bars.diameter);
    object.set("spacing", bars.spacing);
    object.set("provided", bars.provided);
    object.set("ratio", bars.ratio);
    object.set("mark", BarText(bars));
    object.set("text", BarDisplayText(bars));
    object.set("textEnglish", BarDisplayText(bars, Wording::English));
    return object;
}

val AreasOf(const SteelAreas& areas)
{
    val object = val::object();
    object.set("Asx", areas.Asx);
    object.set("Asy", areas.Asy);
    return object;
}

val DistributedBarsOf(const DistributedBars& bars)
{
    val object = val::object();
    object.set("status", std::string(PageName(bars.status)));
    object.set("diameter", bars.diameter);
    object.set("spacing", bars.spacing);
    object.set("minimumRatio", bars.minimumRatio);
    object.set("ratio", bars.ratio);
    object.set("mark", DistributedBarText(bars));
    object.set("text", DistributedBarDisplayText(bars));
    object.set("textEnglish", DistributedBarDisplayText(bars, Wording::English));
    return object;
}

//! The two-pile cap as a deep flexural member, or null for any other cap.
val DeepBeamOf(const DeepBeamDesign& deepBeam)
{
    if (!deepBeam.twoPile)
        return val::null();
    val object = val::object();
    object.set("member", deepBeam.member);
    object.set("ln", deepBeam.ln);
    object.set("l0", deepBeam.l0);
    object.set("width", deepBeam.width);
    object.set("spanRatio", deepBeam.spanRatio);
    object.set("longitudinalMinimumRatio", deepBeam.longitudinalMinimumRatio);
    object.set("horizontal", DistributedBarsOf(deepBeam.horizontal));
    object.set("vertical", DistributedBarsOf(deepBeam.vertical));
    return object;
}

//! The engine's evaluation as the page presents it, with the bars to place at its depth.
val EvaluationOf(const DesignCase& designCase, const DesignEvaluation& evaluation)
{
    val object = val::object();
    object.set("edition", evaluation.edition == CodeEdition::Jgj94_2008 ? 2008 : 1994);
    object.set("checks", ArrayOf(evaluation.checks, CheckOf));
    object.set("governing", evaluation.governing);
    object.set("h0Governing", evaluation.h0Governing);
    object.set("h0Evaluated", evaluation.h0Evaluated);
    object.set("steel", AreasOf(evaluation.steel));
    object.set("reactions", ArrayOf(evaluation.reactions, [](double value) { return val(value); }));
    object.set("Mx", evaluation.Mx);
    object.set("My", evaluation.My);
    object.set("steelMinimum", AreasOf(evaluation.steelMinimum));
    object.set("bendingTerms", ArrayOf(evaluation.bendingTerms, TermOf));
    object.set("thickness", evaluation.thickness);
    object.set("MxTop", evaluation.MxTop);
    object.set("MyTop", evaluation.MyTop);
    object.set("steelTop", AreasOf(evaluation.steelTop));
    const auto text = [](const std::string& note) { return val(note); };
    object.set("notes", ArrayOf(evaluation.notes, text));
    object.set("notesEnglish", ArrayOf(evaluation.notesInEnglish, text));
    object.set("bars", ArrayOf(CapBarsOf(designCase, evaluation), BarGroupOf));
    object.set("deepBeam", DeepBeamOf(evaluation.deepBeam));
    return object;
}

//! The last result the document's results dialog showed, {designCase, evaluation} for the
//! sheet, or null before the first.
val LastResult()
{
    const CKelmoraDoc& document = PageDocument();
    if (!document.HasResult())
        return val::null();
    val record = val::object();
    record.set("designCase", document.LastResult().designCase);
    record.set("evaluation",
        EvaluationOf(document.LastResult().designCase, document.LastResult().evaluation));
    return record;
}

//! The engine's evaluation of designCase at h0 [m], or at the governing depth when h0 is
//! null.
val Evaluate(const DesignCase& designCase, val h0)
{
    const DesignEvaluation evaluation = h0.isNull() || h0.isUndefined()
        ? EvaluateDesign(designCase)
        : EvaluateDesign(designCase, h0.as<double>());
    return EvaluationOf(designCase, evaluation);
}

//! The words of the current code's rules for cap form n: {columnPunching, cornerPiles,
//! bending, shear}, or null for a code that is not a cap form.
val FormRuleTexts(int n, bool english)
{
    const FormRules* rules = FindFormRules(n);
    if (rules == nullptr)
        return val::null();
    const Wording wording = english ? Wording::English : Wording::Chinese;
    val texts = val::object();
    texts.set("columnPunching", std::string(DescribeRule(rules->columnPunching, wording)));
    texts.set("cornerPiles", std::string(DescribeRule(rules->cornerPiles, wording)));
    texts.set("bending", std::string(DescribeRule(rules->bending, wording)));
    texts.set("shear", std::string(DescribeShearSections(wording)));
    if (n == 2) {
        texts.set("deepBeamBending",
            std::string(DescribeTwoPileDeepBeam(CheckKind::DeepBeamBending, wording)));
        texts.set("deepBeamShear",
            std::string(DescribeTwoPileDeepBeam(CheckKind::DeepBeamShear, wording)));
    }
    return texts;
}

//! The materials of the case's edition: {ft, fc} [kN/m2], and fy [kN/m2] for JGJ 94-2008;
//! null for a case the calculation refuses.
val MaterialsOf(const DesignCase& designCase)
{
    if (FindInputProblem(designCase))
        return val::null();
    val materials = val::object();
    if (designCase.edition == CodeEdition::Jgj94_2008) {
        const Concrete2010& concrete
            = kConcrete2010[static_cast<std::size_t>(designCase.gradeIndex)];
        materials.set("ft", concrete.ft);
        materials.set("fc", concrete.fc);
        materials.set("fy", kSteelGrades[static_cast<std::size_t>(designCase.steelIndex)].fy);
    } else {
        const DesignArguments arguments = DeriveArguments(designCase);
        materials.set("ft", arguments.ft);
        materials.set("fc", arguments.fc);
    }
    return materials;
}

//! The engine's arguments of a case as the sheet restates them: a, D, c [m], ft, fc [kN/m2];
//! null for a case the calculation refuses.
val ArgumentsOf(const DesignCase& designCase)
{
    if (FindInputProblem(designCase))
        return val::null();
    const DesignArguments arguments = DeriveArguments(designCase);
    val object = val::object();
    object.set("a", arguments.a);
    object.set("D", arguments.D);
    object.set("c", arguments.c);
    object.set("ft", arguments.ft);
    object.set("fc", arguments.fc);
    return object;
}

//! The plan as the calculation sheet prints it: dimensioned at a true scale that fits a
//! frame of width × height [mm], as {svg, title, scale}: the title names the scale 1:scale
//! for the sheet's heading.
val PlanDrawingOf(const DesignCase& designCase, double width, double height)
{
    const PlanDrawing drawing
        = ComposePlanDrawing(designCase.pileKind, designCase, { width, height, false, false });
    val object = val::object();
    object.set("svg", PlanDrawingSvg(drawing));
    object.set("title", PlanDrawingTitle(drawing.scale));
    object.set("scale", drawing.scale);
    return object;
}

//! The screen's plan of designCase as SVG at its own scale, as the desktop shows it at 100 %
//! (its labels clear of the shapes), its legend in English when english is true.
std::string PlanSvg(const DesignCase& designCase, bool english)
{
    SvgCanvas canvas(kPlanCanvasWidth, kPlanCanvasHeight);
    DrawScreenPlan(canvas,
        ComposeScreenPlan(designCase.pileKind, designCase, ScreenView {},
            english ? Wording::English : Wording::Chinese));
    return canvas.Document();
}

//! One saved calculation: its row as text (UTF-8) and as the results file's bytes.
val ResultRow(const DesignCase& designCase, const DesignResult& result)
{
    const std::string text = FormatResultRow(designCase, result);
    val row = val::object();
    row.set("text", val(text));
    row.set("bytes", GbkText(text));
    return row;
}

val ResultFileHeaderBytes()
{
    return GbkText(ResultFileHeader());
}

int ResultFileRows(const std::string& bytes)
{
    return CountResultRows(bytes);
}

const char* ProblemKindName(BatchProblem::Kind kind)
{
    switch (kind) {
    case BatchProblem::Kind::Input:
        return "input";
    case BatchProblem::Kind::Unreadable:
        return "unreadable";
    case BatchProblem::Kind::Refused:
        break;
    }
    return "refused";
}

//! A whole batch on the page's thread: the CSV's bytes in, {output, problems, status} out,
//! the output as the bytes kelmora-calc writes, problems the rows left out (or what stopped
//! the batch) as [{kind: "input" | "unreadable" | "refused", line, message}], the messages in
//! English when english is true, else in Chinese (a refused case's in the document's words).
val RunCsvBatch(const std::string& csv, const std::string& inputName, bool english)
{
    std::istringstream in(csv);
    std::ostringstream out;
    std::ostringstream err;
    std::vector<BatchProblem> problems;
    const Wording wording = english ? Wording::English : Wording::Chinese;
    const int status
        = RunBatch({ in, inputName, out, "results.csv", err, wording, &problems }, nullptr, 1);
    val outcome = val::object();
    outcome.set("output", Bytes(out.str()));
    outcome.set("problems", ArrayOf(problems, [](const BatchProblem& problem) {
        val item = val::object();
        item.set("kind", std::string(ProblemKindName(problem.kind)));
        item.set("line", static_cast<double>(problem.line));
        item.set("message", problem.message);
        return item;
    }));
    outcome.set("status", status);
    return outcome;
}

} // namespace

EMSCRIPTEN_BINDINGS(kelmora)
{
    using namespace emscripten;
    value_object<DesignCase>("DesignCase")
        .field("pileKind", &PileKindCode, &SetPileKindCode)
        .field("capForm", &DesignCase::capForm)
        .field("gradeIndex", &DesignCase::gradeIndex)
        .field("d", &DesignCase::d)
        .field("spacingRatio", &DesignCase::spacingRatio)
        .field("edgeRatio", &DesignCase::edgeRatio)
        .field("b", &DesignCase::b)
        .field("h", &DesignCase::h)
        .field("R", &DesignCase::R)
        .field("edition", &EditionCode, &SetEditionCode)
        .field("F", &DesignCase::F)
        .field("Mx", &DesignCase::Mx)
        .field("My", &DesignCase::My)
        .field("steelIndex", &DesignCase::steelIndex)
        .field("as", &DesignCase::as);
    value_object<DesignResult>("DesignResult")
        .field("Asx", &DesignResult::Asx)
        .field("Asy", &DesignResult::Asy)
        .field("h0Corner", &DesignResult::h0Corner)
        .field("h0Selected", &DesignResult::h0Selected)
        .field("h0Shear", &DesignResult::h0Shear)
        .field("h0Column", &DesignResult::h0Column);

    function(
        "version", +[] { return std::string(KELMORA_VERSION); });
    function("capForms", &CapForms);
    function("gradeNames", &GradeNames);
    function("defaultCase", &DefaultCase);
    function("evaluate", &Evaluate);
    function("lastResult", &LastResult);
    function("steelGradeNames", &SteelGradeNames);
    function("formRules", &FormRuleTexts);
    function("materials", &MaterialsOf);
    function("designArguments", &ArgumentsOf);
    function("formatFixed", &FormatFixedNumber);
    function("planDrawing", &PlanDrawingOf);
    function("formatNumber", &FormatEntryNumber);
    function("planSvg", &PlanSvg);
    function("resultRow", &ResultRow);
    function("resultFileHeaderBytes", &ResultFileHeaderBytes);
    function("resultFileRows", &ResultFileRows);
    function("runBatch", &RunCsvBatch);
}
