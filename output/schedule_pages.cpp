#include "output/schedule_pages.h"

#include "document/cap_schedule.h"
#include "document/number_entry.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <numeric>

namespace {

// Laid out in tenths of a millimetre, as the calculation sheet is.
constexpr double kUnitsPerMm = 10;
constexpr double kPageMargin = 15; // [mm]
constexpr int kTitleSize = 50;
constexpr int kCellSize = 20;
constexpr double kTitleHeight = 110;
constexpr double kHeaderHeight = 90;
constexpr double kRowHeight = 60;
constexpr double kCellPadding = 8;

QFont ScheduleFont(int size, bool bold = false)
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

//! How much of the width each column takes: about the millimetres its widest text needs at
//! the cell size with the padding, on at most the two lines a row holds ("十四桩/承台",
//! "JGJ/94-2008", "两腰各 11C18@120/（HRB400）", "F=16000 kN, Mx=120,/My=-80 kN·m",
//! "14.655 ×/15.098"), so that the 29 columns fill A4 landscape's 267 mm.
double ColumnWeight(ScheduleColumn column)
{
    switch (column) {
    case ScheduleColumn::Load:
        return 21;
    case ScheduleColumn::BarsY:
        return 19;
    case ScheduleColumn::BarsX:
        return 17;
    case ScheduleColumn::Verdict:
        return 12;
    case ScheduleColumn::Name:
    case ScheduleColumn::Edition:
    case ScheduleColumn::Asx:
    case ScheduleColumn::Asy:
    case ScheduleColumn::ConcreteAll:
    case ScheduleColumn::SteelAll:
    case ScheduleColumn::LargestCheck:
    case ScheduleColumn::Remark:
        return 10;
    case ScheduleColumn::Concrete:
    case ScheduleColumn::Steel:
    case ScheduleColumn::Form:
    case ScheduleColumn::Size:
        return 9;
    case ScheduleColumn::Spacing:
    case ScheduleColumn::EdgeDistance:
    case ScheduleColumn::H0Governing:
    case ScheduleColumn::H0Chosen:
    case ScheduleColumn::Thickness:
    case ScheduleColumn::Utilisation:
        return 7.5;
    case ScheduleColumn::PileKind:
    case ScheduleColumn::Grade:
        return 6;
    default:
        return 5;
    }
}

//! The left edges of the columns and the right edge of the last [0.1 mm].
std::vector<double> ColumnEdges(double width)
{
    const std::vector<ScheduleColumnInfo>& columns = ScheduleTableColumns();
    double total = 0;
    for (const ScheduleColumnInfo& column : columns)
        total += ColumnWeight(column.column);
    std::vector<double> edges { 0 };
    for (const ScheduleColumnInfo& column : columns)
        edges.push_back(edges.back() + width * ColumnWeight(column.column) / total);
    return edges;
}

//! text as it fits the cell: whole, on as many lines as the cell's height holds (wrapped at
//! its spaces), else on one line cut short with "…".
QString CellText(const QFontMetricsF& metrics, const QString& text, const QRectF& cell)
{
    const QRectF needed = metrics.boundingRect(cell, Qt::TextWordWrap, text);
    if (needed.width() <= cell.width() && needed.height() <= cell.height())
        return text;
    return metrics.elidedText(text, Qt::ElideRight, cell.width());
}

//! A title as two lines in the header: the quantity, then its unit ("计算h0", "(m)").
QString HeaderText(const char* title)
{
    QString text = QString::fromUtf8(title);
    const qsizetype unit = text.indexOf(QStringLiteral(" ("));
    return unit < 0 ? text : text.left(unit) + QLatin1Char('\n') + text.mid(unit + 1);
}

//! The totals row's cell of a column: "合计" under the names, the sums under the count and
//! the quantities of all the caps, nothing elsewhere.
QString TotalsCell(ScheduleColumn column, const ScheduleTotals& totals)
{
    switch (column) {
    case ScheduleColumn::Name:
        return QCoreApplication::translate("ProjectBook", "合计");
    case ScheduleColumn::Count:
        return QString::number(totals.caps);
    case ScheduleColumn::ConcreteAll:
        return QString::fromStdString(FormatFixedNumber(totals.Concrete(), 3));
    case ScheduleColumn::SteelAll:
        return QString::fromStdString(FormatFixedNumber(totals.Steel(), 1));
    default:
        return QString();
    }
}

class SchedulePainter {
public:
    SchedulePainter(QPainter& painter, QPagedPaintDevice& device)
        : m_painter(painter)
        , m_width(device.width() * 25.4 * kUnitsPerMm / device.logicalDpiX())
        , m_edges(ColumnEdges(m_width))
    {
        m_painter.scale(device.logicalDpiX() / (25.4 * kUnitsPerMm),
            device.logicalDpiY() / (25.4 * kUnitsPerMm));
    }

    void Title(const QString& text, const QString& totals)
    {
        m_painter.setFont(ScheduleFont(kTitleSize, true));
        m_painter.drawText(QRectF(0, 0, m_width, kTitleHeight * 0.7), Qt::AlignCenter, text);
        m_painter.setFont(ScheduleFont(kCellSize));
        m_painter.drawText(QRectF(0, kTitleHeight * 0.7, m_width, kTitleHeight * 0.3),
            Qt::AlignRight | Qt::AlignVCenter, totals);
    }

    void Header()
    {
        const std::vector<ScheduleColumnInfo>& columns = ScheduleTableColumns();
        m_painter.setFont(ScheduleFont(kCellSize, true));
        for (std::size_t i = 0; i < columns.size(); ++i)
            m_painter.drawText(Cell(i, kTitleHeight, kHeaderHeight),
                Qt::AlignCenter | Qt::TextWrapAnywhere, HeaderText(columns[i].title));
        Rule(kTitleHeight, 3);
        Rule(kTitleHeight + kHeaderHeight, 2);
    }

    //! The line under the last row: the counts and quantities summed, then the totals in
    //! words.
    void Totals(int onPage, const ScheduleTotals& totals)
    {
        const std::vector<ScheduleColumnInfo>& columns = ScheduleTableColumns();
        const double top = kTitleHeight + kHeaderHeight + onPage * kRowHeight;
        m_painter.setFont(ScheduleFont(kCellSize, true));
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const QString text = TotalsCell(columns[i].column, totals);
            if (!text.isEmpty())
                m_painter.drawText(Cell(i, top, kRowHeight),
                    (columns[i].numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
        }
        Rule(top + kRowHeight, 2);
        m_painter.setFont(ScheduleFont(kCellSize));
        m_painter.drawText(QRectF(0, top + kRowHeight, m_width, kRowHeight),
            Qt::AlignLeft | Qt::AlignVCenter,
            QString::fromStdString(ScheduleTotalsText(totals, false)));
    }

    void Row(int onPage, const ScheduleRow& row)
    {
        const std::vector<ScheduleColumnInfo>& columns = ScheduleTableColumns();
        const double top = kTitleHeight + kHeaderHeight + onPage * kRowHeight;
        m_painter.setFont(ScheduleFont(kCellSize));
        const QFontMetricsF metrics(m_painter.font());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const QRectF cell = Cell(i, top, kRowHeight);
            const QString text = QString::fromStdString(ScheduleCell(row, columns[i].column));
            const bool failing = columns[i].column == ScheduleColumn::Verdict && !row.summary.holds;
            m_painter.setPen(failing ? QColor(200, 0, 0) : QColor(Qt::black));
            const int align
                = (columns[i].numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            m_painter.drawText(cell, align | Qt::TextWordWrap, CellText(metrics, text, cell));
        }
        m_painter.setPen(Qt::black);
        Rule(top + kRowHeight, 1);
    }

private:
    QRectF Cell(std::size_t column, double top, double height) const
    {
        return QRectF(m_edges[column] + kCellPadding, top,
            m_edges[column + 1] - m_edges[column] - 2 * kCellPadding, height);
    }

    void Rule(double y, double width)
    {
        m_painter.save();
        m_painter.setPen(QPen(Qt::black, width));
        m_painter.drawLine(QPointF(0, y), QPointF(m_width, y));
        m_painter.restore();
    }

    QPainter& m_painter;
    double m_width; //!< paintable width [0.1 mm]
    std::vector<double> m_edges;
};

} // namespace

void SetUpSchedulePage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
        QMarginsF(kPageMargin, kPageMargin, kPageMargin, kPageMargin), QPageLayout::Millimeter));
}

int SchedulePageCount(std::size_t capCount)
{
    return std::max(
        1, static_cast<int>((capCount + kScheduleRowsPerPage - 1) / kScheduleRowsPerPage));
}

void PaintSchedulePages(QPainter& painter, QPagedPaintDevice& device,
    const std::function<void()>& newPage, const Project& project, const QString& projectName)
{
    long long total = 0;
    for (const ProjectCap& cap : project.caps)
        total += cap.count;
    const QString totals = QCoreApplication::translate("ProjectBook", "共 %1 种承台，合计 %2 个")
                               .arg(project.caps.size())
                               .arg(total);
    const int pages = SchedulePageCount(project.caps.size());
    ScheduleTotals summed;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            newPage();
        painter.save();
        SchedulePainter table(painter, device);
        const QString title = pages > 1
            ? QCoreApplication::translate("ProjectBook", "承台表 — %1（%2/%3）")
                  .arg(projectName)
                  .arg(page + 1)
                  .arg(pages)
            : QCoreApplication::translate("ProjectBook", "承台表 — %1").arg(projectName);
        table.Title(title, totals);
        table.Header();
        const std::size_t first = static_cast<std::size_t>(page) * kScheduleRowsPerPage;
        const std::size_t end = std::min(project.caps.size(), first + kScheduleRowsPerPage);
        for (std::size_t i = first; i < end; ++i) {
            const ScheduleRow row = EvaluateScheduleRow(project.caps[i]);
            summed.Add(row);
            table.Row(static_cast<int>(i - first), row);
        }
        // The page keeps room under its last row for the totals and their words.
        if (page + 1 == pages)
            table.Totals(static_cast<int>(end - first), summed);
        painter.restore();
    }
}
