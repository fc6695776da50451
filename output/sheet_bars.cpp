#include "document/number_entry.h"
#include "output/sheet_sections.h"

#include <cmath>

namespace {

QString Area(double area)
{
    return std::isfinite(area)
        ? QString::fromStdString(FormatFixedNumber(area, 1)) + QStringLiteral(" mm²")
        : QStringLiteral("—");
}

QString GroupName(BarRun run)
{
    switch (run) {
    case BarRun::AlongX:
        return QStringLiteral("x 向钢筋");
    case BarRun::AlongY:
        return QStringLiteral("y 向钢筋");
    case BarRun::BaseBand:
        return QStringLiteral("底边板带钢筋");
    case BarRun::LeftWaistBand:
        return QStringLiteral("左腰板带钢筋");
    case BarRun::TopX:
        return QStringLiteral("顶部 x 向钢筋（受拉桩）");
    case BarRun::TopY:
        return QStringLiteral("顶部 y 向钢筋（受拉桩）");
    case BarRun::RightWaistBand:
        break;
    }
    return QStringLiteral("右腰板带钢筋");
}

//! Why the bars are not simply the bending's, in the engine's words
//! ("；柱截面覆盖桩群，按构造配筋"), or nothing when they are.
QString BasisText(BarBasis basis)
{
    const QString reason = QString::fromUtf8(BarBasisReason(basis));
    return reason.isEmpty() ? reason : QStringLiteral("；") + reason;
}

//! The bars chosen and their area, or why there are none: "选用 16C25@150（HRB400），实配
//! As = 7854.0 mm²".
QString ChoiceText(const BarChoice& bars)
{
    switch (bars.status) {
    case BarStatus::NotComputable:
        return QStringLiteral("无法选配钢筋");
    case BarStatus::NothingFits:
        return QStringLiteral("无合适配筋：超过 %1 所能提供的面积")
            .arg(QString::fromStdString(LargestBarMark(bars.grade)));
    case BarStatus::Chosen:
        break;
    }
    QString text = QStringLiteral("选用 %1，实配 As = %2")
                       .arg(QString::fromStdString(BarDisplayText(bars)), Area(bars.provided));
    if (std::isfinite(bars.ratio))
        text += QStringLiteral("，配筋率 %1%")
                    .arg(QString::fromStdString(FormatFixedNumber(bars.ratio * 100, 3)));
    return text;
}

QString GroupText(const BarGroup& group)
{
    const BarChoice& bars = group.bars;
    QString line = GroupName(group.run) + QStringLiteral("：所需 As = %1").arg(Area(bars.required));
    if (bars.minimum > 0)
        line += QStringLiteral("，最小 As = %1").arg(Area(bars.minimum));
    line += QStringLiteral("；") + ChoiceText(bars);
    return bars.status == BarStatus::Chosen ? line + BasisText(bars.basis) : line;
}

bool SameChoice(const BarChoice& a, const BarChoice& b)
{
    return a.status == b.status && a.count == b.count && a.diameter == b.diameter
        && a.spacing == b.spacing;
}

} // namespace

QStringList BarLines(const std::vector<BarGroup>& groups)
{
    QStringList lines;
    for (const BarGroup& group : groups)
        lines << GroupText(group);
    return lines;
}

QStringList LegacyBarCells(const std::vector<BarGroup>& groups)
{
    QStringList cells;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const BarGroup& group = groups[i];
        // The two waist bands of a three-pile cap share Asy and their width: one cell.
        if (group.run == BarRun::LeftWaistBand && i + 1 < groups.size()
            && SameChoice(group.bars, groups[i + 1].bars)) {
            cells << QStringLiteral("每腰") + ChoiceText(group.bars);
            ++i;
            continue;
        }
        cells << (group.run == BarRun::LeftWaistBand || group.run == BarRun::RightWaistBand
                ? GroupName(group.run) + ChoiceText(group.bars)
                : ChoiceText(group.bars));
    }
    return cells;
}

QStringList BarNotes(const std::vector<BarGroup>& groups)
{
    QStringList notes;
    for (const BarGroup& group : groups) {
        if (group.bars.status == BarStatus::Chosen && group.bars.basis != BarBasis::Bending)
            notes << GroupName(group.run) + QStringLiteral("：")
                    + BasisText(group.bars.basis).mid(1);
    }
    return notes;
}

namespace {

QString Percent(double ratio)
{
    return std::isfinite(ratio)
        ? QString::fromStdString(FormatFixedNumber(ratio * 100, 3)) + QLatin1Char('%')
        : QStringLiteral("—");
}

QString DistributedLine(const QString& name, const QString& symbol, const DistributedBars& bars)
{
    QString line = QStringLiteral("%1（GB 50010 G.0.10、G.0.12）：最小 %2 = %3；")
                       .arg(name, symbol, Percent(bars.minimumRatio));
    switch (bars.status) {
    case BarStatus::Chosen:
        return line
            + QStringLiteral("选用双排 %1（每侧一排），%2 = %3")
                  .arg(QString::fromStdString(DistributedBarDisplayText(bars)), symbol,
                      Percent(bars.ratio));
    case BarStatus::NothingFits:
        return line
            + QStringLiteral("无合适配筋：超过双排 %1 所能提供的面积")
                  .arg(QString::fromStdString(LargestBarMark(bars.grade)));
    case BarStatus::NotComputable:
        break;
    }
    return line + QStringLiteral("无法选配钢筋");
}

} // namespace

QStringList DistributedBarLines(const DeepBeamDesign& deepBeam)
{
    if (!deepBeam.member)
        return {};
    return { DistributedLine(
                 QStringLiteral("水平分布钢筋"), QStringLiteral("ρsh"), deepBeam.horizontal),
        DistributedLine(QStringLiteral("竖向分布钢筋"), QStringLiteral("ρsv"), deepBeam.vertical) };
}
