#include "ui/dialogs/check_table.h"

#include "document/number_entry.h"
#include "plan/draw_cap_plan.h" // FormatG
#include "ui/framework/interface_wording.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QResizeEvent>
#include <algorithm>

namespace {

QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatFixedNumber(value, decimals));
}

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

//! The intermediate values an engineer checks by hand, one a line, to six significant
//! digits ("λ = 0.375").
QString TermLines(const CheckResult& check)
{
    QStringList lines;
    for (const CheckTerm& term : check.terms) {
        QString line = QString::fromStdString(term.symbol) + QStringLiteral(" = ")
            + QString::fromStdString(FormatG(term.value));
        if (!term.unit.empty())
            line += QLatin1Char(' ') + QString::fromStdString(term.unit);
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

CCheckTable::CCheckTable(QWidget* parent)
    : QTableWidget(0, ColumnCount, parent)
{
    setObjectName(QStringLiteral("checkTable"));
    setHorizontalHeaderLabels({ tr("验算"), tr("条文"), tr("效应(kN)"), tr("抗力(kN)"),
        tr("利用率"), tr("所需h0(m)"), tr("结论"), tr("说明") });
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

QString CCheckTable::NameOf(CheckKind kind)
{
    return QCoreApplication::translate("InputCheck", CheckName(kind));
}

QString CCheckTable::VerdictText(const CheckResult& check)
{
    return QCoreApplication::translate("Verdict", ::VerdictText(check));
}

void CCheckTable::ShowChecks(const DesignEvaluation& evaluation)
{
    setRowCount(static_cast<int>(evaluation.checks.size()));
    for (std::size_t i = 0; i < evaluation.checks.size(); ++i)
        ShowRow(
            static_cast<int>(i), evaluation.checks[i], static_cast<int>(i) == evaluation.governing);
}

void CCheckTable::ShowRow(int row, const CheckResult& check, bool governing)
{
    const QString none = QStringLiteral("—");
    QTableWidgetItem* name = Cell(
        governing ? tr("%1（控制）").arg(NameOf(check.kind)) : NameOf(check.kind), Qt::AlignLeft);
    name->setToolTip(TermLines(check));
    setItem(row, Name, name);
    setItem(row, Clause, Cell(QString::fromStdString(check.clause), Qt::AlignLeft));
    const bool shown = check.required;
    // The heading gives kN; a moment carries its own unit.
    const QString unit
        = check.unit == "kN" ? QString() : QLatin1Char(' ') + QString::fromStdString(check.unit);
    setItem(row, Demand, Cell(shown ? Fixed(check.demand, 1) + unit : none));
    setItem(row, Capacity, Cell(shown ? Fixed(check.capacity, 1) + unit : none));
    setItem(row, Utilisation, Cell(shown ? Fixed(check.utilisation, 3) : none));
    setItem(row, Required, Cell(shown ? Fixed(check.h0Required, 3) : none));
    setItem(row, Verdict, Cell(VerdictText(check), Qt::AlignLeft));
    QTableWidgetItem* detail
        = Cell(QString::fromStdString(DetailIn(check, InterfaceWording())), Qt::AlignLeft);
    detail->setToolTip(detail->text());
    setItem(row, Detail, detail);
    const bool fails = check.required && check.verdict == CheckVerdict::Fails;
    for (int column = 0; column < ColumnCount; ++column) {
        QTableWidgetItem* cell = item(row, column);
        if (fails)
            cell->setForeground(QColor(0xc0, 0, 0));
        if (governing || fails) {
            QFont font = this->font(); // the dialog's, as the other rows have it
            font.setBold(true);
            cell->setFont(font);
        }
    }
}
