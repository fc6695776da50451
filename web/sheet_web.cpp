// The calculation sheet for the page: the desktop's sheet of a case at a depth, composed by
// the document in the page's language, with its plan drawn as SVG at the sheet's frame; the
// page only lays the sections out as HTML.
#include "document/number_entry.h"
#include "document/sheet_content.h"
#include "plan/drawing_svg.h"
#include "plan/plan_drawing.h"

#include <cmath>
#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {

const char* SectionName(SheetSection section)
{
    switch (section) {
    case SheetSection::Inputs:
        return "inputs";
    case SheetSection::Plan:
        return "plan";
    case SheetSection::Reactions:
        return "reactions";
    case SheetSection::Depths:
        return "depths";
    case SheetSection::Checks:
        return "checks";
    case SheetSection::Piles:
        return "piles";
    case SheetSection::Steel:
        return "steel";
    case SheetSection::Bars:
        return "bars";
    case SheetSection::Notes:
        break;
    }
    return "notes";
}

val Texts(const std::vector<std::string>& texts)
{
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

val CheckOf(const SheetCheckRow& row)
{
    val check = val::object();
    check.set("check", row.check);
    check.set("capacity", row.capacity);
    check.set("demand", row.demand);
    check.set("utilisation", row.utilisation);
    check.set("verdict", row.verdict);
    check.set("exceeded", row.exceeded);
    check.set("method", row.method);
    check.set("detail", row.detail);
    check.set("terms", Texts(row.terms));
    return check;
}

//! The plan at the sheet's frame: its SVG, and its heading with the scale it was drawn at.
void SetPlan(val& object, const SheetBlock& block, const DesignCase& designCase)
{
    const double margins = 2 * kDrawingPageMargin;
    const PlanDrawing drawing = ComposePlanDrawing(designCase.pileKind, designCase,
        { kSheetPlanFrameWidth - margins, block.planHeight - margins, false, false,
            block.planMarks });
    object.set("heading", WithArgs(block.heading, { FormatEntryNumber(drawing.scale) }));
    object.set("svg", PlanDrawingSvg(drawing));
}

val BlockOf(const SheetBlock& block, const DesignCase& designCase)
{
    val object = val::object();
    object.set("section", std::string(SectionName(block.section)));
    object.set("number", block.number);
    object.set("heading", block.heading);
    val lines = val::array();
    for (const SheetLine& line : block.lines) {
        val item = val::object();
        item.set("cells", Texts(line.cells));
        item.set("wrapped", line.wrapped);
        lines.call<void>("push", item);
    }
    object.set("lines", lines);
    object.set("checkHeadings", Texts(block.checkHeadings));
    val checks = val::array();
    for (const SheetCheckRow& row : block.checks)
        checks.call<void>("push", CheckOf(row));
    object.set("checks", checks);
    if (block.section == SheetSection::Plan)
        SetPlan(object, block, designCase);
    return object;
}

//! The sheet of designCase evaluated at h0 [m] (at the governing depth when h0 is not
//! finite: the page has none chosen), dated isoDate, in English or in Chinese.
val SheetOf(const DesignCase& designCase, double h0, const std::string& isoDate, bool english)
{
    const CapResultRecord record = CalculateResultRecord(
        designCase, std::isfinite(h0) ? std::optional<double>(h0) : std::nullopt);
    const SheetContent sheet
        = ComposeSheet(record, isoDate, english ? EnglishCatalogue() : ChineseCatalogue());
    val object = val::object();
    object.set("title", sheet.title);
    object.set("program", sheet.program);
    object.set("date", sheet.date);
    object.set("basis", sheet.basis);
    val blocks = val::array();
    for (const SheetBlock& block : sheet.blocks)
        blocks.call<void>("push", BlockOf(block, designCase));
    object.set("blocks", blocks);
    return object;
}

} // namespace

EMSCRIPTEN_BINDINGS(kelmora_sheet)
{
    emscripten::function("sheet", &SheetOf);
}
