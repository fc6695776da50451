#include "cli/design_report.h"

#include "cli/case_fields.h"
#include "cli/current_code_report.h"
#include "cli/number_text.h"
#include "cli/report_text.h"
#include "document/app_title.h"
#include "engine/checks.h"
#include "engine/jgj94_2008/materials.h"

#include <cmath>
#include <variant>

namespace {

std::string Fixed(double value, int decimals)
{
    return FixedWithUnit(value, decimals, "");
}

//! The candidate's combination by name; "" where its check has none.
std::string CombinationName(const CapCandidate& candidate, const DesignReport& report)
{
    if (candidate.combination < 0)
        return "";
    const std::vector<LoadCombination> combinations
        = CombinationsOf(candidate.designCase, report.options.loading);
    const auto index = static_cast<std::size_t>(candidate.combination);
    return index < combinations.size() ? combinations[index].name : "";
}

std::string CommandLineText(const std::vector<std::string>& arguments)
{
    std::string text = "kelmora-calc";
    for (const std::string& argument : arguments) {
        const bool plain = argument.find_first_of(" \t'\"\\$`;&|<>()*?") == std::string::npos
            && !argument.empty();
        text += ' ';
        text += plain ? argument : "'" + argument + "'";
    }
    return text;
}

const char* Choice(const DesignReport& report)
{
    return report.selection.costed
        ? "the least cost"
        : "the fewest piles, then the least concrete, then the least steel";
}

void AppendDesignInputs(std::string& out, const DesignReport& report)
{
    const DesignCase& c = report.designCase;
    const SelectionInputs& inputs = report.options.inputs;
    out += "Design\n";
    SummaryLine(out, "pile kind", PileKindName(c.pileKind),
        c.pileKind == PileKind::Round ? "圆桩" : "方桩");
    SummaryLine(out, "concrete grade", c.Grade().name, "混凝土");
    SummaryLine(out, "b × h column", WithUnit(c.b, "m") + " × " + WithUnit(c.h, "m"), "柱截面");
    if (inputs.proportioning == CapProportioning::Smallest)
        SummaryLine(out, "proportions",
            std::string("smallest: 3.3.3 for ")
                + PileInstallationName(inputs.spacing.installation, Wording::English) + " in "
                + PileSoilName(inputs.spacing.soil, Wording::English) + ", 4.2.1");
    else
        SummaryLine(out, "proportions",
            "D/d " + ShortestText(c.spacingRatio) + ", c/d " + ShortestText(c.edgeRatio));
    for (std::size_t i = 0; i < inputs.piles.size(); ++i) {
        const PileOption& pile = inputs.piles[i];
        std::string text = "d " + WithUnit(pile.d, "m") + ", R " + WithUnit(pile.R, "kN");
        if (pile.uplift)
            text += ", uplift " + WithUnit(*pile.uplift, "kN");
        if (pile.cost)
            text += ", cost " + ShortestText(*pile.cost);
        SummaryLine(out, "pile " + std::to_string(i + 1), text);
    }
    SummaryLine(out, "candidates", std::to_string(report.selection.candidates.size()));
    SummaryLine(out, "chosen by", Choice(report));
}

void AppendChosen(std::string& out, const DesignReport& report)
{
    const CapCandidate* chosen = report.selection.Chosen();
    if (chosen == nullptr) {
        out += "\nNo candidate holds: every layout of every pile fails a check (see below)\n";
        return;
    }
    const CapQuantities& q = chosen->quantities;
    out += "\nChosen\n";
    SummaryLine(out, "cap form", std::to_string(chosen->designCase.capForm),
        CapFormName(chosen->designCase.capForm));
    SummaryLine(out, "d    pile size", WithUnit(chosen->designCase.d, "m"), "桩尺寸");
    SummaryLine(
        out, "D/d  pile spacing over pile size", ShortestText(chosen->designCase.spacingRatio));
    SummaryLine(
        out, "c/d  edge distance over pile size", ShortestText(chosen->designCase.edgeRatio));
    SummaryLine(out, "A × B cap size", Fixed(q.size.A, 3) + " × " + Fixed(q.size.B, 3) + " m");
    SummaryLine(out, "h0   effective depth", FixedWithUnit(chosen->h0, 3, "m"));
    SummaryLine(out, "h    cap thickness", FixedWithUnit(q.thickness, 3, "m"), "承台厚度");
    SummaryLine(out, "concrete", FixedWithUnit(q.concrete, 3, "m3"), "混凝土");
    SummaryLine(out, "steel, bottom and top bars", FixedWithUnit(q.steel.Total(), 1, "kg"), "钢筋");
    if (chosen->cost)
        SummaryLine(out, "cost", Fixed(*chosen->cost, 2), "造价");
    std::string largest = Fixed(chosen->utilisation, 3) + " (" + CandidateCheckKey(chosen->check);
    const std::string combination = CombinationName(*chosen, report);
    largest += combination.empty() ? ")" : ", combination " + combination + ")";
    SummaryLine(out, "largest utilisation", largest);
    out += "  calculated again by\n    "
        + CommandLineText(CandidateArguments(*chosen, report.options)) + "\n";
}

std::string Padded(std::string text, std::size_t width, bool right = true)
{
    if (text.size() >= width)
        return text;
    const std::string pad(width - text.size(), ' ');
    return right ? pad + text : text + pad;
}

std::string CandidateRow(const CapCandidate& c, int rank, bool costed)
{
    const CapQuantities& q = c.quantities;
    const auto value
        = [](double v, int decimals) { return std::isfinite(v) ? Fixed(v, decimals) : "-"; };
    std::string row = "  " + Padded(rank > 0 ? std::to_string(rank) : "-", 4);
    row += Padded(std::to_string(c.designCase.capForm), 5);
    row += Padded(Fixed(c.designCase.d, 3), 7);
    row += Padded(Fixed(q.size.A, 3) + " x " + Fixed(q.size.B, 3), 15);
    row += Padded(value(q.thickness, 3), 7);
    row += Padded(value(q.concrete, 3), 10);
    row += Padded(value(q.steel.Total(), 1), 10);
    if (costed)
        row += Padded(c.cost ? Fixed(*c.cost, 2) : "-", 12);
    row += Padded(std::isnan(c.utilisation) ? "-" : Fixed(c.utilisation, 3), 8);
    row += std::string("  ") + (c.holds ? "" : "rejected by ") + CandidateCheckKey(c.check);
    return row + "\n";
}

void AppendTable(std::string& out, const DesignReport& report)
{
    const bool costed = report.selection.costed;
    out += "\nCandidates, best first; the rejected after them, with the check that rejected each\n";
    std::string heading = "  rank form  d [m]   A x B [m]     h [m]  conc [m3] steel [kg]";
    if (costed)
        heading += "        cost";
    out += heading + "    util  check\n";
    int rank = 0;
    for (const CapCandidate& c : report.selection.candidates)
        out += CandidateRow(c, c.holds ? ++rank : 0, costed);
}

void AppendJsonCandidate(
    std::string& out, const CapCandidate& c, const DesignReport& report, bool last)
{
    const CapQuantities& q = c.quantities;
    const std::string combination = CombinationName(c, report);
    out += "    {\n";
    const char* in = "      ";
    JsonMember(out, in, "form", std::to_string(c.designCase.capForm));
    JsonMember(out, in, "d", JsonNumber(c.designCase.d));
    JsonMember(out, in, "pile", std::to_string(c.pile + 1));
    JsonMember(out, in, "n", std::to_string(c.PileCount()));
    JsonMember(out, in, "D_ratio", JsonNumber(c.designCase.spacingRatio));
    JsonMember(out, in, "c_ratio", JsonNumber(c.designCase.edgeRatio));
    JsonMember(out, in, "holds", c.holds ? "true" : "false");
    JsonMember(out, in, "rejected_by", c.holds ? "null" : JsonString(CandidateCheckKey(c.check)));
    JsonMember(out, in, "check", JsonString(CandidateCheckKey(c.check)));
    JsonMember(out, in, "utilisation", JsonNumber(c.utilisation));
    JsonMember(out, in, "combination", combination.empty() ? "null" : JsonString(combination));
    JsonMember(out, in, "A", JsonNumber(q.size.A));
    JsonMember(out, in, "B", JsonNumber(q.size.B));
    JsonMember(out, in, "h", JsonNumber(q.thickness));
    JsonMember(out, in, "h0", JsonNumber(c.h0));
    JsonMember(out, in, "concrete_m3", JsonNumber(q.concrete));
    JsonMember(out, in, "steel_kg", JsonNumber(q.steel.Total()));
    JsonMember(out, in, "cost", c.cost ? JsonNumber(*c.cost) : "null", true);
    out += last ? "    }\n" : "    },\n";
}

void AppendJsonChosen(std::string& out, const DesignReport& report)
{
    const CapCandidate* chosen = report.selection.Chosen();
    if (chosen == nullptr) {
        JsonMember(out, "  ", "chosen", "null");
        return;
    }
    const DesignCase& c = chosen->designCase;
    out += "  \"chosen\": {\n";
    const char* in = "    ";
    JsonMember(out, in, "pile", JsonString(PileKindName(c.pileKind)));
    JsonMember(out, in, "form", std::to_string(c.capForm));
    JsonMember(out, in, "grade", JsonString(c.Grade().name));
    JsonMember(out, in, "d", JsonNumber(c.d));
    JsonMember(out, in, "D_ratio", JsonNumber(c.spacingRatio));
    JsonMember(out, in, "c_ratio", JsonNumber(c.edgeRatio));
    JsonMember(out, in, "b", JsonNumber(c.b));
    JsonMember(out, in, "h", JsonNumber(c.h));
    JsonMember(out, in, "steel", JsonString(kSteelGrades[c.steelIndex].name));
    JsonMember(out, in, "as", JsonNumber(c.as));
    std::string options = "[";
    for (const std::string& argument : CandidateArguments(*chosen, report.options))
        options += (options.size() > 1 ? ", " : "") + JsonString(argument);
    JsonMember(out, in, "options", options + "]", true);
    out += "  },\n";
}

} // namespace

DesignReport DesignCap(const DesignCase& designCase, const DesignOptions& options)
{
    return { designCase, options, SelectCap(designCase, options.loading, options.inputs) };
}

std::vector<std::string> CandidateArguments(
    const CapCandidate& candidate, const DesignOptions& options)
{
    const DesignCase& c = candidate.designCase;
    std::vector<std::string> arguments = { "--code", "2008", "--pile", PileKindName(c.pileKind),
        "--form", std::to_string(c.capForm), "--grade", c.Grade().name, "--d", ShortestText(c.d),
        "--D-ratio", ShortestText(c.spacingRatio), "--c-ratio", ShortestText(c.edgeRatio), "--b",
        ShortestText(c.b), "--h", ShortestText(c.h), "--steel", kSteelGrades[c.steelIndex].name,
        "--as", ShortestText(c.as) };
    arguments.insert(
        arguments.end(), options.loadingArguments.begin(), options.loadingArguments.end());
    // The pile's capacities, so that the case calculated again checks its piles too.
    const std::vector<PileOption>& piles = options.inputs.piles;
    if (candidate.pile >= 0 && static_cast<std::size_t>(candidate.pile) < piles.size()) {
        const PileOption& pile = piles[static_cast<std::size_t>(candidate.pile)];
        arguments.insert(arguments.end(), { "--Ra", ShortestText(pile.R) });
        if (pile.uplift)
            arguments.insert(arguments.end(), { "--uplift", ShortestText(*pile.uplift) });
    }
    return arguments;
}

const char* CandidateCheckKey(const CandidateCheck& check)
{
    if (const LoadCheckKind* kind = std::get_if<LoadCheckKind>(&check))
        return LoadCheckKey(*kind);
    if (const CheckKind* kind = std::get_if<CheckKind>(&check))
        return InfoOf(*kind).key;
    return LayoutCheckKey(std::get<LayoutCheck>(check));
}

std::string FormatDesignSummary(const DesignReport& report)
{
    std::string out = std::string("Kelmora pile cap design (") + kAppTitle + ")\n";
    out += kCurrentCodeHeading;
    out += '\n';
    AppendDesignInputs(out, report);
    AppendChosen(out, report);
    AppendTable(out, report);
    return out;
}

std::string FormatDesignJson(const DesignReport& report)
{
    std::string out = "{\n";
    JsonMember(out, "  ", "code", JsonString(kCurrentCodeName));
    JsonMember(out, "  ", "costed", report.selection.costed ? "true" : "false");
    AppendJsonChosen(out, report);
    out += "  \"candidates\": [\n";
    const std::vector<CapCandidate>& candidates = report.selection.candidates;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        AppendJsonCandidate(out, candidates[i], report, i + 1 == candidates.size());
    out += "  ]\n}\n";
    return out;
}
