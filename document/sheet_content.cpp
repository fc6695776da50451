#include "document/sheet_content.h"

#include "document/app_title.h"
#include "document/sheet_parts.h"
#include "document/utf8_text.h"

namespace {

//! The numbers of the sections in the sheet's words: 一、二、… in Chinese, 1. 2. … in English.
void NumberSections(const Catalogue& words, SheetContent& sheet)
{
    const std::string numerals = words.Text(TEXT_KEY("CalculationSheet", "一二三四五六七八九"));
    std::vector<std::string> each;
    for (std::size_t at = 0; at < numerals.size();) {
        const std::size_t length
            = std::max<std::size_t>(1, Utf8CharacterLength(numerals.substr(at)));
        each.push_back(numerals.substr(at, length));
        at += length;
    }
    std::size_t section = 0;
    for (SheetBlock& block : sheet.blocks) {
        if (block.heading.empty() || each.empty())
            continue;
        block.number = Phrase(
            words, TEXT_KEY("CalculationSheet", "%1、"), { each[section++ % each.size()] });
    }
}

} // namespace

const SheetBlock* SheetContent::Find(SheetSection section) const
{
    for (const SheetBlock& block : blocks) {
        if (block.section == section)
            return &block;
    }
    return nullptr;
}

SheetContent ComposeSheet(
    const CapResultRecord& record, std::string_view isoDate, const Catalogue& words)
{
    SheetContent sheet;
    sheet.title = words.Text(TEXT_KEY("CalculationSheet", "桩承台计算书"));
    sheet.program = Phrase(words, TEXT_KEY("CalculationSheet", "程序：%1"),
        { words.Text({ "Kelmora", kAppTitle }) + " " KELMORA_VERSION });
    sheet.date = Phrase(words, TEXT_KEY("CalculationSheet", "日期：%1"), { std::string(isoDate) });
    if (record.evaluation.edition == CodeEdition::Jgj94_2008)
        ComposeJgj94_2008Sheet(record, words, sheet);
    else
        ComposeJgj94_94Sheet(record, words, sheet);
    NumberSections(words, sheet);
    return sheet;
}

CapResultRecord CalculateResultRecord(const DesignCase& designCase, std::optional<double> h0)
{
    return { designCase, EvaluateDesign(designCase, h0) };
}

std::vector<std::vector<std::string>> TitleBlockRows(
    const SheetContent& sheet, const Catalogue& words)
{
    const SheetTitleBlock& block = sheet.titleBlock;
    const auto cell
        = [&words](TextKey key, const std::string& value) { return Phrase(words, key, { value }); };
    return {
        { cell(TEXT_KEY("CalculationSheet", "工程名称：%1"), block.project),
            cell(TEXT_KEY("CalculationSheet", "子项/编号：%1"), block.part),
            cell(TEXT_KEY("CalculationSheet", "承台：%1"), block.cap),
            cell(TEXT_KEY("CalculationSheet", "数量：%1"), block.count) },
        { sheet.program, sheet.date, cell(TEXT_KEY("CalculationSheet", "设计：%1"), block.designer),
            cell(TEXT_KEY("CalculationSheet", "校对：%1"), block.checker),
            cell(TEXT_KEY("CalculationSheet", "审核：%1"), block.approver) },
    };
}

std::string SheetPageNumber(int page, int pages, const Catalogue& words)
{
    return Phrase(words, TEXT_KEY("CalculationSheet", "第 %1 页 共 %2 页"),
        { std::to_string(page), std::to_string(pages) });
}
