// What the output layer tells the engineer when a file cannot be made, in the interface
// language (the desktop's translation; the command line shows the Chinese as written). The
// files themselves (sheet, book, schedule, plan) are Chinese in every language.
#pragma once

#include <QString>
#include <QStringList>

//! "无法写入文件“PATH”：REASON": path in the system's separators.
QString CannotWriteMessage(const QString& path, const QString& reason);

//! The reason when Qt's PDF writer did not paint the pages (no font, no memory).
QString PdfNotMadeReason();

//! The reason a book is not made of a project that holds no cap yet.
QString NoCapsReason();

//! The reason a calculation sheet could not be painted.
QString SheetNotMadeReason();

//! The reason a plan's PNG, SVG or PDF came out empty.
QString PlanNotMadeReason();

//! The reason a plan's DXF could not be made, with the drawing's own reason.
QString DxfNotMadeReason(const QString& reason);

//! A plan asked for in a file type it is not made in (suffix "" for a name without one),
//! with the extensions it is made in ("png", "svg" …) as a list.
QString UnsupportedPlanTypeReason(const QString& suffix, const QStringList& extensions);

//! A book not made because the calculation refuses one of the project's caps, naming the
//! cap and the reason.
QString BookRefusedMessage(const QString& capName, const QString& reason);
