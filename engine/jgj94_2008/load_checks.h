// The checks the building's loads add to a JGJ 94-2008 cap beside its depth checks: the
// piles' bearing, uplift and horizontal force under the standard combinations, and the local
// compression under the column. One result type for all of them.
#pragma once

#include "engine/design_evaluation.h"
#include "engine/wording.h"

#include <string>
#include <vector>

enum class LoadCheckKind {
    NkMean, //!< 5.2.1-1: Nk ≤ R, standard combination
    NkMax, //!< 5.2.1-2: Nk,max ≤ 1.2 R
    NEkMean, //!< 5.2.1-3: NEk ≤ 1.25 R, standard combination with seismic action
    NEkMax, //!< 5.2.1-4: NEk,max ≤ 1.5 R
    Uplift, //!< 5.4.5: the largest pull on a pile against its uplift capacity
    Horizontal, //!< 5.7.1: Hik = Hk/n ≤ Rh
    LocalCompression, //!< 5.9.15: the cap under a column of stronger concrete (GB 50010 6.6)
};

//! Verdict of one load check. Unlike a depth check it may not have been checked at all: an
//! input it needs is missing, and detail says which.
enum class LoadVerdict {
    Holds,
    Fails,
    NotRequired, //!< nothing for the check to carry (no pile in tension, the column no stronger)
    NotChecked, //!< 未验算: detail names what is missing; never a pass
};

struct LoadCheck {
    LoadCheckKind kind;
    int combination = -1; //!< index into the combinations; -1 where none could be checked
    double demand = 0; //!< [kN]
    double capacity = 0; //!< [kN]
    double utilisation = 0; //!< demand / capacity; NaN where either is not a number
    LoadVerdict verdict = LoadVerdict::NotChecked;
    std::string clause {}; //!< "5.2.1", "5.4.5" …
    std::vector<CheckTerm> terms {}; //!< the values an engineer checks by hand
    WordedText detail {}; //!< which pile governs, or why the check was not made
};

//! The verdict of a demand against a capacity: holds up to it, fails beyond it or where
//! either is not a number.
LoadVerdict LoadVerdictOf(double demand, double capacity);

//! A check of demand against capacity [kN] with its utilisation and verdict.
LoadCheck MakeLoadCheck(LoadCheckKind kind, int combination, double demand, double capacity);

//! A check that could not be made, and why.
LoadCheck NotCheckedLoad(LoadCheckKind kind, int combination, WordedText why);

//! The check's name as the program's Chinese texts write it: "桩顶平均竖向力", "桩顶最大竖向力",
//! "地震组合桩顶平均竖向力", "地震组合桩顶最大竖向力", "基桩抗拔", "基桩水平承载力",
//! "柱下局部受压".
const char* LoadCheckName(LoadCheckKind kind, Wording wording = Wording::Chinese);
//! The JSON key of a check: "Nk_mean", "Nk_max", "NEk_mean", "NEk_max", "uplift",
//! "horizontal", "local_compression".
const char* LoadCheckKey(LoadCheckKind kind);
//! The JSON key of a verdict: "holds", "fails", "not_required", "not_checked".
const char* LoadVerdictKey(LoadVerdict verdict);
//! The verdict in words: "满足", "不满足", "不需验算", "未验算"; in English "holds", "fails",
//! "not required", "not checked".
const char* LoadVerdictText(LoadVerdict verdict, Wording wording = Wording::Chinese);
