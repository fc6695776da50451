#include "document/result_notes.h"

#include "document/number_entry.h"
#include "document/ui_text.h"
#include "engine/cap_layout.h"
#include "engine/cap_limits.h"
#include "engine/number_format.h"

#include <cmath>

namespace {

// Piles closer than 2.5 diameters overlap their soil zones; the legacy formulas assume more.
constexpr double kSmallestPlausibleSpacingRatio = 2.5;
// An effective depth above 10 m belongs to no pile cap: the inputs are most likely wrong.
constexpr double kLargestPlausibleDepth = 10; // [m]

std::string GoverningLine(const DesignEvaluation& evaluation, const Catalogue& words)
{
    if (evaluation.leastThicknessGoverns)
        return WithArgs(words.Text(TEXT_KEY(
                            "ResultNotes", "无验算控制：承台取最小厚度300 mm（4.2.1），h0 = %1 m")),
            { FormatEntryNumber(evaluation.h0Governing) });
    if (evaluation.governing < 0
        || evaluation.governing >= static_cast<int>(evaluation.checks.size()))
        return {};
    const CheckResult& check = evaluation.checks[static_cast<std::size_t>(evaluation.governing)];
    return WithArgs(words.Text(TEXT_KEY("ResultNotes", "控制验算：%1，所需h0 = %2 m")),
        { words.Text({ "InputCheck", CheckName(check.kind) }),
            FormatEntryNumber(check.h0Required) });
}

std::vector<std::string> ShortDepthWarnings(
    const DesignEvaluation& evaluation, const Catalogue& words)
{
    // One line for all the checks the depth falls short of, so that it reads at a glance.
    std::string shortOf;
    for (const CheckResult& check : evaluation.checks) {
        if (!(evaluation.h0Evaluated < check.h0Required))
            continue;
        if (!shortOf.empty())
            shortOf += words.Text(TEXT_KEY("ResultNotes", "、"));
        shortOf += WithArgs(words.Text(TEXT_KEY("ResultNotes", "%1所需的 %2 m")),
            { words.Text({ "InputCheck", CheckName(check.kind) }),
                FormatEntryNumber(check.h0Required) });
    }
    if (shortOf.empty())
        return {};
    return { WithArgs(words.Text(TEXT_KEY("ResultNotes", "选定h0 = %1 m，小于%2：不满足。")),
        { FormatEntryNumber(evaluation.h0Evaluated), shortOf }) };
}

bool IsImplausibleDepth(double h0)
{
    return std::isfinite(h0) && h0 > kLargestPlausibleDepth;
}

//! The legacy formulas take any column; one that reaches beyond the cap keeps its result (the
//! results file may already hold it), with a note for each side that reaches out.
void AddColumnBeyondCapNotes(
    const DesignCase& designCase, const Catalogue& words, std::vector<std::string>& notes)
{
    const ColumnRoom room = ColumnRoomOf(ComputeCapLayout(designCase));
    if (ColumnSideExceeds(designCase.b, room.alongX))
        notes.push_back(WithArgs(words.Text(TEXT_KEY("ResultNotes",
                                     "柱宽b = %1 m，柱截面超出承台：柱中心至x向较近的承台边为%2 "
                                     "m，b大于%3 m。结果仍按原算法给出，请核查柱截面和承台尺寸。")),
            { FormatEntryNumber(designCase.b), FormatNumber(room.alongX, FixedStyle(3)),
                FormatNumber(2 * room.alongX, FixedStyle(3)) }));
    if (ColumnSideExceeds(designCase.h, room.alongY))
        notes.push_back(WithArgs(words.Text(TEXT_KEY("ResultNotes",
                                     "柱高h = %1 m，柱截面超出承台：柱中心至y向较近的承台边为%2 "
                                     "m，h大于%3 m。结果仍按原算法给出，请核查柱截面和承台尺寸。")),
            { FormatEntryNumber(designCase.h), FormatNumber(room.alongY, FixedStyle(3)),
                FormatNumber(2 * room.alongY, FixedStyle(3)) }));
}

std::vector<std::string> PlausibilityNotes(
    const DesignCase& designCase, const DesignEvaluation& evaluation, const Catalogue& words)
{
    std::vector<std::string> notes;
    AddColumnBeyondCapNotes(designCase, words, notes);
    if (designCase.spacingRatio < kSmallestPlausibleSpacingRatio)
        notes.push_back(WithArgs(
            words.Text(TEXT_KEY("ResultNotes", "桩距D = %1d，小于2.5d：桩距偏小，请核查。")),
            { FormatEntryNumber(designCase.spacingRatio) }));
    double deepest = evaluation.h0Evaluated;
    for (const CheckResult& check : evaluation.checks)
        if (std::isfinite(check.h0Required) && check.h0Required > deepest)
            deepest = check.h0Required;
    if (IsImplausibleDepth(deepest))
        notes.push_back(WithArgs(words.Text(TEXT_KEY("ResultNotes",
                                     "有效高度h0达 %1 m，超过10 m，不合常理：请核查输入数据。")),
            { FormatEntryNumber(deepest) }));
    if (evaluation.steel.Asx < 0 || evaluation.steel.Asy < 0)
        notes.push_back(words.Text(TEXT_KEY(
            "ResultNotes", "柱截面覆盖了桩群，算得的钢筋面积为负值：承台底部钢筋按构造配置。")));
    return notes;
}

} // namespace

ResultNotes DescribeResult(const DesignCase& designCase, const DesignEvaluation& evaluation)
{
    return DescribeResult(designCase, evaluation, InterfaceCatalogue());
}

ResultNotes DescribeResult(
    const DesignCase& designCase, const DesignEvaluation& evaluation, const Catalogue& words)
{
    return { GoverningLine(evaluation, words), ShortDepthWarnings(evaluation, words),
        PlausibilityNotes(designCase, evaluation, words) };
}
