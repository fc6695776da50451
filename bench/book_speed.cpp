// The calculation book's pages per second beside its floor, Qt's PDF writer painting the same
// caps' sheets one after another to a file (no cover, contents, schedule, page numbers or
// bookmarks): runs of each in turn, so that both see the same load of a shared machine.
// Usage: book_speed PROJECT.kelmora [RUNS]   (bench/book_speed.sh makes the project; RUNS 5)
// Target: the book at 700 pages/s or more.
#include "document/project.h"
#include "document/sheet_content.h"
#include "output/calculation_sheet.h"
#include "output/project_book.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

//! The floor: every cap's sheet painted once through Qt's PDF writer to path; its pages.
int PaintSheetsAlone(const Project& project, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    QPdfWriter writer(&file);
    SetUpSheetPage(writer);
    QPainter painter(&writer);
    const QDate date(2026, 12, 18);
    const std::function<void()> newPage = [&writer] { writer.newPage(); };
    int pages = 0;
    for (const ProjectCap& cap : project.caps) {
        if (pages > 0)
            writer.newPage();
        pages += PaintCalculationSheetPages(
            painter, writer, newPage, CalculateResultRecord(cap.designCase, cap.h0), date);
    }
    painter.end();
    return pages;
}

//! The pages of the PDF file at path, as its page objects.
int PdfPages(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? static_cast<int>(file.readAll().count("/Type /Page\n"))
                                          : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: book_speed PROJECT.kelmora [RUNS]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication application(argc, argv);
    Project project;
    std::string error;
    if (!LoadProject(argv[1], project, error)) {
        std::fprintf(stderr, "book_speed: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QTemporaryDir folder;
    const QString floorPath = folder.filePath(QStringLiteral("sheets.pdf"));
    const QString bookPath = folder.filePath(QStringLiteral("book.pdf"));
    std::vector<double> floorRates, bookRates;
    int floorPages = 0, bookPages = 0;
    for (int run = 0; run < runs; ++run) {
        Clock::time_point start = Clock::now();
        floorPages = PaintSheetsAlone(project, floorPath);
        floorRates.push_back(floorPages / Seconds(start));
        start = Clock::now();
        QString message;
        if (!WriteProjectBook(
                bookPath, project, { QStringLiteral("bench"), QDate(2026, 12, 18) }, message)) {
            std::fprintf(stderr, "book_speed: %s\n", qPrintable(message));
            return 1;
        }
        const double seconds = Seconds(start);
        bookPages = PdfPages(bookPath);
        bookRates.push_back(bookPages / seconds);
    }
    const double floor = Median(floorRates), book = Median(bookRates);
    std::printf("%zu caps, median of %d runs each, in turn\n", project.caps.size(), runs);
    std::printf("floor, the sheets alone through Qt's PDF writer: %5d pages, %6.0f pages/s\n",
        floorPages, floor);
    std::printf("the calculation book:                            %5d pages, %6.0f pages/s "
                "(%.2f of the floor; target >= 700 pages/s: %s)\n",
        bookPages, book, book / floor, book >= 700 ? "met" : "NOT met");
    return 0;
}
