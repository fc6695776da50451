// The calculation sheet of one calculation (A4, Chinese): on a PDF file or a printer.
#pragma once

#include "document/sheet_content.h"
#include "document/ui_operations.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;

//! What the sheet shows beyond the calculation.
struct SheetOptions {
    //! The bottom bars on the sheet's plan (they are always listed in words); off by default,
    //! so that the plan is the one the plan files show without bars.
    bool planBars = false;
    //! What the title block at the head of every page names: the project and the cap of a
    //! project's sheet; blank lines for what it leaves empty.
    SheetTitleBlock titleBlock {};
};

//! Sets the sheet's page on a PDF writer or printer: A4 portrait with 20 mm margins.
void SetUpSheetPage(QPagedPaintDevice& device);

//! Paints the sheet of record, dated date, within the device's paintable page area (a
//! second page only when a page is too short), every page with the title block in its top
//! margin and "第 n 页 共 m 页" in its bottom one. Call SetUpSheetPage first for A4. False
//! when no painter could begin on the device. The record's evaluation may be of either code
//! edition (EvaluateDesign's); the sheet follows it.
bool PaintCalculationSheet(QPagedPaintDevice& device, const CapResultRecord& record,
    const QDate& date, const SheetOptions& options = {});

//! Paints the sheet of record as one part of a longer document (the calculation book):
//! with painter, already begun on device, from the top of the device's current page;
//! newPage starts each further page. Every page has the title block; the book numbers the
//! pages itself. The painter's state is as
//! it was afterwards. Returns the number of pages the sheet took.
int PaintCalculationSheetPages(QPainter& painter, QPagedPaintDevice& device,
    const std::function<void()>& newPage, const CapResultRecord& record, const QDate& date,
    const SheetOptions& options = {});

//! The pages PaintCalculationSheetPages takes for record on device, found by laying the sheet
//! out without painting it: the wrapped texts are measured with painter, begun on device
//! (or on a device of the same page), and nothing is painted and no page started.
int CountCalculationSheetPages(QPainter& painter, QPagedPaintDevice& device,
    const CapResultRecord& record, const QDate& date, const SheetOptions& options = {});

//! The sheet as a PDF document with its CJK font embedded; empty on failure.
QByteArray CalculationSheetPdf(
    const CapResultRecord& record, const QDate& date, const SheetOptions& options = {});

//! Writes the sheet as PDF to path, replacing an existing file only once the new one is
//! complete. False with a message for the user that names the file in error.
bool WriteCalculationSheet(const QString& path, const CapResultRecord& record, const QDate& date,
    QString& error, const SheetOptions& options = {});
