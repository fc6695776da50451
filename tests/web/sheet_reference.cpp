// The desktop's calculation sheet of each case as rows of texts, for the page's sheet to be
// compared with: each line of the input is one design case (evaluation_reference's format),
// each output line its sheet as JSON: the title, the program, the basis, and each section's
// heading with its rows (the cells of a row, a wrapped text as a row of one) or its checks
// (the table's headings, each check's five cells and the texts under it). The plan's heading
// names the scale of the drawing at the sheet's frame, as the page draws it.
//   sheet_reference [--english] < cases.txt
#include "document/catalogue.h"
#include "document/number_entry.h"
#include "document/sheet_content.h"
#include "plan/plan_drawing.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

std::string Heading(const SheetBlock& block, const DesignCase& designCase)
{
    if (block.section != SheetSection::Plan)
        return block.number + block.heading;
    const double margins = 2 * kDrawingPageMargin;
    const PlanDrawing drawing = ComposePlanDrawing(designCase.pileKind, designCase,
        { kSheetPlanFrameWidth - margins, block.planHeight - margins, false, false,
            block.planMarks });
    return block.number + WithArgs(block.heading, { FormatEntryNumber(drawing.scale) });
}

Json Checks(const SheetBlock& block)
{
    Json checks = Json::array();
    for (const SheetCheckRow& row : block.checks) {
        Json under = Json::array();
        for (const std::string* text : { &row.method, &row.detail })
            if (!text->empty())
                under.push_back(*text);
        for (const std::string& term : row.terms)
            under.push_back(term);
        checks.push_back(
            { { "cells", { row.check, row.capacity, row.demand, row.utilisation, row.verdict } },
                { "exceeded", row.exceeded }, { "under", under } });
    }
    return checks;
}

Json Sheet(const CapResultRecord& record, const Catalogue& words)
{
    const SheetContent sheet = ComposeSheet(record, "", words);
    Json blocks = Json::array();
    for (const SheetBlock& block : sheet.blocks) {
        Json rows = Json::array();
        for (const SheetLine& line : block.lines) {
            if (!line.wrapped) {
                rows.push_back(line.cells);
                continue;
            }
            for (const std::string& text : line.cells)
                rows.push_back(Json::array({ text }));
        }
        blocks.push_back({ { "section", static_cast<int>(block.section) },
            { "heading", block.heading.empty() ? "" : Heading(block, record.designCase) },
            { "rows", rows }, { "checkHeadings", block.checkHeadings },
            { "checks", Checks(block) } });
    }
    return { { "title", sheet.title }, { "program", sheet.program }, { "blocks", blocks },
        { "basis", sheet.basis } };
}

} // namespace

int main(int argc, char** argv)
{
    const bool english = argc == 2 && std::string(argv[1]) == "--english";
    if (argc != 1 && !english) {
        std::cerr << "usage: sheet_reference [--english] < cases.txt\n";
        return 2;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        DesignCase designCase;
        int pile = 0;
        int edition = 0;
        std::string h0;
        fields >> pile >> designCase.capForm >> designCase.gradeIndex >> designCase.d
            >> designCase.spacingRatio >> designCase.edgeRatio >> designCase.b >> designCase.h
            >> designCase.R >> edition >> designCase.F >> designCase.Mx >> designCase.My
            >> designCase.steelIndex >> designCase.as >> h0;
        if (!fields) {
            std::cerr << "unreadable case: " << line << '\n';
            return 2;
        }
        designCase.pileKind = pile == 900 ? PileKind::Square : PileKind::Round;
        designCase.edition = edition == 2008 ? CodeEdition::Jgj94_2008 : CodeEdition::Jgj94_1994;
        const CapResultRecord record = CalculateResultRecord(
            designCase, h0 == "-" ? std::nullopt : std::optional<double>(std::stod(h0)));
        std::cout << Sheet(record, english ? EnglishCatalogue() : ChineseCatalogue()).dump()
                  << '\n';
    }
    return 0;
}
