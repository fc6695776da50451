// The small plan sketches on the cap form buttons of the browser's input dialog, as SVG.
#pragma once

#include "engine/design_case.h"

#include <string>

//! The sketch of a cap form for the pile kind: the default case's plan on a black ground,
//! the cap outline in white, hollow red piles (circles for round, squares for square piles)
//! and the column filled yellow, fitted to the picture with a small margin. The SVG has no
//! size of its own, so the page sets it; lines stay one pixel wide at any size. An empty
//! black picture for a code that is not a cap form.
std::string CapFormSketchSvg(PileKind kind, CapForm code);
