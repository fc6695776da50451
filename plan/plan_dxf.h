// The cap plan as a DXF R12 drawing at real size, for CAD programs.
#pragma once

#include "document/file_io.h"
#include "engine/design_case.h"
#include "plan/plan_drawing.h"

#include <memory>
#include <string>
#include <vector>

//! Layer names and their ACI colours, after the screen's pens (red 1, blue 5, black 7);
//! the dimensions, centre lines and leaders green (3), as CAD drawings keep them.
inline constexpr const char* kDxfPileLayer = "PILE";
inline constexpr const char* kDxfCapLayer = "CAP";
inline constexpr const char* kDxfColumnLayer = "COLUMN";
inline constexpr const char* kDxfAnnotationLayer = "DIM";
inline constexpr const char* kDxfTextLayer = "TEXT";
//! The bottom bars and their labels, magenta (6); in the file only when they are drawn.
inline constexpr const char* kDxfRebarLayer = "REBAR";
inline constexpr int kDxfRebarColor = 6;
//! The top bars lie on the bars' layer in green, each entity with its own colour.
inline constexpr int kDxfTopRebarColor = 3;
inline constexpr int kDxfPileColor = 1;
inline constexpr int kDxfCapColor = 7;
inline constexpr int kDxfColumnColor = 5;
inline constexpr int kDxfAnnotationColor = 3;
inline constexpr int kDxfTextColor = 7;

//! The plan drawing of the plan's own page (kPlanPageFrame) as DXF: PlanDrawingDxf; with the
//! bottom bars when bars has any (CapBarsOf's for designCase).
std::string CapPlanDxf(PileKind pileKind, const DesignCase& designCase, std::string& error,
    const std::vector<BarGroup>& bars = {});

//! The DXF R12 text of a drawing at real size: millimetres ($INSUNITS 4), y up, the column
//! centre at the origin; circles as circles, closed paths as closed polylines, other lines
//! as lines, and the texts in GBK ($DWGCODEPAGE ANSI_936), each scale times its paper size
//! high. The layer REBAR is in the file only when the drawing has bars. Empty with the reason
//! in error when the file could not be made.
std::string PlanDrawingDxf(const PlanDrawing& drawing, std::string& error);

//! A real as dxflib's writer writes a group's value: printf's "%.16f", then the zeros at its
//! end cut away down to one digit after the point ("875.0", "-505.0500000000000114").
std::string DxfRealText(double value);

//! True when the drawing has the bars' layer (a path or text on DrawingLayer::Rebar).
bool HasRebarLayer(const PlanDrawing& drawing);

//! A DXF drawing written to a sink as it is made, piece by piece, so that a drawing of any
//! size never has to be held whole: the header and tables first (they need the drawing's
//! extents and layers), then the entities one by one, then the end. The text is
//! PlanDrawingDxf's for the same items in the same order.
class DxfWriter {
public:
    explicit DxfWriter(ByteSink& sink);
    ~DxfWriter();
    DxfWriter(const DxfWriter&) = delete;
    DxfWriter& operator=(const DxfWriter&) = delete;

    //! The header (the extents, the units, the code page) and the tables (the view that opens
    //! on extents, the layers, with REBAR when rebar is set), and the start of the entities.
    void Begin(const DrawingBox& extents, bool rebar);
    void Circle(const DrawingCircle& circle);
    void Path(const DrawingPath& path);
    //! A text of a drawing at 1:scale. False when its characters have no GBK code.
    bool Text(const DrawingText& text, double scale, std::string& error);
    //! The end of the entities and of the file.
    void End();

private:
    struct Dxf;
    std::unique_ptr<Dxf> m_dxf;
};
