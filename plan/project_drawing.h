// Every cap of a project in one drawing: each cap's plan at real size, dimensioned, in a grid
// of rows, labelled under it with its name and count; for one DXF file of the whole project.
#pragma once

#include "document/project.h"
#include "plan/plan_drawing.h"

#include <string>

//! The size of each cap's label on paper [mm em], at its plan's scale.
inline constexpr double kCapLabelSize = 5.0;
//! The space left between the plans of the grid, as a part of the largest plan's size.
inline constexpr double kGridGap = 0.25;

//! The project's drawing: cap i's plan (as its own sheet draws it, without title and legend)
//! in row i / columns, column i % columns of a grid of square-ish shape, every cell as large
//! as the largest plan, the label "CT-1 ×2" centred under the plan. Texts keep the height
//! they have on the cap's own plan. The drawing is at the scale of the first cap's plan.
PlanDrawing ComposeProjectDrawing(const Project& project);

//! The project's drawing as DXF R12 text (PlanDrawingDxf); characters of a cap name that
//! have no GBK code are written as "?". Empty with the reason in error when it could not be
//! made, or the project has no caps.
std::string ProjectDxf(const Project& project, std::string& error);
