// The small plan sketches above the cap form buttons, the plan's cap form sketch as images.
#pragma once

#include "engine/design_case.h"
#include "ui/dialogs/cap_form_table.h"

#include <QImage>

//! The sketch of a cap form for the pile kind at the given size (DrawCapFormSketch): black
//! ground, the cap outline in white, hollow red piles (rings for round, squares for square
//! piles) and a yellow column at the centre, the default case's plan scaled to fit with a
//! small margin; the page's buttons show the very same drawing.
QImage DrawCapFormPicture(PileKind kind, CapForm code, PictureSize size);
