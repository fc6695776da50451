#include "output/schedule_pages.h"

#include "document/cap_schedule.h"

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
constexpr int kCellSize = 22;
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

//! How much of the width each column takes, relative to the others; about the millimetres
//! that its widest text needs at the cell size with the padding ("八、九桩承台", "JGJ 94-2008",
//! "两腰各 11C18@120（HRB400）"), so that on A4 landscape the remark keeps about 12 mm. The column
//! loads of the current code take two lines ("F=6000 kN, Mx=120,", "My=-80 kN·m").
double ColumnWeight(ScheduleColumn column)
{
    switch (column) {
    case ScheduleColumn::Name:
        return 14;
    case ScheduleColumn::Form:
        return 15;
    case ScheduleColumn::Column:
        return 11;
    case ScheduleColumn::Load:
        return 29;
    case ScheduleColumn::Edition:
        return 14;
    case ScheduleColumn::BarsX:
    case ScheduleColumn::BarsY:
        return 20;
    case ScheduleColumn::Utilisation:
        return 13;
    case ScheduleColumn::LargestCheck:
    case ScheduleColumn::Remark:
        return 12;
    case ScheduleColumn::Thickness:
    case ScheduleColumn::Asx:
    case ScheduleColumn::Asy:
        return 10;
    case ScheduleColumn::H0Governing:
    case ScheduleColumn::H0Chosen:
        return 9;
    case ScheduleColumn::Spacing:
    case ScheduleColumn::EdgeDistance:
    case ScheduleColumn::Grade:
    case ScheduleColumn::Verdict:
        return 8;
    default:
        return 7;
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
            m_painter.drawText(Cell(i, kTitleHeight, kHeaderHeight), Qt::AlignCenter,
                HeaderText(columns[i].title));
        Rule(kTitleHeight, 3);
        Rule(kTitleHeight + kHeaderHeight, 2);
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
        for (std::size_t i = first; i < end; ++i)
            table.Row(static_cast<int>(i - first), EvaluateScheduleRow(project.caps[i]));
        painter.restore();
    }
}
