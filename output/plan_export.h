// The cap plan written as a file: PNG, SVG, PDF or DXF, chosen by the file's extension.
#pragma once

#include "engine/cap_bars.h"
#include "engine/design_case.h"

#include <QByteArray>
#include <QString>

//! The file types of the plan for a save dialog, PNG first.
QString PlanExportFilter();

//! path with the extension of the save dialog's selected filter (one of PlanExportFilter's)
//! appended when it has none of the plan's four, so that a name typed without an
//! extension gets the chosen type.
QString PlanPathForFilter(const QString& path, const QString& selectedFilter);

// Each is the one plan drawing (ComposePlanDrawing) of the plan's A4 landscape page: true to
// scale, dimensioned, with its labels, title and legend. With bars (CapBarsOf's for the case
// and its evaluation) the bottom bars are drawn too, on a layer of their own; without them,
// as by default, the drawing is the plan alone.

//! The drawing as an image of its own page's size, at kDrawingImagePixelsPerMm.
QByteArray PlanPng(
    PileKind pileKind, const DesignCase& designCase, const std::vector<BarGroup>& bars = {});
//! The drawing as SVG on a page of its own size, in millimetres.
QByteArray PlanSvg(
    PileKind pileKind, const DesignCase& designCase, const std::vector<BarGroup>& bars = {});
//! The drawing at its scale, centred on an A4 landscape page, with its font embedded.
QByteArray PlanPdf(
    PileKind pileKind, const DesignCase& designCase, const std::vector<BarGroup>& bars = {});

//! Writes the plan to path in the format of its extension (.png, .svg, .pdf or .dxf, in any
//! letter case), replacing an existing file only once the new one is complete. False with
//! a message for the user that names the file in error, for another extension or a failed
//! write. The bars as for PlanPng; in DXF on the layer REBAR.
bool ExportPlan(const QString& path, PileKind pileKind, const DesignCase& designCase,
    QString& error, const std::vector<BarGroup>& bars = {});
