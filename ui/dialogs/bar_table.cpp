#include "ui/dialogs/bar_table.h"

#include <QHeaderView>

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QTableWidgetItem* Cell(const std::string& text, Qt::Alignment alignment = Qt::AlignRight)
{
    auto* item = new QTableWidgetItem(FromUtf8(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

CBarTable::CBarTable(QWidget* parent)
    : QTableWidget(0, ColumnCount, parent)
{
    setObjectName(QStringLiteral("barTable"));
    QStringList headings;
    for (const std::string& heading : BarTableHeadings())
        headings << FromUtf8(heading);
    setHorizontalHeaderLabels(headings);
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

void CBarTable::ShowBars(const std::vector<BarRowView>& rows, const std::string& runHeading)
{
    setHorizontalHeaderItem(Run, new QTableWidgetItem(FromUtf8(runHeading)));
    setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        ShowRow(static_cast<int>(i), rows[i]);
}

void CBarTable::ShowRow(int row, const BarRowView& bars)
{
    setItem(row, Run, Cell(bars.run, Qt::AlignLeft));
    setItem(row, Required, Cell(bars.required));
    setItem(row, Minimum, Cell(bars.minimum));
    setItem(row, Bars, Cell(bars.bars, Qt::AlignLeft));
    setItem(row, Provided, Cell(bars.provided));
    setItem(row, Ratio, Cell(bars.ratio));
    QTableWidgetItem* reason = Cell(bars.reason, Qt::AlignLeft);
    if (bars.problem)
        reason->setForeground(QColor(0xc0, 0, 0));
    setItem(row, Reason, reason);
}
