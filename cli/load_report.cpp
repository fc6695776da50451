#include "cli/load_report.h"

#include "cli/report_text.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace {

const LoadCombination* CombinationAt(const LoadDesign& loads, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= loads.combinations.size())
        return nullptr;
    return &loads.combinations[static_cast<std::size_t>(index)];
}

std::string Given(const std::optional<double>& value, std::string_view unit)
{
    return value ? WithUnit(*value, unit) : std::string("not given");
}

std::string JsonGiven(const std::optional<double>& value)
{
    return value ? JsonNumber(*value) : std::string("null");
}

std::string ColumnGradeName(const CapLoading& loading)
{
    const int grade = loading.columnGradeIndex;
    if (grade < 0 || grade >= kConcreteGradeCount)
        return {};
    return kConcreteGrades[static_cast<std::size_t>(grade)].name;
}

//! "F 3200 kN, Mx 0 kN*m, My 490 kN*m, Hx 0 kN, Hy 0 kN".
std::string LoadsText(const LoadCombination& c)
{
    return "F " + WithUnit(c.F, "kN") + ", Mx " + WithUnit(c.Mx, "kN*m") + ", My "
        + WithUnit(c.My, "kN*m") + ", Hx " + WithUnit(c.Hx, "kN") + ", Hy " + WithUnit(c.Hy, "kN");
}

//! A term rounded for reading: lengths, areas and ratios to three decimals, forces and
//! moments to one, strengths to whole kN/m2.
std::string TermText(const CheckTerm& term)
{
    if (term.unit == "kN" || term.unit == "kN·m" || term.unit == "kN/m3")
        return FixedWithUnit(term.value, 1, term.unit);
    // n, the number of piles, and the strengths are whole numbers.
    if (term.unit == "kN/m2" || term.symbol == "n")
        return FixedWithUnit(term.value, 0, term.unit);
    return FixedWithUnit(term.value, 3, term.unit);
}

//! The summary's label column holds this many characters before the value.
constexpr std::size_t kLabelWidth = 34;

void AppendLoadCheck(
    std::string& out, const LoadDesign& loads, const LoadCheck& check, Wording wording)
{
    const std::string name = LoadCheckName(check.kind, Wording::English);
    // A clause too long for the label column has a line of its own.
    const bool fits = name.size() + 2 + check.clause.size() <= kLabelWidth;
    SummaryLine(out, fits ? name + ", " + check.clause : name,
        LoadVerdictText(check.verdict, Wording::English), LoadCheckName(check.kind));
    if (!fits)
        SummaryLine(out, "  clause", check.clause);
    const std::string combination = CombinationName(loads, check.combination);
    if (!combination.empty())
        SummaryLine(out, "  combination", combination);
    const std::string& detail = check.detail.In(wording);
    if (check.verdict == LoadVerdict::NotChecked || check.verdict == LoadVerdict::NotRequired) {
        SummaryLine(out, "  why", detail);
        return;
    }
    SummaryLine(out, "  demand", FixedWithUnit(check.demand, 1, "kN"));
    SummaryLine(out, "  capacity", FixedWithUnit(check.capacity, 1, "kN"));
    SummaryLine(out, "  utilisation", FixedWithUnit(check.utilisation, 3, ""));
    for (const CheckTerm& term : check.terms)
        SummaryLine(out, "  " + term.symbol, TermText(term));
    if (!detail.empty())
        SummaryLine(out, "  at", detail);
}

void AppendStandardReactions(
    std::string& out, const LoadDesign& loads, const StandardReactions& reactions)
{
    const LoadCombination* combination = CombinationAt(loads, reactions.combination);
    if (combination == nullptr)
        return;
    out += "\nCombination " + combination->name + " ("
        + CombinationTypeName(combination->type, Wording::English) + ")\n";
    SummaryLine(out, "Mxk  at the cap bottom", FixedWithUnit(reactions.Mx, 1, "kN*m"));
    SummaryLine(out, "Myk  at the cap bottom", FixedWithUnit(reactions.My, 1, "kN*m"));
    SummaryLine(out, "(Fk + Gk)/n", FixedWithUnit(reactions.Nmean, 1, "kN"));
    for (std::size_t i = 0; i < reactions.N.size(); ++i)
        SummaryLine(out, "N" + std::to_string(i + 1) + "k", FixedWithUnit(reactions.N[i], 1, "kN"));
}

const char* Verdict(LoadVerdict verdict)
{
    return LoadVerdictKey(verdict);
}

void AppendJsonTermList(std::string& out, const std::vector<CheckTerm>& terms)
{
    out += "[";
    for (std::size_t i = 0; i < terms.size(); ++i) {
        out.append(i == 0 ? "" : ", ").append("{ \"symbol\": ").append(JsonString(terms[i].symbol));
        out.append(", \"value\": ").append(JsonNumber(terms[i].value));
        out.append(", \"unit\": ").append(JsonString(terms[i].unit)).append(" }");
    }
    out += "]";
}

void AppendJsonLoadCheck(
    std::string& out, std::string_view indent, const LoadDesign& loads, const LoadCheck& check)
{
    const std::string inner = std::string(indent) + "  ";
    out.append(indent).append("{\n");
    JsonMember(out, inner, "check", JsonString(LoadCheckKey(check.kind)));
    JsonMember(out, inner, "clause", JsonString(check.clause));
    JsonMember(out, inner, "combination", JsonCombination(loads, check.combination));
    JsonMember(out, inner, "demand_kN", JsonNumber(check.demand));
    JsonMember(out, inner, "capacity_kN", JsonNumber(check.capacity));
    JsonMember(out, inner, "utilisation", JsonNumber(check.utilisation));
    JsonMember(out, inner, "verdict", JsonString(Verdict(check.verdict)));
    JsonMember(out, inner, "detail", JsonString(check.detail.chinese));
    std::string terms;
    AppendJsonTermList(terms, check.terms);
    JsonMember(out, inner, "terms", terms, true);
    out.append(indent).append("}");
}

std::string JsonNumberList(const std::vector<double>& values)
{
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out.append(i == 0 ? "" : ", ").append(JsonNumber(values[i]));
    return out + "]";
}

//! The moments at the cap bottom and the pile forces of the combination at index: a standard
//! one's with Gk, a basic one's net of it; none where they could not be worked out.
struct CombinationForces {
    double Mx = 0;
    double My = 0;
    const std::vector<double>* N = nullptr;
    double gammaRE = 1;
    bool basic = false;
};

std::optional<CombinationForces> ForcesOf(const LoadDesign& loads, int index)
{
    for (const StandardReactions& r : loads.piles.reactions) {
        if (r.combination == index)
            return CombinationForces { r.Mx, r.My, &r.N };
    }
    for (const CombinationDesign& d : loads.cap.combinations) {
        if (d.combination == index)
            return CombinationForces { d.moments.Mx, d.moments.My, &d.reactions, d.gammaRE, true };
    }
    return std::nullopt;
}

void AppendJsonCombination(
    std::string& out, std::string_view indent, const LoadDesign& loads, int index)
{
    const LoadCombination& c = loads.combinations[static_cast<std::size_t>(index)];
    const std::optional<CombinationForces> forces = ForcesOf(loads, index);
    const std::string inner = std::string(indent) + "  ";
    out.append(indent).append("{\n");
    JsonMember(out, inner, "name", JsonString(c.name));
    JsonMember(out, inner, "type", JsonString(CombinationTypeKey(c.type)));
    JsonMember(out, inner, "F", JsonNumber(c.F));
    JsonMember(out, inner, "Mx", JsonNumber(c.Mx));
    JsonMember(out, inner, "My", JsonNumber(c.My));
    JsonMember(out, inner, "Hx", JsonNumber(c.Hx));
    JsonMember(out, inner, "Hy", JsonNumber(c.Hy));
    JsonMember(out, inner, "Mx_bottom_kNm", forces ? JsonNumber(forces->Mx) : "null");
    JsonMember(out, inner, "My_bottom_kNm", forces ? JsonNumber(forces->My) : "null");
    // A standard combination's forces carry Gk; a basic one's are net of it (5.9).
    JsonMember(out, inner, "reactions_kN", forces ? JsonNumberList(*forces->N) : "null", true);
    out.append(indent).append("}");
}

} // namespace

std::string CombinationName(const LoadDesign& loads, int combination)
{
    const LoadCombination* found = CombinationAt(loads, combination);
    return found != nullptr ? found->name : std::string();
}

std::string JsonCombination(const LoadDesign& loads, int combination)
{
    const LoadCombination* found = CombinationAt(loads, combination);
    return found != nullptr ? JsonString(found->name) : std::string("null");
}

void AppendLoadInputs(std::string& out, const DesignCase& c)
{
    const CapLoading& l = c.loading;
    if (l.combinations.empty()) {
        SummaryLine(out, "Hx   horizontal force along x", WithUnit(l.Hx, "kN"), "水平力Hx");
        SummaryLine(out, "Hy   horizontal force along y", WithUnit(l.Hy, "kN"), "水平力Hy");
    }
    SummaryLine(out, "d    cap bottom below ground", Given(l.foundation.depth, "m"), "承台底埋深");
    SummaryLine(out, "γ    unit weight, cap and soil", WithUnit(l.foundation.unitWeight, "kN/m3"),
        "平均重度");
    SummaryLine(out, "dw   groundwater below ground",
        l.foundation.waterDepth ? WithUnit(*l.foundation.waterDepth, "m") : "none", "地下水位");
    SummaryLine(out, "Ra   capacity of one pile", Given(l.piles.R, "kN"), "单桩竖向承载力特征值");
    SummaryLine(out, "Tk   uplift capacity", Given(l.piles.uplift, "kN"), "单桩抗拔承载力特征值");
    SummaryLine(
        out, "Rh   horizontal capacity", Given(l.piles.horizontal, "kN"), "单桩水平承载力特征值");
    const std::string grade = ColumnGradeName(l);
    SummaryLine(out, "column concrete grade", grade.empty() ? "not given" : grade, "柱混凝土等级");
    for (const LoadCombination& combination : l.combinations)
        SummaryLine(out,
            "combination " + combination.name + " (" + CombinationTypeKey(combination.type) + ")",
            LoadsText(combination));
}

void AppendPileChecks(std::string& out, const LoadDesign& loads, Wording wording)
{
    out += "\nPile bearing (5.1.1, 5.2.1, 5.4.5, 5.7.1)\n";
    if (const std::optional<CapAndSoilWeight>& weight = loads.piles.weight) {
        for (const CheckTerm& term : CapAndSoilWeightTerms(*weight))
            SummaryLine(out, term.symbol, TermText(term));
    } else {
        SummaryLine(out, "Gk", "not known", "cap bottom depth not given");
    }
    for (const StandardReactions& reactions : loads.piles.reactions)
        AppendStandardReactions(out, loads, reactions);
    out += "\nPile checks\n";
    for (const LoadCheck& check : loads.piles.checks)
        AppendLoadCheck(out, loads, check, wording);
    if (loads.localCompression) {
        out += "\nLocal compression\n";
        AppendLoadCheck(out, loads, *loads.localCompression, wording);
    }
}

void AppendJsonLoadInputs(std::string& out, std::string_view indent, const DesignCase& c)
{
    const CapLoading& l = c.loading;
    JsonMember(out, indent, "Hx", JsonNumber(l.Hx));
    JsonMember(out, indent, "Hy", JsonNumber(l.Hy));
    JsonMember(out, indent, "depth", JsonGiven(l.foundation.depth));
    JsonMember(out, indent, "gamma", JsonNumber(l.foundation.unitWeight));
    JsonMember(out, indent, "water", JsonGiven(l.foundation.waterDepth));
    JsonMember(out, indent, "Ra", JsonGiven(l.piles.R));
    JsonMember(out, indent, "uplift", JsonGiven(l.piles.uplift));
    JsonMember(out, indent, "horizontal", JsonGiven(l.piles.horizontal));
    const std::string grade = ColumnGradeName(l);
    JsonMember(out, indent, "column_grade", grade.empty() ? "null" : JsonString(grade));
}

void AppendJsonLoads(std::string& out, std::string_view indent, const LoadDesign& loads)
{
    const std::optional<CapAndSoilWeight>& weight = loads.piles.weight;
    JsonMember(out, indent, "Gk_kN", weight ? JsonNumber(weight->Gk) : "null");
    const std::string inner = std::string(indent) + "  ";
    out.append(indent).append("\"combinations\": [\n");
    for (std::size_t i = 0; i < loads.combinations.size(); ++i) {
        AppendJsonCombination(out, inner, loads, static_cast<int>(i));
        out.append(i + 1 < loads.combinations.size() ? ",\n" : "\n");
    }
    out.append(indent).append("],\n");
    out.append(indent).append("\"pile_checks\": [\n");
    const std::vector<LoadCheck>& checks = loads.piles.checks;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        AppendJsonLoadCheck(out, inner, loads, checks[i]);
        out.append(i + 1 < checks.size() ? ",\n" : "\n");
    }
    out.append(indent).append("],\n");
    out.append(indent).append("\"local_compression\": ");
    if (loads.localCompression) {
        std::string check;
        AppendJsonLoadCheck(check, indent, loads, *loads.localCompression);
        out.append(check.substr(indent.size())).append(",\n");
    } else {
        out.append("null,\n");
    }
}
