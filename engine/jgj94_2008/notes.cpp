#include "engine/jgj94_2008/notes.h"

#include "engine/bar_selection.h"
#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_2008/text.h"
#include "engine/jgj94_2008/two_pile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

//! The pile edge nearest the cap edge may not come closer than this (4.2.1) [m].
constexpr double kLeastEdgeCover = 0.15;
//! True when value falls short of limit by more than rounding: the current code's layouts are
//! exact to the double (√3/2, 1/√3 …), so a spacing of exactly 3d or an edge distance of
//! exactly d, as typed, meets its limit, and a millimetre less does not.
bool FallsShort(double value, double limit)
{
    return value < limit - 1e-9 * std::fabs(limit) - 1e-12;
}

using Notes = std::vector<WordedText>;

//! The least cover of the bottom bars (4.2.3-5) [m]: over a concrete blinding layer, and
//! cast on the ground without one.
constexpr double kLeastCoverOnBlinding = 0.05;
constexpr double kLeastCoverWithoutBlinding = 0.07;
//! The least embedment of a large-diameter pile's head in the cap (4.2.4-1) [m], which the
//! cover must not fall below (4.2.3-5); large means d ≥ 800 mm (3.3.1). A medium pile's
//! 50 mm is the least cover on blinding already.
constexpr double kLargePileEmbedment = 0.1;
constexpr double kLargePileDiameter = 0.8;

void AddLayoutNotes(Notes& notes, const DesignCase& designCase, const Jgj2008Inputs& in)
{
    const double d = designCase.d;
    const double spacing = SmallestPileSpacing(in.piles);
    if (FallsShort(spacing, 3 * d))
        notes.push_back({ "最小桩距" + Fixed(spacing, 3) + " m小于3d = " + Fixed(3 * d, 3)
                + " m（3.3.3，非挤土灌注桩的最小中心距；挤土桩要求更大）。",
            "The smallest pile spacing, " + Fixed(spacing, 3)
                + " m, is less than 3d = " + Fixed(3 * d, 3)
                + " m (3.3.3, the least centre spacing of non-displacement bored piles; "
                  "displacement piles need more)." });
    double edge = std::numeric_limits<double>::infinity();
    for (const CapPoint& pile : in.piles)
        edge = std::min(edge, DistanceToOutline(pile, in.outline));
    if (FallsShort(edge, d))
        notes.push_back({ "边桩中心至承台边的距离" + Fixed(edge, 3) + " m小于桩的直径或边长"
                + Fixed(d, 3) + " m（4.2.1）。",
            "The distance from an edge pile's centre to the cap edge, " + Fixed(edge, 3)
                + " m, is less than the pile's diameter or side, " + Fixed(d, 3) + " m (4.2.1)." });
    // A pile face on the cap edge (c = d/2, the least the input checks accept) is at 0 m,
    // which the exact layout computes a rounding either side of zero: not "-0.000 m".
    const double faceToEdge = std::fabs(edge - 0.5 * d) < 1e-9 ? 0.0 : edge - 0.5 * d;
    if (FallsShort(faceToEdge, kLeastEdgeCover))
        notes.push_back(
            { "桩的外边缘至承台边的距离" + Fixed(faceToEdge, 3) + " m小于150 mm（4.2.1）。",
                "The distance from a pile's outer face to the cap edge, " + Fixed(faceToEdge, 3)
                    + " m, is less than 150 mm (4.2.1)." });
}

//! Whether the two-pile cap is a deep flexural member at the evaluated depth, and so which
//! checks it takes (5.9.7).
void AddTwoPileNote(Notes& notes, const DesignEvaluation& e)
{
    if (e.deepBeam.twoPile && std::isfinite(e.deepBeam.spanRatio))
        notes.push_back(TwoPileMemberNote(e.deepBeam));
}

//! The cover a_s leaves the bottom bars: a_s less half the bar, at most a_s less half the
//! 12 mm bar, the thinnest 4.2.3 allows. The notes speak only where even that falls short,
//! so a thicker bar never makes them wrong.
void AddCoverNotes(Notes& notes, const DesignCase& designCase)
{
    const double thinnest = kBarDiameters.front() / 1000.0; // [m]
    const double cover = designCase.as - thinnest / 2;
    const std::string as = Fixed(designCase.as, 3);
    const std::string most = Fixed(cover * 1000, 0);
    const std::string zhStart = "as = " + as + " m时底部钢筋的保护层厚度至多" + most
        + " mm（as减去直径12 mm钢筋的半径），";
    const std::string enStart = "With as = " + as + " m the cover of the bottom bars is at most "
        + most + " mm (as less the radius of a 12 mm bar), ";
    if (designCase.d >= kLargePileDiameter && FallsShort(cover, kLargePileEmbedment))
        notes.push_back({ zhStart
                + "小于大直径桩（d ≥ 800 mm）嵌入承台内的长度100 mm（4.2.4-1）；"
                  "保护层厚度尚不应小于桩头嵌入承台内的长度（4.2.3-5）。",
            enStart
                + "less than the 100 mm a large-diameter pile (d ≥ 800 mm) is embedded in the "
                  "cap (4.2.4-1); the cover must not be less than the pile heads' embedment "
                  "(4.2.3-5)." });
    else if (FallsShort(cover, kLeastCoverOnBlinding))
        notes.push_back({ zhStart + "小于有混凝土垫层时的50 mm（4.2.3-5）。",
            enStart + "less than the 50 mm required over a concrete blinding layer (4.2.3-5)." });
    else if (FallsShort(cover, kLeastCoverWithoutBlinding))
        notes.push_back({ zhStart + "小于无垫层时的70 mm：承台下应设混凝土垫层（4.2.3-5）。",
            enStart
                + "less than the 70 mm required without blinding: the cap needs a concrete "
                  "blinding layer (4.2.3-5)." });
}

void AddReactionNotes(Notes& notes, const DesignEvaluation& e)
{
    if (std::any_of(
            e.reactions.begin(), e.reactions.end(), [](double n) { return std::isnan(n); })) {
        notes.push_back(
            { "弯矩无法分配到各桩：桩都在一条轴线上时，不能承受绕该轴线的弯矩（5.1.1）。",
                "The moment cannot be shared out among the piles: piles all on one axis "
                "cannot carry a moment about that axis (5.1.1)." });
        return;
    }
    for (std::size_t i = 0; i < e.reactions.size(); ++i) {
        if (e.reactions[i] < 0) {
            const std::string pile = std::to_string(i + 1);
            const std::string reaction = Fixed(e.reactions[i], 1);
            notes.push_back(
                { "桩" + pile + "受拉，净反力" + reaction + " kN；承台验算未计拉力桩的抗拔。",
                    "Pile " + pile + " is in tension, net reaction " + reaction
                        + " kN; the cap checks do not cover the uplift capacity of piles in "
                          "tension." });
        }
    }
}

void AddCheckNotes(Notes& notes, const DesignEvaluation& e, std::span<const RequiredDepth> required)
{
    for (std::size_t i = 0; i < e.checks.size() && i < required.size(); ++i) {
        const std::string name = CheckName(e.checks[i].kind);
        const std::string check = std::string("The ") + CheckNameInEnglish(e.checks[i].kind)
            + " check (" + e.checks[i].clause + ")";
        if (required[i].outcome == DepthOutcome::NotMet)
            notes.push_back({ name + "验算（" + e.checks[i].clause + "）在"
                    + Fixed(kDepthSearchCeiling, 0) + " m以内的任何有效高度都不能满足。",
                check + " cannot be met at any effective depth up to "
                    + Fixed(kDepthSearchCeiling, 0) + " m." });
        else if (required[i].outcome == DepthOutcome::Undefined)
            notes.push_back(
                { name + "验算（" + e.checks[i].clause + "）求不出所需的有效高度，请检查输入数据。",
                    check + " gives no required effective depth; please check the inputs." });
    }
}

//! The note on one bar group whose calculated area [mm2] falls below the least one [mm2] of
//! the least ratio [%] of clause.
WordedText BelowMinimumNote(const char* group, double area, double minimum,
    const std::string& ratio, const std::string& clause)
{
    return { std::string(group) + "按计算为" + Fixed(area, 1) + " mm²，小于最小配筋率" + ratio
            + "%的" + Fixed(minimum, 1) + " mm²（" + clause + "），应按后者配置。",
        std::string(group) + " as calculated, " + Fixed(area, 1) + " mm², is less than the "
            + Fixed(minimum, 1) + " mm² of the least reinforcement ratio of " + ratio + "% ("
            + clause + "); provide the latter." };
}

//! The least ratio of Asx [%] and the clause that sets it: 4.2.3's 0.15 %, or for a deep
//! flexural member the larger ratio of GB 50010 (G.0.12 for a deep beam, else 8.5.1).
std::pair<std::string, std::string> AsxMinimum(const DesignEvaluation& e)
{
    const double cap = kJgj2008MinimumRatio;
    if (!e.deepBeam.member || !(e.deepBeam.longitudinalMinimumRatio > cap))
        return { "0.15", "4.2.3" };
    const bool deepBeam = e.deepBeam.spanRatio < 2;
    return { Fixed(e.deepBeam.longitudinalMinimumRatio * 100, 3),
        deepBeam ? "GB 50010 G.0.12" : "GB 50010 8.5.1、G.0.13" };
}

void AddBarNotes(Notes& notes, const DesignCase& designCase, const DesignEvaluation& e)
{
    if (e.steel.Asx < e.steelMinimum.Asx) {
        const auto [ratio, clause] = AsxMinimum(e);
        notes.push_back(BelowMinimumNote("Asx", e.steel.Asx, e.steelMinimum.Asx, ratio, clause));
    }
    // The two-pile cap's y bars take no moment: they are its cross bars, not a shortfall.
    if (e.steel.Asy < e.steelMinimum.Asy && designCase.capForm != 2)
        notes.push_back(BelowMinimumNote("Asy", e.steel.Asy, e.steelMinimum.Asy, "0.15", "4.2.3"));
    const bool leastTaken = e.leastThicknessGoverns && e.h0Evaluated == e.h0Governing;
    if (leastTaken || e.h0Evaluated + designCase.as < kMinimumCapThickness)
        notes.push_back({ "承台厚度取最小厚度300 mm（4.2.1）。",
            "The cap thickness is taken as the least thickness, 300 mm (4.2.1)." });
}

} // namespace

std::vector<WordedText> PlausibilityNotes(const DesignCase& designCase, const Jgj2008Inputs& in,
    const DesignEvaluation& e, std::span<const RequiredDepth> required)
{
    Notes notes;
    AddLayoutNotes(notes, designCase, in);
    AddCoverNotes(notes, designCase);
    AddTwoPileNote(notes, e);
    AddReactionNotes(notes, e);
    AddCheckNotes(notes, e, required);
    AddBarNotes(notes, designCase, e);
    return notes;
}
