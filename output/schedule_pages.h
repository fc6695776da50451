// The schedule (承台表) on paper: A4 landscape pages of a fixed number of rows, the same on
// its own PDF and in the calculation book.
#pragma once

#include "document/project.h"

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;

//! Rows of caps on one schedule page.
inline constexpr int kScheduleRowsPerPage = 24;

//! The schedule's page: A4 landscape, 15 mm margins.
void SetUpSchedulePage(QPagedPaintDevice& device);

//! How many pages the schedule of capCount caps takes (at least one, for the heading).
int SchedulePageCount(std::size_t capCount);

//! Paints the schedule of project with painter, begun on device whose current page is set
//! up by SetUpSchedulePage: the title names the project, then kScheduleRowsPerPage caps a
//! page, each evaluated as it is painted, and under the last the totals (ScheduleTotals): a
//! row with the caps' count and the quantities summed, and the totals in words. newPage
//! starts each further page.
void PaintSchedulePages(QPainter& painter, QPagedPaintDevice& device,
    const std::function<void()>& newPage, const Project& project, const QString& projectName);
