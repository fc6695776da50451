// The dimension lines of the cap plan: pile spacings with the edge distances, the overall
// size of the cap and the size of the column, in rows around the plan.
#pragma once

#include "plan/drawing_sketch.h"
#include "plan/exact_plan.h"

#include <string>

//! A length as a dimension figure: whole millimetres ("1516", "875") [m → text], as building
//! drawings give them; each span its own length rounded, as CAD programs measure it.
std::string DimensionFigure(double metres);

//! Adds the rows around body, the paper box of the cap, its piles and its column: below,
//! the chain over the distinct pile centres along x from cap edge to cap edge, then the
//! overall width; left, the same along y and the overall depth; above, the column width b;
//! right, the column depth h. Dimension points closer together than can be drawn are one.
void AddPlanDimensions(DrawingSketch& sketch, const ExactCapPlan& plan, const PaperBox& body);
