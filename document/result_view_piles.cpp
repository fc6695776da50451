// What the JGJ 94-2008 results dialog shows of the building's loads: the weight of the cap
// and the soil on it, each pile check with its combination and verdict, the local
// compression, and the combination each cap check comes of.
#include "document/catalogue.h"
#include "document/number_entry.h"
#include "document/result_view.h"
#include "document/ui_text.h"
#include "engine/jgj94_2008/load_design.h"

#include <cmath>

namespace {

std::string Text(TextKey key)
{
    return InterfaceCatalogue().Text(key);
}

std::string CombinationName(const LoadDesign& loads, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= loads.combinations.size())
        return "—";
    return loads.combinations[static_cast<std::size_t>(index)].name;
}

//! "桩顶最大竖向力（5.2.1，组合 S）：276.9 kN / 330.0 kN，利用率 0.839，满足", or for a check not
//! made "…：未验算：单桩竖向承载力特征值R未给出。".
std::string CheckLine(const LoadDesign& loads, const LoadCheck& check, Wording wording)
{
    const std::string head = WithArgs(Text(TEXT_KEY("CCapResult2008Dlg", "%1（%2，组合 %3）")),
        { LoadCheckName(check.kind, wording), check.clause,
            CombinationName(loads, check.combination) });
    const std::string verdict = LoadVerdictText(check.verdict, wording);
    if (check.verdict == LoadVerdict::NotChecked || check.verdict == LoadVerdict::NotRequired)
        return WithArgs(Text(TEXT_KEY("CCapResult2008Dlg", "%1：%2：%3")),
            { head, verdict, check.detail.In(wording) });
    return WithArgs(Text(TEXT_KEY("CCapResult2008Dlg", "%1：%2 kN / %3 kN，利用率 %4，%5")),
        { head, FormatFixedNumber(check.demand, 1), FormatFixedNumber(check.capacity, 1),
            FormatFixedNumber(check.utilisation, 3), verdict });
}

//! The depth the record was evaluated at where the engineer chose it, else none.
std::optional<double> ChosenDepth(const DesignEvaluation& evaluation)
{
    const double h0 = evaluation.h0Evaluated;
    if (!std::isfinite(h0) || !(h0 > 0) || h0 == evaluation.h0Governing)
        return std::nullopt;
    return h0;
}

} // namespace

void ComposePileLines(const CapResultRecord& record, ResultView& view)
{
    const DesignCase& c = record.designCase;
    if (c.loading == CapLoading {})
        return;
    const Wording wording = WordingOf(InterfaceCatalogue());
    const LoadDesign loads = EvaluateLoadDesign(c, c.loading, ChosenDepth(record.evaluation));
    if (loads.piles.weight)
        view.piles.push_back(
            WithArgs(Text(TEXT_KEY("CCapResult2008Dlg", "承台及其上土重 Gk = %1 kN")),
                { FormatFixedNumber(loads.piles.weight->Gk, 1) }));
    for (const LoadCheck& check : loads.piles.checks)
        view.piles.push_back(CheckLine(loads, check, wording));
    if (loads.localCompression)
        view.piles.push_back(CheckLine(loads, *loads.localCompression, wording));
    // Over several combinations each cap check names the one that governs it.
    if (c.loading.combinations.empty())
        return;
    for (std::size_t i = 0; i < view.checks.size() && i < record.evaluation.checks.size(); ++i) {
        const int combination = record.evaluation.checks[i].combination;
        view.checks[i].detail = WithArgs(Text(TEXT_KEY("CCapResult2008Dlg", "组合 %1：%2")),
            { CombinationName(loads, combination), view.checks[i].detail });
    }
}
