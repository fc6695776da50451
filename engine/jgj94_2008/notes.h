// The plausibility notes of a current-code design: what an engineer should look at again,
// without stopping the calculation.
#pragma once

#include "engine/jgj94_2008/checks.h"
#include "engine/jgj94_2008/depth.h"
#include "engine/wording.h"

#include <span>
#include <vector>

//! Notes in both wordings, each naming its clause: pile spacing below 3d (3.3.3); edge distance
//! below the pile size or a pile's edge nearer than 150 mm to the cap edge (4.2.1); a_s that
//! leaves the bottom bars less cover than 50 mm on blinding or 70 mm without (4.2.3-5), or
//! than a large-diameter pile's 100 mm embedment (4.2.4-1); piles in
//! tension; a moment the layout cannot share out; the two-pile cap as a deep beam; a check that
//! cannot be met at any depth or has no depth; bars below the least ratio (4.2.3); the least
//! thickness (4.2.1). required holds the checks' depths in the order of e.checks.
std::vector<WordedText> PlausibilityNotes(const DesignCase& designCase, const Jgj2008Inputs& in,
    const DesignEvaluation& e, std::span<const RequiredDepth> required);
