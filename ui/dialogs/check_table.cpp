#include "ui/dialogs/check_table.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QResizeEvent>
#include <algorithm>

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

CCheckTable::CCheckTable(QWidget* parent)
    : QTableWidget(0, ColumnCount, parent)
{
    setObjectName(QStringLiteral("checkTable"));
    QStringList headings;
    for (const std::string& heading : CheckTableHeadings())
        headings << FromUtf8(heading);
    setHorizontalHeaderLabels(headings);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // FitRows sets the widths and heights; the table is made as tall as its rows, so that
    // every check and its whole reason show at once (the English reasons are the longer).
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
}

int CCheckTable::FitRows()
{
    // The row heights follow the columns' widths, which follow the viewport's: a table not
    // shown yet has its viewport laid out at its geometry first.
    QResizeEvent resize(size(), size());
    QCoreApplication::sendEvent(this, &resize);
    QHeaderView* header = horizontalHeader();
    // The figures and names on one line each: their widths unwrapped.
    setWordWrap(false);
    int used = 0;
    for (int column = 0; column < ColumnCount; ++column) {
        if (column == Detail)
            continue;
        const int width = std::max(sizeHintForColumn(column), header->sectionSizeHint(column));
        setColumnWidth(column, width);
        used += width;
    }
    const int room = width() - 2 * frameWidth();
    setColumnWidth(Detail, std::max(room - used, header->sectionSizeHint(Detail)));
    setWordWrap(true);
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, std::max(sizeHintForRow(row), verticalHeader()->defaultSectionSize()));
    return header->sizeHint().height() + verticalHeader()->length() + 2 * frameWidth();
}

void CCheckTable::ShowChecks(const std::vector<CheckRowView>& checks)
{
    setRowCount(static_cast<int>(checks.size()));
    for (std::size_t i = 0; i < checks.size(); ++i)
        ShowRow(static_cast<int>(i), checks[i]);
}

void CCheckTable::ShowRow(int row, const CheckRowView& check)
{
    QTableWidgetItem* name = Cell(check.name, Qt::AlignLeft);
    QStringList terms;
    for (const std::string& term : check.terms)
        terms << FromUtf8(term);
    name->setToolTip(terms.join(QLatin1Char('\n')));
    setItem(row, Name, name);
    setItem(row, Clause, Cell(check.clause, Qt::AlignLeft));
    setItem(row, Demand, Cell(check.demand));
    setItem(row, Capacity, Cell(check.capacity));
    setItem(row, Utilisation, Cell(check.utilisation));
    setItem(row, Required, Cell(check.required));
    setItem(row, Verdict, Cell(check.verdict, Qt::AlignLeft));
    QTableWidgetItem* detail = Cell(check.detail, Qt::AlignLeft);
    detail->setToolTip(detail->text());
    setItem(row, Detail, detail);
    for (int column = 0; column < ColumnCount; ++column) {
        QTableWidgetItem* cell = item(row, column);
        if (check.fails)
            cell->setForeground(QColor(0xc0, 0, 0));
        if (check.governing || check.fails) {
            QFont font = this->font(); // the dialog's, as the other rows have it
            font.setBold(true);
            cell->setFont(font);
        }
    }
}
