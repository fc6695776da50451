// The project's rules for any front end: what a calculation leaves on the cap it designed.
#pragma once

#include "engine/design_evaluation.h"

#include <optional>

//! The chosen depth [m] a calculation leaves on its cap: the depth the results dialog closed
//! with when it is not the governing depth and is a depth at all; none otherwise, so that the
//! governing depth typed back clears the choice.
std::optional<double> ChosenDepthAfter(const DesignEvaluation& evaluation);
