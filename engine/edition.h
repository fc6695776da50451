// The code editions, one row each: its names, the inputs it reads beyond the common ones and
// the rules they must meet, its materials, its evaluation and its bar rules. An edition is a folder
// of the engine (engine/jgj94_94/, engine/jgj94_2008/) and a row here.
#pragma once

#include "engine/bar_selection.h"
#include "engine/design_case.h"
#include "engine/design_evaluation.h"
#include "engine/inputs.h"
#include "engine/materials.h"

#include <optional>
#include <span>
#include <string_view>

//! What no single input of a usable case shows, checked after every input: nothing, or the
//! fault (the two-pile cap asked to carry Mx).
using CaseRule = std::optional<InputFault> (*)(const DesignCase& designCase);

//! The bound the rest of the case sets one input of a usable case (the column's side by the
//! cap's outline), checked after that input's own limits: nothing, or the fault.
using CaseLimit = std::optional<InputFault> (*)(
    const DesignCase& designCase, InputId input, CaseLayout& layout);

struct Edition {
    CodeEdition id;
    //! As engineers cite it; the project file, the schedule and kelmora-calc's JSON write it:
    //! "JGJ 94-94", "JGJ 94-2008".
    const char* name;
    //! As the command line's --code, the batch file's code column and the page give it:
    //! "94", "2008".
    const char* code;
    //! The input dialog's choice of it, UTF-8 (the context "CEditionInputs" of the
    //! translations): "原算法 JGJ 94-94", "JGJ 94-2008".
    const char* caption;
    //! The inputs it reads beyond the common ones, in the dialog's and the file's order.
    std::span<const InputSpec> reads;
    CaseRule caseRule; //!< or nullptr
    CaseLimit caseLimit; //!< or nullptr
    //! The strengths its checks take for the case's grades; NaN for a grade not in its tables.
    Materials (*materials)(const DesignCase& designCase);
    //! Every check of the case at h0 [m] when given, else at the governing depth.
    DesignEvaluation (*evaluate)(const DesignCase& designCase, std::optional<double> h0);
    //! The least steel it asks of the bars, and their grade, for the row steelIndex of the bar
    //! grades (DesignCase::steelIndex) where the edition offers a choice.
    BarRules (*barRules)(int steelIndex);
    //! The results file's row is this edition's: its columns hold the legacy six results.
    bool writesResultRows;
};

//! Every edition, in the order the input dialog offers them; the first is a new case's.
std::span<const Edition> Editions();

//! The row of an edition; for a value outside the table, the first row, which designs every
//! case that is not of another edition.
const Edition& EditionOf(CodeEdition id);

//! The row named exactly as Edition::name writes it, or nullptr.
const Edition* FindEditionByName(std::string_view name);

//! The row of an exact Edition::code ("94", "2008"), or nullptr.
const Edition* FindEditionByCode(std::string_view code);

//! True when a case of edition reads the input: a common one, or one of edition.reads.
bool Reads(const Edition& edition, InputId input);
