#include "output/project_book.h"

#include "document/cap_schedule.h"
#include "document/file_io.h"
#include "document/sheet_content.h"
#include "output/calculation_sheet.h"
#include "output/file_output.h"
#include "output/output_messages.h"
#include "output/schedule_pages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <numeric>

namespace {

// Laid out in tenths of a millimetre, as the calculation sheet is.
constexpr double kUnitsPerMm = 10;
constexpr int kContentsRowsPerPage = 30;
constexpr double kContentsTop = 200; //!< below the heading [0.1 mm]
constexpr double kContentsRow = 78;
constexpr int kFooterSize = 30;

QFont BookFont(int size, bool bold = false)
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

QString CapTitle(const ProjectCap& cap)
{
    return QCoreApplication::translate("ProjectBook", "%1  %2  ×%3")
        .arg(QString::fromStdString(cap.name),
            QString::fromUtf8(CapFormCaption(cap.designCase.capForm)))
        .arg(cap.count);
}

//! Where each part of the book starts [0-based pages].
struct BookPlan {
    int contents = 1; //!< the cover is page 0
    int schedule = 0;
    std::vector<int> sheets; //!< the first page of each cap's sheet
    int total = 0;
};

//! Takes whatever is written and keeps nothing: the pass that counts the sheets' pages.
class NullDevice final : public QIODevice {
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override { return length; }
};

//! The pages of every cap's sheet, from laying each out without painting it.
std::vector<int> CountSheetPages(const Project& project, const QDate& date)
{
    NullDevice nothing;
    nothing.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nothing);
    SetUpSheetPage(writer);
    QPainter painter(&writer);
    std::vector<int> pages;
    pages.reserve(project.caps.size());
    for (const ProjectCap& cap : project.caps) {
        pages.push_back(CountCalculationSheetPages(
            painter, writer, CalculateResultRecord(cap.designCase, cap.h0), date));
    }
    return pages;
}

BookPlan PlanBook(const Project& project, const QDate& date)
{
    BookPlan plan;
    const int entries = static_cast<int>(project.caps.size()) + 2; // 承台表, 计算书, caps
    const int contentsPages = (entries + kContentsRowsPerPage - 1) / kContentsRowsPerPage;
    plan.schedule = plan.contents + contentsPages;
    int next = plan.schedule + SchedulePageCount(project.caps.size());
    for (int pages : CountSheetPages(project, date)) {
        plan.sheets.push_back(next);
        next += pages;
    }
    plan.total = next;
    return plan;
}

//! The book's pages in order, each numbered at its foot as it is finished.
class BookPages {
public:
    BookPages(QPainter& painter, QPagedPaintDevice& device, int total)
        : m_painter(painter)
        , m_device(device)
        , m_total(total)
    {
    }

    //! Finishes this page and starts the next with the layout setUp gives it.
    void Next(void (*setUp)(QPagedPaintDevice&))
    {
        Footer();
        setUp(m_device);
        m_device.newPage();
        ++m_page;
    }
    //! Finishes this page and starts the next with the same layout.
    void Next()
    {
        Next([](QPagedPaintDevice&) {});
    }
    void Finish() { Footer(); }
    int Page() const { return m_page; }

private:
    //! The painter in tenths of a millimetre from the paintable area's top-left corner, the
    //! text font; the paintable width and height.
    QSizeF BeginMargin()
    {
        m_painter.save();
        m_painter.resetTransform();
        const double perUnit = m_device.logicalDpiY() / (25.4 * kUnitsPerMm);
        m_painter.scale(perUnit, perUnit);
        m_painter.setFont(BookFont(kFooterSize));
        m_painter.setPen(Qt::black);
        return QSizeF(m_device.width() / perUnit, m_device.height() / perUnit);
    }

    //! "第 n 页 共 N 页" centred in the bottom margin, under the paintable area.
    void Footer()
    {
        const QSizeF page = BeginMargin();
        m_painter.drawText(QRectF(0, page.height() + 40, page.width(), 60), Qt::AlignCenter,
            QCoreApplication::translate("ProjectBook", "第 %1 页 共 %2 页")
                .arg(m_page + 1)
                .arg(m_total));
        m_painter.restore();
    }

    QPainter& m_painter;
    QPagedPaintDevice& m_device;
    int m_total;
    int m_page = 0;
};

//! The painter scaled to tenths of a millimetre over the device's paintable area; the
//! paintable width and height in those units.
QSizeF ScaleToMillimetres(QPainter& painter, QPagedPaintDevice& device)
{
    const double perUnit = device.logicalDpiX() / (25.4 * kUnitsPerMm);
    painter.scale(perUnit, device.logicalDpiY() / (25.4 * kUnitsPerMm));
    return QSizeF(
        device.width() / perUnit, device.height() * 25.4 * kUnitsPerMm / device.logicalDpiY());
}

void PaintCover(
    QPainter& painter, QPagedPaintDevice& device, const Project& project, const BookTitle& title)
{
    painter.save();
    const QSizeF page = ScaleToMillimetres(painter, device);
    long long total = 0;
    for (const ProjectCap& cap : project.caps)
        total += cap.count;
    const struct {
        double top;
        int size;
        bool bold;
        QString text;
    } lines[] = {
        { 700, 110, true, QCoreApplication::translate("ProjectBook", "桩承台计算书") },
        { 950, 70, false, title.project },
        { 1150, 40, false,
            QCoreApplication::translate("ProjectBook", "共 %1 种承台，合计 %2 个")
                .arg(project.caps.size())
                .arg(total) },
        { 2000, 40, false,
            QCoreApplication::translate("ProjectBook", "日期：%1")
                .arg(title.date.toString(Qt::ISODate)) },
        { 2100, 40, false,
            QCoreApplication::translate("ProjectBook", "程序：承台计算 %1")
                .arg(QStringLiteral(KELMORA_VERSION)) },
    };
    for (const auto& line : lines) {
        painter.setFont(BookFont(line.size, line.bold));
        painter.drawText(
            QRectF(0, line.top, page.width(), line.size * 2.0), Qt::AlignCenter, line.text);
    }
    painter.restore();
}

//! One line of the contents: title at the left, indented by level, the page number at the
//! right, dots between.
void ContentsLine(
    QPainter& painter, double width, double top, int level, const QString& title, int page)
{
    const QRectF line(level * 60.0, top, width - level * 60.0, kContentsRow);
    const QString number = QString::number(page + 1);
    const QFontMetricsF metrics(painter.font());
    const double titleWidth = metrics.horizontalAdvance(title);
    const double numberWidth = metrics.horizontalAdvance(number);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, number);
    const double dot = metrics.horizontalAdvance(QLatin1Char('.'));
    const int dots = static_cast<int>((line.width() - titleWidth - numberWidth - 40) / dot);
    if (dots > 0)
        painter.drawText(QRectF(line.left() + titleWidth + 20, top, dots * dot, kContentsRow),
            Qt::AlignLeft | Qt::AlignVCenter, QString(dots, QLatin1Char('.')));
}

void PaintContents(QPainter& painter, QPagedPaintDevice& device, BookPages& pages,
    const Project& project, const BookPlan& plan)
{
    // The entries: the schedule, the heading of the sheets, then every cap under it.
    const int entries = static_cast<int>(project.caps.size()) + 2;
    for (int entry = 0; entry < entries; ++entry) {
        const int onPage = entry % kContentsRowsPerPage;
        if (entry > 0 && onPage == 0)
            pages.Next();
        painter.save();
        const QSizeF page = ScaleToMillimetres(painter, device);
        if (onPage == 0) {
            painter.setFont(BookFont(70, true));
            painter.drawText(QRectF(0, 0, page.width(), 150), Qt::AlignCenter,
                QCoreApplication::translate("ProjectBook", "目　录"));
        }
        painter.setFont(BookFont(38));
        const double top = kContentsTop + onPage * kContentsRow;
        if (entry == 0)
            ContentsLine(painter, page.width(), top, 0,
                QCoreApplication::translate("ProjectBook", "承台表"), plan.schedule);
        else if (entry == 1)
            ContentsLine(painter, page.width(), top, 0,
                QCoreApplication::translate("ProjectBook", "计算书"),
                plan.sheets.empty() ? plan.schedule : plan.sheets.front());
        else
            ContentsLine(painter, page.width(), top, 1,
                CapTitle(project.caps[static_cast<std::size_t>(entry - 2)]),
                plan.sheets[static_cast<std::size_t>(entry - 2)]);
        painter.restore();
    }
}

std::vector<PdfOutlineItem> Outline(const Project& project, const BookPlan& plan)
{
    PdfOutlineItem sheets { QCoreApplication::translate("ProjectBook", "计算书").toStdString(),
        plan.sheets.empty() ? plan.schedule : plan.sheets.front(), {} };
    for (std::size_t i = 0; i < project.caps.size(); ++i)
        sheets.children.push_back({ CapTitle(project.caps[i]).toStdString(), plan.sheets[i], {} });
    return { { QCoreApplication::translate("ProjectBook", "封面").toStdString(), 0, {} },
        { QCoreApplication::translate("ProjectBook", "目录").toStdString(), plan.contents, {} },
        { QCoreApplication::translate("ProjectBook", "承台表").toStdString(), plan.schedule, {} },
        std::move(sheets) };
}

} // namespace

bool PaintProjectBook(QPagedPaintDevice& device, const Project& project, const BookTitle& title,
    std::vector<PdfOutlineItem>* outline)
{
    const BookPlan plan = PlanBook(project, title.date);
    SetUpSheetPage(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    BookPages pages(painter, device, plan.total);
    PaintCover(painter, device, project, title);
    pages.Next();
    PaintContents(painter, device, pages, project, plan);
    pages.Next(SetUpSchedulePage);
    PaintSchedulePages(
        painter, device, [&pages] { pages.Next(); }, project, title.project);
    const std::function<void()> newPage = [&pages] { pages.Next(); };
    for (const ProjectCap& cap : project.caps) {
        pages.Next(SetUpSheetPage);
        SheetOptions options;
        options.titleBlock.project = title.project.toStdString();
        options.titleBlock.cap = cap.name;
        options.titleBlock.count = std::to_string(cap.count);
        PaintCalculationSheetPages(painter, device, newPage,
            CalculateResultRecord(cap.designCase, cap.h0), title.date, options);
    }
    pages.Finish();
    if (outline)
        *outline = Outline(project, plan);
    return painter.end();
}

namespace {

using PdfPainting = std::function<bool(QPdfWriter& writer, std::vector<PdfOutlineItem>& outline)>;

//! Paints through Qt's PDF writer straight into the file that replaces path, adds the
//! outline at its end, and puts it in place of path once it is whole.
bool WritePdf(
    const QString& path, const QString& documentTitle, const PdfPainting& paint, QString& error)
{
    ReplacingFile file;
    std::string reason;
    if (!file.Open(QFile::encodeName(path).toStdString(), reason)) {
        error = CannotWriteMessage(path, QString::fromLocal8Bit(reason.c_str()));
        return false;
    }
    std::vector<PdfOutlineItem> outline;
    bool painted = false;
    {
        SinkDevice device(file);
        QPdfWriter writer(&device);
        writer.setTitle(documentTitle);
        writer.setCreator(QStringLiteral("承台计算 " KELMORA_VERSION));
        painted = paint(writer, outline);
    }
    if (!painted) {
        error = CannotWriteMessage(path, PdfNotMadeReason());
        return false;
    }
    if (!AppendPdfOutline(file, outline, reason)) {
        error = CannotWriteMessage(path, QString::fromStdString(reason));
        return false;
    }
    if (!file.Commit(reason)) {
        error = CannotWriteMessage(path, QString::fromLocal8Bit(reason.c_str()));
        return false;
    }
    return true;
}

} // namespace

std::optional<QString> FindBookProblem(const Project& project)
{
    const std::vector<RefusedCap> refused = FindRefusedCaps(project);
    if (refused.empty())
        return std::nullopt;
    return BookRefusedMessage(QString::fromStdString(refused.front().name),
        QString::fromStdString(refused.front().reason));
}

bool WriteProjectBook(
    const QString& path, const Project& project, const BookTitle& title, QString& error)
{
    if (project.caps.empty()) {
        error = CannotWriteMessage(path, NoCapsReason());
        return false;
    }
    if (const std::optional<QString> problem = FindBookProblem(project)) {
        error = *problem;
        return false;
    }
    return WritePdf(
        path, QCoreApplication::translate("ProjectBook", "桩承台计算书 — %1").arg(title.project),
        [&](QPdfWriter& writer, std::vector<PdfOutlineItem>& outline) {
            return PaintProjectBook(writer, project, title, &outline);
        },
        error);
}

bool WriteSchedulePdf(
    const QString& path, const Project& project, const BookTitle& title, QString& error)
{
    return WritePdf(
        path, QCoreApplication::translate("ProjectBook", "承台表 — %1").arg(title.project),
        [&](QPdfWriter& writer, std::vector<PdfOutlineItem>& outline) {
            SetUpSchedulePage(writer);
            QPainter painter;
            if (!painter.begin(&writer))
                return false;
            PaintSchedulePages(
                painter, writer, [&writer] { writer.newPage(); }, project, title.project);
            outline.push_back(
                { QCoreApplication::translate("ProjectBook", "承台表").toStdString(), 0, {} });
            return painter.end();
        },
        error);
}
