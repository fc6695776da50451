// Every cap of a project in one drawing: each cap's plan at real size, dimensioned, in a grid
// of rows, labelled under it with its name and count; for one DXF file of the whole project.
#pragma once

#include "document/file_io.h"
#include "document/project.h"

#include <string>

//! The size of each cap's label on paper [mm em], at its plan's scale.
inline constexpr double kCapLabelSize = 5.0;
//! The space left between the plans of the grid, as a part of the largest plan's size.
inline constexpr double kGridGap = 0.25;

//! Writes the project's drawing to sink as DXF R12 text (DxfWriter's): cap i's plan (as its
//! own sheet draws it, without title and legend) in row i / columns, column i % columns of a
//! grid of square-ish shape, every cell as large as the largest plan, the label "CT-1 ×2"
//! centred under the plan. Every plan is drawn at the drawing's one scale, the largest at
//! which some cap alone first fits its own page (PlanDrawingLeastScale), so that a text is as
//! high on every cap (3 mm, the dimension figures 2.5 mm, the labels 5 mm on paper, times the
//! scale). Characters of a cap name that have no
//! GBK code are written as "?". The caps are composed one at a time and written cap by cap,
//! so that memory does not grow with their number: what the grid needs of every cap before
//! the first is written waits in a temporary file. False with the reason in error when the
//! drawing could not be made or the project has no caps; sink then holds no whole drawing.
bool WriteProjectDxf(const Project& project, ByteSink& sink, std::string& error);
