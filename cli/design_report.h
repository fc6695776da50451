// A cap designed from the command line and reported: the chosen case with the options that
// calculate it again, and the ranked table of every candidate with the check that decided it.
#pragma once

#include "cli/design_options.h"
#include "engine/jgj94_2008/cap_selection.h"
#include "engine/wording.h"

#include <string>
#include <vector>

struct DesignReport {
    //! The engineer's case; its form, pile size and proportions are the candidates'.
    DesignCase designCase;
    DesignOptions options;
    CapSelection selection;
};

//! Designs the case for the options' loads and piles (as FindSelectionProblem leaves them).
DesignReport DesignCap(const DesignCase& designCase, const DesignOptions& options);

//! The one-case options of kelmora-calc that calculate candidate's case, then the design's
//! options of the building's loads as they were given.
std::vector<std::string> CandidateArguments(
    const CapCandidate& candidate, const DesignOptions& options);

//! The key of the check a candidate's utilisation is of, as the JSON writes it: the pile
//! checks' ("Nk_max" …), the cap's ("corner_pile" …) or the layout's ("column_within_cap" …).
const char* CandidateCheckKey(const CandidateCheck& check);

//! A readable summary: the inputs of the design, the chosen candidate with its quantities,
//! cost and the options that calculate it again, and the ranked table.
std::string FormatDesignSummary(const DesignReport& report);

//! The same as one JSON object: "code", "costed", "chosen" (null where no candidate holds:
//! its inputs as kelmora-calc --json writes a case's, its "options" and its results) and
//! "candidates", each with "form", "d", "n", "holds", "rejected_by", "check", "utilisation",
//! "combination", "A", "B", "h", "h0", "concrete_m3", "steel_kg", "cost".
std::string FormatDesignJson(const DesignReport& report);
