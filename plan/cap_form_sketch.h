// The small plan sketch of a cap form on the form buttons of the input dialogs, the desktop's
// and the page's: one drawing in whole pixels, so that every canvas shows the same picture.
#pragma once

#include "engine/design_case.h"
#include "plan/canvas.h"

#include <string>

//! The size of a sketch [pixels].
struct SketchSize {
    int width, height;
};

inline constexpr CanvasColor kSketchGroundColor { 0, 0, 0 };
inline constexpr CanvasColor kSketchOutlineColor { 255, 255, 255 };
inline constexpr CanvasColor kSketchPileColor { 255, 0, 0 };
inline constexpr CanvasColor kSketchColumnColor { 255, 255, 0 };

//! Space between the sketch and the picture's edge [pixels].
inline constexpr int kSketchMargin = 3;

//! Draws the sketch of a cap form for the pile kind, size pixels large, from (0, 0): the
//! default case's plan scaled to fit within the margin, centred, on a black ground; the cap
//! outline in white, the column filled yellow, then the piles hollow in red (rings of whole
//! pixels for round piles, squares for square ones), so that a pile under the column (forms
//! 5, 7, 9, 11) stays seen. Only FillRectangle and Pixels: no canvas rounds anything. A code
//! that is not a cap form gives the black ground alone.
void DrawCapFormSketch(Canvas& canvas, PileKind kind, CapForm code, SketchSize size);

//! The same sketch as an SVG element for a web page, size pixels large and scaled by the
//! page (its viewBox): DrawCapFormSketch on an SvgCanvas, without the XML declaration, which
//! has no place inside HTML.
std::string CapFormSketchSvg(PileKind kind, CapForm code, SketchSize size);
