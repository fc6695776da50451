#include "ui/dialogs/bar_table.h"

#include "document/number_entry.h"
#include "ui/framework/interface_wording.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <cmath>

namespace {

//! An area [mm2] to a tenth of a square millimetre, as the engine truncates the areas.
QString Area(double value)
{
    return QString::fromStdString(FormatFixedNumber(value, 1));
}

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

CBarTable::CBarTable(QWidget* parent)
    : QTableWidget(0, ColumnCount, parent)
{
    setObjectName(QStringLiteral("barTable"));
    setHorizontalHeaderLabels({ tr("钢筋"), tr("所需面积(mm²)"), tr("最小面积(mm²)"),
        tr("选用钢筋"), tr("实配面积(mm²)"), tr("配筋率"), tr("说明") });
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The figures take their width; the words at the end take the rest.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(Reason, QHeaderView::Stretch);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
}

QString CBarTable::RunName(BarRun run)
{
    switch (run) {
    case BarRun::AlongX:
        return tr("x向（Asx）");
    case BarRun::AlongY:
        return tr("y向（Asy）");
    case BarRun::BaseBand:
        return tr("底边带（Asx）");
    case BarRun::LeftWaistBand:
        return tr("左腰带（Asy）");
    case BarRun::RightWaistBand:
        return tr("右腰带（Asy）");
    case BarRun::TopX:
        return tr("顶部x向（Asx,top）");
    case BarRun::TopY:
        return tr("顶部y向（Asy,top）");
    }
    return QString();
}

QString CBarTable::ReasonOf(const BarChoice& bars)
{
    switch (bars.status) {
    case BarStatus::NothingFits:
        return tr("%1仍不足所需面积，无法选配，请加大承台有效高度")
            .arg(QString::fromStdString(LargestBarMark(bars.grade)));
    case BarStatus::NotComputable:
        return tr("无法计算钢筋");
    case BarStatus::Chosen:
        break;
    }
    // The engine's words, as the sheet and the command line give them.
    const char* reason = BarBasisReason(bars.basis);
    return *reason != '\0' ? QCoreApplication::translate("BarBasis", reason) : QString();
}

void CBarTable::ShowBars(const std::vector<BarGroup>& groups, const DeepBeamDesign& deepBeam)
{
    // The marks write the grade as its letter; the first heading names it, beside them.
    setHorizontalHeaderItem(Run,
        new QTableWidgetItem(groups.empty()
                ? tr("钢筋")
                : tr("钢筋（%1）")
                      .arg(QString::fromUtf8(
                          BarGradeName(groups.front().bars.grade, InterfaceWording())))));
    const int distributed = deepBeam.member ? 2 : 0;
    setRowCount(static_cast<int>(groups.size()) + distributed);
    for (std::size_t i = 0; i < groups.size(); ++i)
        ShowRow(static_cast<int>(i), groups[i]);
    if (distributed == 0)
        return;
    const int row = static_cast<int>(groups.size());
    ShowDistributedRow(row, tr("水平分布钢筋"), deepBeam.horizontal);
    ShowDistributedRow(row + 1, tr("竖向分布钢筋"), deepBeam.vertical);
}

void CBarTable::ShowDistributedRow(int row, const QString& name, const DistributedBars& bars)
{
    const QString none = QStringLiteral("—");
    const bool chosen = bars.status == BarStatus::Chosen;
    const auto percent = [](double ratio) {
        return QString::fromStdString(FormatFixedNumber(ratio * 100, 3)) + QLatin1Char('%');
    };
    setItem(row, Run, Cell(name, Qt::AlignLeft));
    for (const int column : { Required, Minimum, Provided })
        setItem(row, column, Cell(none));
    // Both faces carry the bars: a mesh each side (GB 50010 G.0.10).
    setItem(row, Bars,
        Cell(chosen ? tr("双排%1").arg(QString::fromStdString(DistributedBarText(bars))) : none,
            Qt::AlignLeft));
    setItem(row, Ratio, Cell(chosen ? percent(bars.ratio) : none));
    QTableWidgetItem* reason
        = Cell(chosen ? tr("最小配筋率%1（GB 50010 G.0.12）").arg(percent(bars.minimumRatio))
                      : ReasonOf(BarChoice { .status = bars.status, .grade = bars.grade }),
            Qt::AlignLeft);
    if (!chosen)
        reason->setForeground(QColor(0xc0, 0, 0));
    setItem(row, Reason, reason);
}

void CBarTable::ShowRow(int row, const BarGroup& group)
{
    const BarChoice& bars = group.bars;
    const bool chosen = bars.status == BarStatus::Chosen;
    const QString none = QStringLiteral("—");
    setItem(row, Run, Cell(RunName(group.run), Qt::AlignLeft));
    setItem(row, Required, Cell(Area(bars.required)));
    // The legacy edition sets no least area.
    setItem(row, Minimum, Cell(bars.minimum > 0 ? Area(bars.minimum) : none));
    setItem(row, Bars, Cell(chosen ? QString::fromStdString(BarText(bars)) : none, Qt::AlignLeft));
    setItem(row, Provided, Cell(chosen ? Area(bars.provided) : none));
    // A ratio needs the cap's thickness, which only the current code gives.
    setItem(row, Ratio,
        Cell(std::isfinite(bars.ratio)
                ? QString::fromStdString(FormatFixedNumber(bars.ratio * 100, 3)) + QLatin1Char('%')
                : none));
    QTableWidgetItem* reason = Cell(ReasonOf(bars), Qt::AlignLeft);
    if (!chosen)
        reason->setForeground(QColor(0xc0, 0, 0));
    setItem(row, Reason, reason);
}
