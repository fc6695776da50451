#include "cli/bar_report.h"

#include "cli/report_text.h"

#include <cmath>

namespace {

struct RunNames {
    const char* english;
    const char* chinese;
};

RunNames NamesOf(BarRun run)
{
    switch (run) {
    case BarRun::AlongX:
        return { "along x", "承台水平钢筋" };
    case BarRun::AlongY:
        return { "along y", "承台竖向钢筋" };
    case BarRun::BaseBand:
        return { "base band", "三桩承台底边钢筋" };
    case BarRun::LeftWaistBand:
        return { "left waist band", "三桩承台左腰边钢筋" };
    case BarRun::RightWaistBand:
        return { "right waist band", "三桩承台右腰边钢筋" };
    case BarRun::TopX:
        return { "top bars along x", "承台顶部水平钢筋" };
    case BarRun::TopY:
        return { "top bars along y", "承台顶部竖向钢筋" };
    }
    return { "", "" };
}

const char* BasisKey(BarBasis basis)
{
    switch (basis) {
    case BarBasis::Bending:
        return "bending";
    case BarBasis::MinimumRatio:
        return "minimum_ratio";
    case BarBasis::BarLimits:
        return "bar_limits";
    case BarBasis::ColumnCoversPiles:
        return "column_covers_piles";
    case BarBasis::TwoPileCrossBars:
        return "two_pile_cross_bars";
    }
    return "";
}

//! The bars, or what stands in their place.
std::string BarsValue(const BarChoice& bars)
{
    switch (bars.status) {
    case BarStatus::Chosen:
        return BarDisplayText(bars, Wording::English);
    case BarStatus::NothingFits:
        return "nothing fits";
    case BarStatus::NotComputable:
        break;
    }
    return "none";
}

void AppendGroup(std::string& out, const BarGroup& group, const Catalogue& words)
{
    const BarChoice& bars = group.bars;
    const RunNames names = NamesOf(group.run);
    SummaryLine(out, names.english, BarsValue(bars), names.chinese);
    if (bars.status == BarStatus::Chosen)
        SummaryLine(out, "  provided", FixedWithUnit(bars.provided, 1, "mm2"));
    SummaryLine(out, "  required", FixedWithUnit(bars.required, 1, "mm2"));
    if (bars.minimum > 0)
        SummaryLine(out, "  minimum", FixedWithUnit(bars.minimum, 1, "mm2"));
    if (std::isfinite(bars.ratio))
        SummaryLine(out, "  ratio", FixedWithUnit(bars.ratio * 100, 3, "%"));
    if (bars.status == BarStatus::NothingFits)
        out += "    (32 mm bars at 100 mm hold less than the area)\n";
    else if (bars.status == BarStatus::Chosen && bars.basis != BarBasis::Bending)
        SummaryLine(out, "  by", words.Text({ "BarBasis", BarBasisReason(bars.basis) }));
}

} // namespace

const char* BarStatusKey(BarStatus status)
{
    switch (status) {
    case BarStatus::Chosen:
        return "chosen";
    case BarStatus::NothingFits:
        return "nothing_fits";
    case BarStatus::NotComputable:
        return "not_computable";
    }
    return "";
}

AreaMeaning AreaMeaningOf(CapForm form)
{
    if (form == 3)
        return { "bars along the bottom edge", "bars along each waist edge", "三桩承台底边钢筋",
            "三桩承台腰边钢筋" };
    return { "bars along x", "bars along y", "承台水平钢筋", "承台竖向钢筋" };
}

const char* BarRunKey(BarRun run)
{
    switch (run) {
    case BarRun::AlongX:
        return "x";
    case BarRun::AlongY:
        return "y";
    case BarRun::BaseBand:
        return "base_band";
    case BarRun::LeftWaistBand:
        return "left_waist_band";
    case BarRun::RightWaistBand:
        return "right_waist_band";
    case BarRun::TopX:
        return "top_x";
    case BarRun::TopY:
        return "top_y";
    }
    return "";
}

void AppendBarSection(
    std::string& out, const std::vector<BarGroup>& bars, double h0, const Catalogue& words)
{
    out += "\nBars to place at h0 = " + WithUnit(h0, "m")
        + " (12 to 32 mm, 100 to 200 mm apart, the least steel)\n";
    for (const BarGroup& group : bars)
        AppendGroup(out, group, words);
}

void AppendJsonBars(
    std::string& out, std::string_view indent, const std::vector<BarGroup>& bars, bool last)
{
    const std::string inner = std::string(indent) + "    ";
    out.append(indent).append("\"bars\": [");
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const BarChoice& b = bars[i].bars;
        const bool chosen = b.status == BarStatus::Chosen;
        auto whole = [chosen](int value) { return chosen ? std::to_string(value) : "null"; };
        out.append(i == 0 ? "\n" : ",\n").append(indent).append("  {\n");
        JsonMember(out, inner, "run", JsonString(BarRunKey(bars[i].run)));
        JsonMember(out, inner, "status", JsonString(BarStatusKey(b.status)));
        JsonMember(out, inner, "bars", chosen ? JsonString(BarText(b)) : "null");
        JsonMember(out, inner, "count", whole(b.count));
        JsonMember(out, inner, "diameter_mm", whole(b.diameter));
        JsonMember(out, inner, "spacing_mm", whole(b.spacing));
        JsonMember(out, inner, "provided_mm2", chosen ? JsonNumber(b.provided) : "null");
        JsonMember(out, inner, "required_mm2", JsonNumber(b.required));
        JsonMember(out, inner, "minimum_mm2", JsonNumber(b.minimum));
        JsonMember(out, inner, "ratio", JsonNumber(b.ratio));
        JsonMember(out, inner, "basis", chosen ? JsonString(BasisKey(b.basis)) : "null");
        const bool detailing = chosen && b.basis != BarBasis::Bending;
        JsonMember(
            out, inner, "reason", detailing ? JsonString(BarBasisReason(b.basis)) : "null", true);
        out.append(indent).append("  }");
    }
    out.append(bars.empty() ? "]" : "\n" + std::string(indent) + "]");
    out.append(last ? "\n" : ",\n");
}
