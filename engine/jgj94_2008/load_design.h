// A JGJ 94-2008 cap from the building's loads (3.1.7): the cap over every basic combination,
// the piles with the weight of cap and soil under every standard one, and the local
// compression under the column, on the case's own real-size layout.
#pragma once

#include "engine/jgj94_2008/envelope.h"
#include "engine/jgj94_2008/pile_checks.h"

#include <optional>
#include <vector>

struct LoadDesign {
    //! The combinations checked: the loading's, or the case's own F, Mx, My as its one basic
    //! combination (CombinationsOf). Every combination index below is into these.
    std::vector<LoadCombination> combinations;
    //! The cap checks; without a basic combination it has none, and says why in a note.
    CapEnvelope cap;
    double A = 0; //!< the cap's plan area, its outline's as drawn [m2]
    //! The piles under the standard combinations, the horizontal forces' moments taken with
    //! the cap's stated thickness (none known without a basic combination or a depth).
    PileChecks piles;
    std::optional<LoadCheck> localCompression; //!< where the column's grade is given
};

//! designCase with loading, at the effective depth h0Selected [m] where the engineer gives
//! one, else at the governing depth over the basic combinations. The inputs are not checked
//! here (FindLoadingProblem and the case's own checks do that); out of range they give NaN
//! results, never a crash.
LoadDesign EvaluateLoadDesign(const DesignCase& designCase, const CapLoading& loading,
    std::optional<double> h0Selected = std::nullopt);

//! The cap checks of designCase over its own loading's basic combinations (EvaluateLoadDesign's
//! cap), the JGJ 94-2008 edition's evaluation. A case with no combinations and no horizontal
//! force is evaluated as EvaluateJgj2008 evaluates it, to the bit.
DesignEvaluation EvaluateJgj2008Loads(
    const DesignCase& designCase, std::optional<double> h0Selected = std::nullopt);
