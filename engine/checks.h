// The checks of every edition, one row each: the name the program's texts give it, the key
// kelmora-calc's JSON writes and its English name; and the verdict's key.
#pragma once

#include "engine/design_evaluation.h"

struct CheckInfo {
    CheckKind kind;
    //! As the program's Chinese texts write it, UTF-8 (the context "InputCheck" of the
    //! translations): "角桩冲切".
    const char* name;
    const char* key; //!< kelmora-calc's JSON: "corner_pile"
    const char* english; //!< the command line's English: "corner-pile punching"
};

//! The row of a check.
const CheckInfo& InfoOf(CheckKind kind);

//! The verdict of a check as kelmora-calc's JSON writes it: "holds",
//! "holds_within_solver_tolerance", "fails", or "not_required" for a check the code does not
//! ask for.
const char* VerdictKey(const CheckResult& check);
