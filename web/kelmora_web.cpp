// The browser edition's one door into the C++ code: the engine, the document's checks and
// results-file text, the plan and the batch, as functions the page's JavaScript calls. Every
// number the page shows or saves comes through here; when a function moves in the C++ tree,
// only this file follows it.
#include "cli/batch.h"
#include "document/input_check.h"
#include "document/kelmora_doc.h"
#include "document/number_entry.h"
#include "document/result_row.h"
#include "document/ui_operations.h"
#include "engine/cap_steel.h"
#include "engine/design.h"
#include "engine/design_case.h"
#include "engine/design_evaluation.h"
#include "plan/draw_cap_plan.h"
#include "plan/svg_canvas.h"
#include "web/cap_form_sketch.h"
#include "web/gbk_encoding.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <optional>
#include <sstream>
#include <string>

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

val Message(const std::optional<std::string>& problem)
{
    return val(problem.value_or(""));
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

val Messages()
{
    val messages = val::object();
    messages.set("numberNeeded", val(std::string(kNumberNeededMessage)));
    messages.set("noResultFile", val(std::string(kNoResultFileMessage)));
    return messages;
}

//! The calculation command's checks and the calculation: {message} when the inputs or the
//! result cannot be used, else {message: "", result} for the results dialog, the result
//! being the engine's evaluation of the case at the governing depth.
val Calculate(const DesignCase& designCase)
{
    val outcome = val::object();
    if (const std::optional<std::string> problem = FindInputProblem(designCase)) {
        outcome.set("message", Message(problem));
        return outcome;
    }
    const DesignEvaluation evaluation = EvaluateDesign(designCase);
    outcome.set("message", Message(FindResultProblem(evaluation)));
    outcome.set("result", LegacyResult(evaluation));
    return outcome;
}

//! The bars of designCase at the depth h0 [m] the engineer selected.
SteelAreas CapSteelAt(const DesignCase& designCase, double h0)
{
    return EvaluateDesign(designCase, h0).steel;
}

std::string SelectedDepthProblem(const DesignCase& designCase, double h0)
{
    return FindSelectedDepthProblem(designCase, h0).value_or("");
}

val ParseNumber(const std::string& text)
{
    const std::optional<double> number = ParseEntryNumber(text);
    return number ? val(*number) : val::null();
}

std::string PlanSvg(const DesignCase& designCase)
{
    SvgCanvas canvas(kPlanCanvasWidth, kPlanCanvasHeight);
    DrawCapPlan(canvas, designCase.pileKind, designCase);
    return canvas.Document();
}

std::string SketchSvg(int pileKind, int capForm)
{
    return CapFormSketchSvg(DefaultCase(pileKind).pileKind, capForm);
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

//! A whole batch on the page's thread: the CSV's bytes in, {output, messages, status} out,
//! the output as the bytes kelmora-calc writes.
val RunCsvBatch(const std::string& csv, const std::string& inputName)
{
    std::istringstream in(csv);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunBatch({ in, inputName, out, "results.csv", err }, nullptr, 1);
    val outcome = val::object();
    outcome.set("output", Bytes(out.str()));
    outcome.set("messages", val(err.str()));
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
        .field("R", &DesignCase::R);
    value_object<DesignResult>("DesignResult")
        .field("Asx", &DesignResult::Asx)
        .field("Asy", &DesignResult::Asy)
        .field("h0Corner", &DesignResult::h0Corner)
        .field("h0Selected", &DesignResult::h0Selected)
        .field("h0Shear", &DesignResult::h0Shear)
        .field("h0Column", &DesignResult::h0Column);
    value_object<SteelAreas>("SteelAreas")
        .field("Asx", &SteelAreas::Asx)
        .field("Asy", &SteelAreas::Asy);

    function(
        "version", +[] { return std::string(KELMORA_VERSION); });
    function("capForms", &CapForms);
    function("gradeNames", &GradeNames);
    function("messages", &Messages);
    function("defaultCase", &DefaultCase);
    function("calculate", &Calculate);
    function("capSteel", &CapSteelAt);
    function("selectedDepthProblem", &SelectedDepthProblem);
    function("parseNumber", &ParseNumber);
    function("formatNumber", &FormatEntryNumber);
    function("planSvg", &PlanSvg);
    function("capFormSketchSvg", &SketchSvg);
    function("resultRow", &ResultRow);
    function("resultFileHeaderBytes", &ResultFileHeaderBytes);
    function("encodeGbk", &GbkText);
    function("runBatch", &RunCsvBatch);
}
