#include "engine/jgj94_2008/pile_checks.h"

#include "engine/jgj94_2008/reactions.h"
#include "engine/portable_math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

//! 5.2.1: the mean force may reach R, the largest 1.2 R; with seismic action 1.25 R and 1.5 R.
constexpr double kMaxFactor = 1.2;
constexpr double kSeismicMeanFactor = 1.25;
constexpr double kSeismicMaxFactor = 1.5;

WordedText NoStandardCombination()
{
    return { "无标准组合：桩基承载力未验算（确定桩数和布桩应采用传至承台底面的荷载效应标准组合，3."
             "1.7）。",
        "No standard combination: the piles are not checked (3.1.7 sizes and lays out the "
        "piles under the standard combination at the cap bottom)." };
}

WordedText MissingDepth()
{
    return { "承台底埋深未给出，无法计算承台及其上土重Gk。",
        "The depth of the cap bottom is not given, so the weight of the cap and the soil on "
        "it, Gk, cannot be worked out." };
}

WordedText MissingThickness()
{
    return { "承台厚度未定（无基本组合，或承台高度无解），水平力对承台底的弯矩无法计算。",
        "The cap's thickness is not known (no basic combination, or no depth carries the "
        "cap), so the horizontal force's moment at the cap bottom cannot be worked out." };
}

WordedText MissingR()
{
    return { "单桩竖向承载力特征值R未给出。",
        "The characteristic vertical capacity of one pile, R, is not given." };
}

WordedText MissingUplift()
{
    return { "有桩受拉，但单桩抗拔承载力未给出。",
        "A pile is in tension, but the uplift capacity of one pile is not given." };
}

WordedText MissingHorizontal()
{
    return { "有水平力，但单桩水平承载力特征值未给出。",
        "There is a horizontal force, but the horizontal capacity of one pile is not given." };
}

WordedText PileNamed(int pile, const char* chinese, const char* english)
{
    const std::string number = std::to_string(pile + 1);
    return { "桩" + number + chinese, std::string("pile ") + number + english };
}

double Resultant(const LoadCombination& combination)
{
    // Correctly rounded, so that the browser gives the same bits.
    return PortableHypot(combination.Hx, combination.Hy);
}

bool HasHorizontalForce(const LoadCombination& combination)
{
    return combination.Hx != 0 || combination.Hy != 0;
}

//! 5.2.1-1 or -3: the mean force against R or 1.25 R.
LoadCheck MeanCheck(const LoadCombination& combination, const StandardReactions& r, double Gk,
    std::size_t n, double R)
{
    const bool seismic = IsSeismic(combination.type);
    const double factor = seismic ? kSeismicMeanFactor : 1.0;
    LoadCheck check = MakeLoadCheck(seismic ? LoadCheckKind::NEkMean : LoadCheckKind::NkMean,
        r.combination, r.Nmean, factor * R);
    check.clause = "5.2.1";
    check.terms
        = { { "Fk", combination.F, "kN" }, { "Gk", Gk, "kN" }, { "n", static_cast<double>(n), "" },
              { seismic ? "NEk" : "Nk", r.Nmean, "kN" }, { "R", R, "kN" } };
    if (seismic)
        check.terms.push_back({ "1.25R", check.capacity, "kN" });
    return check;
}

//! 5.2.1-2 or -4: the largest force against 1.2 R or 1.5 R.
LoadCheck MaxCheck(const LoadCombination& combination, const StandardReactions& r, double R)
{
    const bool seismic = IsSeismic(combination.type);
    const double factor = seismic ? kSeismicMaxFactor : kMaxFactor;
    const double Nmax = r.maxPile < 0 ? kNaN : r.N[r.maxPile];
    LoadCheck check = MakeLoadCheck(
        seismic ? LoadCheckKind::NEkMax : LoadCheckKind::NkMax, r.combination, Nmax, factor * R);
    check.clause = "5.2.1";
    check.terms = { { "Mxk", r.Mx, "kN·m" }, { "Myk", r.My, "kN·m" },
        { seismic ? "NEk,max" : "Nk,max", Nmax, "kN" },
        { seismic ? "1.5R" : "1.2R", check.capacity, "kN" } };
    if (r.maxPile >= 0)
        check.detail = PileNamed(r.maxPile, "的竖向力最大", " takes the largest force");
    return check;
}

//! 5.4.5: the largest pull on a pile against the uplift capacity; none without a pull. A pull
//! without a capacity fails: the pile may come out of the ground.
std::optional<LoadCheck> UpliftCheck(const StandardReactions& r, std::optional<double> uplift)
{
    const double Nmin = r.minPile < 0 ? kNaN : r.N[r.minPile];
    if (!(Nmin < 0))
        return std::nullopt;
    LoadCheck check
        = MakeLoadCheck(LoadCheckKind::Uplift, r.combination, -Nmin, uplift.value_or(kNaN));
    check.clause = "5.4.5";
    check.terms = { { "Nk,min", Nmin, "kN" } };
    if (uplift)
        check.terms.push_back({ "Tk", *uplift, "kN" });
    check.detail
        = uplift ? PileNamed(r.minPile, "受拉最大", " takes the largest pull") : MissingUplift();
    return check;
}

//! 5.7.1: the horizontal force shared out evenly (5.1.1-3) against Rh; the two directions'
//! forces as their resultant, which no pile's capacity is split between.
std::optional<LoadCheck> HorizontalCheck(
    const LoadCombination& combination, int index, std::size_t n, std::optional<double> Rh)
{
    if (!Rh && !HasHorizontalForce(combination))
        return std::nullopt;
    if (!Rh)
        return NotCheckedLoad(LoadCheckKind::Horizontal, index, MissingHorizontal());
    const double Hk = Resultant(combination);
    const double Hik = Hk / static_cast<double>(n);
    LoadCheck check = MakeLoadCheck(LoadCheckKind::Horizontal, index, Hik, *Rh);
    check.clause = "5.7.1";
    check.terms
        = { { "Hxk", combination.Hx, "kN" }, { "Hyk", combination.Hy, "kN" }, { "Hk", Hk, "kN" },
              { "n", static_cast<double>(n), "" }, { "Hik", Hik, "kN" }, { "Rh", *Rh, "kN" } };
    return check;
}

void AddNotChecked(std::vector<LoadCheck>& checks, const LoadCombination& combination, int index,
    const WordedText& why, bool uplift)
{
    const bool seismic = IsSeismic(combination.type);
    checks.push_back(
        NotCheckedLoad(seismic ? LoadCheckKind::NEkMean : LoadCheckKind::NkMean, index, why));
    checks.push_back(
        NotCheckedLoad(seismic ? LoadCheckKind::NEkMax : LoadCheckKind::NkMax, index, why));
    if (uplift)
        checks.push_back(NotCheckedLoad(LoadCheckKind::Uplift, index, why));
}

//! One standard combination's checks into result.
void CheckCombination(PileChecks& result, const LoadCombination& combination, int index,
    const CapLoading& loading, const PileCheckInputs& inputs)
{
    const std::size_t n = inputs.piles.size();
    std::optional<WordedText> unknown;
    if (!result.weight)
        unknown = MissingDepth();
    else if (HasHorizontalForce(combination) && !std::isfinite(inputs.h))
        unknown = MissingThickness();
    if (unknown) {
        // Without the forces it is not known whether a pile pulls, so uplift is unchecked too.
        AddNotChecked(result.checks, combination, index, *unknown, true);
    } else {
        const double Gk = result.weight->Gk;
        result.reactions.push_back(
            StandardReactionsOf(combination, index, Gk, inputs.h, inputs.piles));
        const StandardReactions& r = result.reactions.back();
        if (const std::optional<double> R = loading.piles.R) {
            result.checks.push_back(MeanCheck(combination, r, Gk, n, *R));
            result.checks.push_back(MaxCheck(combination, r, *R));
        } else {
            AddNotChecked(result.checks, combination, index, MissingR(), false);
        }
        if (std::optional<LoadCheck> uplift = UpliftCheck(r, loading.piles.uplift))
            result.checks.push_back(std::move(*uplift));
    }
    if (std::optional<LoadCheck> horizontal
        = HorizontalCheck(combination, index, n, loading.piles.horizontal))
        result.checks.push_back(std::move(*horizontal));
}

//! The rank of a check in GoverningLoadCheck: what a reader must see first.
int Severity(const LoadCheck& check)
{
    switch (check.verdict) {
    case LoadVerdict::NotChecked:
        return 3;
    case LoadVerdict::Fails:
        return 2;
    case LoadVerdict::Holds:
        return 1;
    case LoadVerdict::NotRequired:
        break;
    }
    return 0;
}

} // namespace

std::optional<CapAndSoilWeight> CapAndSoilWeightOf(double A, const Foundation& foundation)
{
    if (!foundation.depth)
        return std::nullopt;
    const double d = *foundation.depth;
    const double water = foundation.waterDepth.value_or(d);
    const double dAbove = std::clamp(water, 0.0, d);
    const double dBelow = d - dAbove;
    const double gamma = foundation.unitWeight;
    const double gammaBelow = gamma - kWaterUnitWeight;
    // Without water below the ground the product stands as 5.1.1's A·d·γ is usually written.
    const double Gk = dBelow == 0 ? A * d * gamma : A * (gamma * dAbove + gammaBelow * dBelow);
    return CapAndSoilWeight { A, d, gamma, dAbove, dBelow, gammaBelow, Gk };
}

std::vector<CheckTerm> CapAndSoilWeightTerms(const CapAndSoilWeight& weight)
{
    std::vector<CheckTerm> terms { { "A", weight.A, "m2" }, { "d", weight.d, "m" },
        { "γ", weight.gamma, "kN/m3" } };
    if (weight.dBelow > 0) {
        terms.push_back({ "dw", weight.dAbove, "m" });
        terms.push_back({ "γ'", weight.gammaBelow, "kN/m3" });
    }
    terms.push_back({ "Gk", weight.Gk, "kN" });
    return terms;
}

StandardReactions StandardReactionsOf(const LoadCombination& combination, int index, double Gk,
    double h, std::span<const CapPoint> piles)
{
    const CapBottomMoments moments = MomentsAtCapBottom(combination, h);
    StandardReactions r { index, moments.Mx, moments.My, Resultant(combination) };
    const double total = combination.F + Gk;
    r.N = PileReactions(total, moments.Mx, moments.My, piles);
    r.Nmean = piles.empty() ? kNaN : total / static_cast<double>(piles.size());
    for (std::size_t i = 0; i < r.N.size(); ++i) {
        if (std::isnan(r.N[i])) {
            // A moment the piles cannot share: no pile's force is known.
            r.maxPile = r.minPile = -1;
            break;
        }
        const int pile = static_cast<int>(i);
        if (r.maxPile < 0 || r.N[i] > r.N[r.maxPile])
            r.maxPile = pile;
        if (r.minPile < 0 || r.N[i] < r.N[r.minPile])
            r.minPile = pile;
    }
    return r;
}

PileChecks CheckPiles(std::span<const LoadCombination> combinations, const CapLoading& loading,
    const PileCheckInputs& inputs)
{
    PileChecks result;
    result.weight = CapAndSoilWeightOf(inputs.A, loading.foundation);
    const std::vector<int> standard = StandardCombinations(combinations);
    if (standard.empty()) {
        result.checks.push_back(NotCheckedLoad(LoadCheckKind::NkMean, -1, NoStandardCombination()));
        result.checks.push_back(NotCheckedLoad(LoadCheckKind::NkMax, -1, NoStandardCombination()));
        return result;
    }
    for (int index : standard)
        CheckCombination(result, combinations[index], index, loading, inputs);
    return result;
}

const LoadCheck* GoverningLoadCheck(std::span<const LoadCheck> checks, LoadCheckKind kind)
{
    const LoadCheck* governing = nullptr;
    const auto worseThan = [](const LoadCheck& a, const LoadCheck& b) {
        if (Severity(a) != Severity(b))
            return Severity(a) > Severity(b);
        // NaN (a capacity missing) before any number.
        if (std::isnan(a.utilisation) != std::isnan(b.utilisation))
            return std::isnan(a.utilisation);
        return a.utilisation > b.utilisation;
    };
    for (const LoadCheck& check : checks) {
        if (check.kind == kind && (governing == nullptr || worseThan(check, *governing)))
            governing = &check;
    }
    return governing;
}
