// The project's rules for any front end: the name a new cap is offered, which case a cap may
// hold, and what a calculation leaves on the cap it designed. The desktop's cap commands and
// the page's project go through these.
#pragma once

#include "document/project.h"
#include "engine/design_evaluation.h"

#include <optional>
#include <string>
#include <string_view>

//! Whether a cap of project other than the one at exceptIndex (-1: none) is named name.
bool IsNameTaken(const Project& project, std::string_view name, int exceptIndex = -1);

//! A name no cap of project has, for a cap added or copied after the one named base: base's
//! trailing number counted up ("CT-3" gives "CT-4", or "CT-5" when CT-4 is taken, "ZJ-09"
//! gives "ZJ-10"), "CT-1" onwards when base ends in no number, base's prefix and 1 onwards
//! when its number is too large to count on.
std::string FreeCapName(const Project& project, std::string_view base);

//! Why cap cannot go into project at index, inserted there or in place of the cap there: the
//! calculation refuses its case, or the file would not read it back (the other code edition's
//! loads, which the input dialog does not show, left unusable by an OK it refused), in the
//! wording asked for. A cap holding such a case would keep the whole project from being saved.
std::optional<std::string> FindCapProblem(
    Project project, int index, bool insert, const ProjectCap& cap, Wording wording);

//! The chosen depth [m] a calculation leaves on its cap: the depth the results dialog closed
//! with when it is not the governing depth and is a depth at all; none otherwise, so that the
//! governing depth typed back clears the choice.
std::optional<double> ChosenDepthAfter(const DesignEvaluation& evaluation);
