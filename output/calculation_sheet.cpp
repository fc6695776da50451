#include "output/calculation_sheet.h"

#include "document/app_title.h"
#include "document/number_entry.h"
#include "document/sheet_content.h"
#include "engine/evaluation_bars.h"
#include "output/drawing_painter.h"
#include "output/file_output.h"
#include "output/output_messages.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The sheet is laid out in tenths of a millimetre, whatever the device's resolution.
constexpr double kUnitsPerMm = 10;
constexpr int kTitleSize = 70;
constexpr int kHeadingSize = 42;
constexpr int kBodySize = 35;
constexpr double kLineStep = 52;
constexpr double kSectionGap = 30;
constexpr double kPageMargin = 20; // [mm]
// The title block stands in the top margin, the page number in the bottom one [0.1 mm]: the
// sheet's own content keeps the whole paintable area, and its pages break where they did.
constexpr int kTitleBlockSize = 28;
constexpr double kTitleRow = 60;
constexpr double kTitleBlockRise = 150; //!< from the block's top down to the paintable area
constexpr double kTitleInset = 15;
constexpr double kFootDrop = 40; //!< from the paintable area's foot down to the number
//! Where the title block's cells begin, as parts of the width: the project, its part, the cap
//! and its count; the program, the date, and the three who sign.
const std::vector<double> kTitleColumns[]
    = { { 0, 0.45, 0.65, 0.85 }, { 0, 0.27, 0.46, 0.64, 0.82 } };

//! Left edges of the columns of the checks table [0.1 mm].
// The verdict column is the widest: "满足（在求解精度内）" is ten characters.
constexpr double kCheckColumns[] = { 0, 320, 620, 880, 1120 };

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QStringList Cells(const std::vector<std::string>& texts)
{
    QStringList cells;
    for (const std::string& text : texts)
        cells << FromUtf8(text);
    return cells;
}

QFont SheetFont(int size, bool bold = false)
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

//! Qt's print preview records the pages as pictures and shows them scaled, and there the
//! bold that Qt synthesises for this font (it has no bold face) comes out several pixels too
//! heavy, smearing the headings. The preview shows them in the regular weight; printers and
//! PDF files, which Qt writes through its PDF output where the bold comes out right, keep it.
bool SynthesisedBoldSmears(QPagedPaintDevice& device)
{
    const QPaintEngine* engine = device.paintEngine();
    return engine && engine->type() == QPaintEngine::Picture;
}

//! Lays the sheet out from top to bottom, starting a new page when a block does not fit.
//! Without paint, it only lays out: it measures what it must (the wrapped texts) and counts
//! the pages, painting nothing and starting no page.
class SheetLayout {
public:
    //! pageTotal: the pages the sheet takes, for the number at each page's foot; 0 for none
    //! (a book numbers its pages itself).
    SheetLayout(QPainter& painter, QPagedPaintDevice& device, const std::function<void()>& newPage,
        bool paint, const SheetContent& sheet, int pageTotal)
        : m_painter(painter)
        , m_newPage(newPage)
        , m_bPaint(paint)
        , m_bold(!SynthesisedBoldSmears(device))
        , m_width(device.width() * 25.4 * kUnitsPerMm / device.logicalDpiX())
        , m_height(device.height() * 25.4 * kUnitsPerMm / device.logicalDpiY())
        , m_titleBlock(TitleBlockRows(sheet, ChineseCatalogue()))
        , m_pageTotal(pageTotal)
    {
        m_painter.scale(device.logicalDpiX() / (25.4 * kUnitsPerMm),
            device.logicalDpiY() / (25.4 * kUnitsPerMm));
        PageHead();
    }

    //! Finishes the last page.
    void Finish() { PageFoot(); }

    void Title(const SheetContent& sheet)
    {
        if (m_bPaint) {
            m_painter.setFont(Font(kTitleSize, true));
            m_painter.drawText(
                QRectF(0, m_y, m_width, kTitleSize * 1.6), Qt::AlignCenter, FromUtf8(sheet.title));
        }
        m_y += kTitleSize * 1.8;
        if (m_bPaint) {
            m_painter.setFont(SheetFont(kBodySize));
            const QRectF line(0, m_y, m_width, kLineStep);
            m_painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, FromUtf8(sheet.program));
            m_painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, FromUtf8(sheet.date));
        }
        m_y += kLineStep;
        Rule();
    }

    //! A section's heading, on the page of the first linesAfter lines that follow it.
    void Heading(const QString& text, int linesAfter = 1)
    {
        Reserve(kSectionGap + kLineStep * (1 + linesAfter));
        m_y += kSectionGap;
        if (m_bPaint) {
            m_painter.setFont(Font(kHeadingSize, true));
            m_painter.drawText(
                QRectF(0, m_y, m_width, kLineStep), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        m_y += kLineStep;
    }

    //! One row of one or two cells, the second starting at the middle of the line.
    void Row(const QStringList& cells)
    {
        Reserve(kLineStep);
        const double cellWidth = cells.size() > 1 ? m_width / 2 : m_width;
        if (m_bPaint)
            m_painter.setFont(SheetFont(kBodySize));
        for (int i = 0; i < cells.size() && m_bPaint; ++i) {
            m_painter.drawText(QRectF(i * cellWidth + kIndent, m_y, cellWidth - kIndent, kLineStep),
                Qt::AlignLeft | Qt::AlignVCenter, cells[i]);
        }
        m_y += kLineStep;
    }

    //! A section's lines: rows of cells, or texts wrapped to the page.
    void Lines(const std::vector<SheetLine>& lines)
    {
        for (const SheetLine& line : lines) {
            if (!line.wrapped) {
                Row(Cells(line.cells));
                continue;
            }
            for (const std::string& text : line.cells)
                Wrapped(FromUtf8(text));
        }
    }

    void Checks(const SheetBlock& block)
    {
        const std::vector<SheetCheckRow>& rows = block.checks;
        Reserve(kLineStep * (static_cast<double>(rows.size()) + 1));
        TableRow(Cells(block.checkHeadings), true, false);
        for (const SheetCheckRow& row : rows) {
            TableRow(Cells({ row.check, row.capacity, row.demand, row.utilisation, row.verdict }),
                false, row.exceeded);
            // The method, what governs, and the intermediate values an engineer checks by
            // hand, under their check.
            for (const std::string* text : { &row.method, &row.detail }) {
                if (!text->empty())
                    Wrapped(FromUtf8(*text));
            }
            for (const std::string& term : row.terms)
                Row({ FromUtf8(term) });
        }
    }

    //! A text wrapped to the width of the page, indented as a row's cell.
    void Wrapped(const QString& text)
    {
        m_painter.setFont(SheetFont(kBodySize));
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QRectF area(kIndent, 0, m_width - kIndent, m_height);
        // At least a row's height, with the room above and below that a row's line leaves.
        constexpr double kPadding = 10;
        const double height
            = std::max(kLineStep, m_painter.boundingRect(area, flags, text).height() + kPadding);
        Reserve(height);
        if (m_bPaint) {
            m_painter.drawText(
                QRectF(kIndent, m_y + kPadding / 2, m_width - kIndent, height), flags, text);
        }
        m_y += height;
    }

    //! The plan drawing at its true scale, centred in a frame across the page, under its
    //! heading, which names the scale (for %1). The inputs are listed above it, so it goes
    //! without the legend; with bars (the evaluation's) the bottom bars are drawn on it.
    void Plan(const SheetBlock& block, PileKind pileKind, const DesignCase& designCase,
        const std::vector<BarGroup>& bars)
    {
        const QString number = FromUtf8(block.number);
        const double planHeight = block.planHeight * kUnitsPerMm;
        if (!m_bPaint) {
            // Where the plan and its heading stand does not depend on the drawing.
            Reserve(kSectionGap + kLineStep + planHeight);
            Heading(number);
            m_y += planHeight;
            return;
        }
        // The drawing's page keeps its margin inside the frame.
        const double frameWidth = m_width - kIndent;
        const double margins = 2 * kDrawingPageMargin;
        const DrawingFrame paper { frameWidth / kUnitsPerMm - margins, block.planHeight - margins,
            false, false, block.planMarks };
        const PlanDrawing drawing = ComposePlanDrawing(pileKind, designCase, paper, bars);
        Reserve(kSectionGap + kLineStep + planHeight);
        Heading(number + FromUtf8(WithArgs(block.heading, { FormatEntryNumber(drawing.scale) })));
        const QRectF frame(kIndent, m_y, frameWidth, planHeight);
        m_painter.save();
        m_painter.setPen(QPen(QColor(160, 160, 160), 2));
        m_painter.drawRect(frame);
        m_painter.restore();
        const PaperSize page = DrawingPageSize(drawing);
        const QPointF topLeft
            = frame.center() - QPointF(page.width, page.height) * (kUnitsPerMm / 2);
        PaintPlanDrawing(m_painter, drawing, topLeft, kUnitsPerMm);
        m_y += planHeight;
    }

    void Paragraph(const QString& text)
    {
        m_painter.setFont(SheetFont(kBodySize));
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QRectF area(0, 0, m_width, m_height);
        const double height = m_painter.boundingRect(area, flags, text).height();
        Reserve(kSectionGap + height);
        m_y += kSectionGap;
        if (m_bPaint)
            m_painter.drawText(QRectF(0, m_y, m_width, height), flags, text);
        m_y += height;
    }

private:
    QFont Font(int size, bool bold) const { return SheetFont(size, bold && m_bold); }

    static constexpr double kIndent = 40;

    void Rule()
    {
        if (m_bPaint) {
            m_painter.save();
            m_painter.setPen(QPen(Qt::black, 3));
            m_painter.drawLine(QPointF(0, m_y + 10), QPointF(m_width, m_y + 10));
            m_painter.restore();
        }
        m_y += 20;
    }

    void TableRow(const QStringList& cells, bool header, bool exceeded)
    {
        // A check named too long for its column ("深受弯构件受剪（GB 50010 G.0.3, G.0.4）")
        // takes its clause to a second line, which nothing else stands on.
        m_painter.save();
        m_painter.setFont(Font(kBodySize, header || exceeded));
        const double firstWidth = kCheckColumns[1] - kCheckColumns[0];
        QStringList first { cells.value(0) };
        const qsizetype clause = first[0].indexOf(QStringLiteral("（"));
        if (clause > 0 && m_painter.fontMetrics().horizontalAdvance(first[0]) > firstWidth)
            first = QStringList { first[0].left(clause), first[0].mid(clause) };
        if (m_bPaint) {
            m_painter.setPen(exceeded ? QColor(200, 0, 0) : QColor(Qt::black));
            for (int i = 0; i < cells.size(); ++i) {
                const double left = kIndent + kCheckColumns[i];
                const double right
                    = i + 1 < cells.size() ? kIndent + kCheckColumns[i + 1] : m_width;
                m_painter.drawText(QRectF(left, m_y, right - left, kLineStep),
                    Qt::AlignLeft | Qt::AlignVCenter, i == 0 ? first[0] : cells[i]);
            }
            if (first.size() > 1) {
                m_painter.drawText(QRectF(kIndent, m_y + kLineStep, m_width - kIndent, kLineStep),
                    Qt::AlignLeft | Qt::AlignVCenter, first[1]);
            }
        }
        m_painter.restore();
        m_y += kLineStep * first.size();
        if (header && m_bPaint) {
            m_painter.save();
            m_painter.setPen(QPen(Qt::black, 2));
            m_painter.drawLine(QPointF(kIndent, m_y), QPointF(m_width, m_y));
            m_painter.restore();
        }
    }

    //! Starts a new page unless height [0.1 mm] still fits on this one.
    void Reserve(double height)
    {
        if (m_y > 0 && m_y + height > m_height) {
            PageFoot();
            if (m_bPaint)
                m_newPage();
            ++m_pages;
            m_y = 0;
            PageHead();
        }
    }

    //! The title block in the page's top margin, over the paintable area's width: its rows
    //! of ruled cells, the cells of a row as wide as the columns of kTitleColumns give them.
    void PageHead()
    {
        if (!m_bPaint)
            return;
        m_painter.save();
        m_painter.setFont(SheetFont(kTitleBlockSize));
        m_painter.setPen(QPen(Qt::black, 2));
        const double top = -kTitleBlockRise;
        for (std::size_t row = 0; row < m_titleBlock.size() && row < std::size(kTitleColumns);
             ++row) {
            const std::vector<double>& columns = kTitleColumns[row];
            const double y = top + static_cast<double>(row) * kTitleRow;
            for (std::size_t i = 0; i < m_titleBlock[row].size() && i < columns.size(); ++i) {
                const double right = i + 1 < columns.size() ? columns[i + 1] * m_width : m_width;
                const QRectF cell(columns[i] * m_width, y, right - columns[i] * m_width, kTitleRow);
                m_painter.drawRect(cell);
                m_painter.drawText(cell.adjusted(kTitleInset, 0, -kTitleInset, 0),
                    Qt::AlignLeft | Qt::AlignVCenter, FromUtf8(m_titleBlock[row][i]));
            }
        }
        m_painter.restore();
    }

    //! "第 n 页 共 m 页" centred in the page's bottom margin, under the paintable area.
    void PageFoot()
    {
        if (!m_bPaint || m_pageTotal == 0)
            return;
        m_painter.save();
        m_painter.setFont(SheetFont(kTitleBlockSize));
        m_painter.drawText(QRectF(0, m_height + kFootDrop, m_width, kTitleRow), Qt::AlignCenter,
            FromUtf8(SheetPageNumber(m_pages, m_pageTotal, ChineseCatalogue())));
        m_painter.restore();
    }

public:
    int Pages() const { return m_pages; }

private:
    QPainter& m_painter;
    const std::function<void()>& m_newPage;
    int m_pages = 1;
    bool m_bPaint;
    bool m_bold; //!< headings, the table header and exceeded checks in bold
    double m_width; //!< paintable width [0.1 mm]
    double m_height; //!< paintable height [0.1 mm]
    double m_y = 0; //!< top of the next block [0.1 mm]
    std::vector<std::vector<std::string>> m_titleBlock;
    int m_pageTotal;
};

} // namespace

void SetUpSheetPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kPageMargin, kPageMargin, kPageMargin, kPageMargin), QPageLayout::Millimeter));
}

namespace {

//! Lays the sheet out, painting it when paint is set, its pages numbered of pageTotal when
//! that is not 0; the pages it takes.
int LayOutSheet(QPainter& painter, QPagedPaintDevice& device, const std::function<void()>& newPage,
    const CapResultRecord& record, const QDate& date, const SheetOptions& options, bool paint,
    int pageTotal = 0)
{
    painter.save();
    // The sheet is Chinese on every desktop and from the command line, as the files are.
    SheetContent sheet
        = ComposeSheet(record, date.toString(Qt::ISODate).toStdString(), ChineseCatalogue());
    sheet.titleBlock = options.titleBlock;
    const DesignCase& source = record.designCase;
    SheetLayout layout(painter, device, newPage, paint, sheet, pageTotal);
    layout.Title(sheet);
    for (const SheetBlock& block : sheet.blocks) {
        if (block.section == SheetSection::Plan) {
            layout.Plan(block, source.pileKind, source,
                options.planBars ? record.evaluation.bars : std::vector<BarGroup> {});
            layout.Lines(block.lines);
            continue;
        }
        if (!block.heading.empty())
            layout.Heading(FromUtf8(block.number + block.heading), block.keepWithHeading);
        if (block.section == SheetSection::Checks)
            layout.Checks(block);
        else
            layout.Lines(block.lines);
    }
    layout.Paragraph(FromUtf8(sheet.basis));
    layout.Finish();
    painter.restore();
    return layout.Pages();
}

} // namespace

int PaintCalculationSheetPages(QPainter& painter, QPagedPaintDevice& device,
    const std::function<void()>& newPage, const CapResultRecord& record, const QDate& date,
    const SheetOptions& options)
{
    return LayOutSheet(painter, device, newPage, record, date, options, true);
}

int CountCalculationSheetPages(QPainter& painter, QPagedPaintDevice& device,
    const CapResultRecord& record, const QDate& date, const SheetOptions& options)
{
    return LayOutSheet(painter, device, {}, record, date, options, false);
}

bool PaintCalculationSheet(QPagedPaintDevice& device, const CapResultRecord& record,
    const QDate& date, const SheetOptions& options)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int pages = CountCalculationSheetPages(painter, device, record, date, options);
    LayOutSheet(
        painter, device, [&device] { device.newPage(); }, record, date, options, true, pages);
    return painter.end();
}

QByteArray CalculationSheetPdf(
    const CapResultRecord& record, const QDate& date, const SheetOptions& options)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("桩承台计算书"));
    writer.setCreator(QString::fromUtf8(kAppTitle) + QStringLiteral(" " KELMORA_VERSION));
    SetUpSheetPage(writer);
    if (!PaintCalculationSheet(writer, record, date, options))
        return {};
    return bytes;
}

bool WriteCalculationSheet(const QString& path, const CapResultRecord& record, const QDate& date,
    QString& error, const SheetOptions& options)
{
    const QByteArray pdf = CalculationSheetPdf(record, date, options);
    if (pdf.isEmpty()) {
        error = CannotWriteMessage(path, SheetNotMadeReason());
        return false;
    }
    return WriteOutputFile(path, pdf, error);
}
