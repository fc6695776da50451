// The calculation book of a project: a cover, the contents, the schedule and each cap's
// calculation sheet, every page numbered; as one PDF with bookmarks, or in the print preview.
// The caps are evaluated and painted one at a time, so memory does not grow with their
// number beyond the page being drawn.
#pragma once

#include "document/project.h"
#include "output/pdf_outline.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class QPagedPaintDevice;

//! What the cover names.
struct BookTitle {
    QString project; //!< the project's name
    QDate date;
};

//! Paints the book on device (a printer, or a PDF writer): the cover, the contents, the
//! schedule, then each cap's sheet at its chosen depth, every page numbered "第 n 页 共 N 页"
//! at its foot. outline, when given, receives the bookmarks: the contents, the schedule and
//! each cap under 计算书, with their pages. False when no painter could begin on device.
bool PaintProjectBook(QPagedPaintDevice& device, const Project& project, const BookTitle& title,
    std::vector<PdfOutlineItem>* outline = nullptr);

//! Why the project's book is not made: a cap the calculation refuses (FindRefusedCaps), whose
//! sheet would print the formulas' numbers for a cap that cannot be built. The message names
//! the first such cap and the reason; nothing when every cap can be calculated.
std::optional<QString> FindBookProblem(const Project& project);

//! Writes the book to path as PDF with bookmarks, replacing an existing file only once the
//! new one is complete. False with a message for the user that names the file in error, also
//! for a project without caps, and FindBookProblem's for a cap the calculation refuses.
bool WriteProjectBook(
    const QString& path, const Project& project, const BookTitle& title, QString& error);

//! The schedule alone, as the book prints it, to a PDF file at path (the same way).
bool WriteSchedulePdf(
    const QString& path, const Project& project, const BookTitle& title, QString& error);
