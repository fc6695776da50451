// What the results dialog and the calculation sheet say about a result beside its numbers:
// the check that governs, a selected depth below what a check requires, and the notes that
// make an engineer look twice (none of them is an error).
#pragma once

#include "document/catalogue.h"
#include "engine/design_case.h"
#include "engine/design_evaluation.h"

#include <string>
#include <vector>

struct ResultNotes {
    //! The governing check with its depth ("控制验算：整体冲切，所需h0 = 1.047 m"); empty
    //! when no check governs.
    std::string governing;
    //! One line naming every check whose required depth the selected depth falls short of.
    std::vector<std::string> warnings;
    //! Plausibility: a column that reaches beyond the cap, piles closer than 2.5 d, a depth
    //! above 10 m, bars that come out negative because the column covers the pile group.
    std::vector<std::string> notes;
};

//! The notes on evaluation, the engine's result for designCase at its selected depth, in the
//! interface language (the results dialog's).
ResultNotes DescribeResult(const DesignCase& designCase, const DesignEvaluation& evaluation);
//! The same in the words of a catalogue: the sheet's, whose language is its own.
ResultNotes DescribeResult(
    const DesignCase& designCase, const DesignEvaluation& evaluation, const Catalogue& words);
