// The engine's design result: each check of a design case at one effective depth, the check
// whose depth governs and the bars at that depth. The results dialog, the calculation sheet
// and the command line present this one value, whichever code edition filled it.
#pragma once

#include "engine/bar_selection.h"
#include "engine/cap_bars.h"
#include "engine/design_case.h"
#include "engine/design_result.h"
#include "engine/materials.h"
#include "engine/steel_areas.h"
#include "engine/wording.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

//! The checks of both editions; the last two only for the current code's two-pile cap while it
//! is a deep flexural member (GB 50010 Appendix G).
enum class CheckKind { CornerPile, ColumnPunching, Shear, DeepBeamBending, DeepBeamShear };

//! Verdict of one check at the evaluated depth. The legacy depth search stops within 3 % of
//! R and truncates to millimetres, so at or above its own required depth a check may read a
//! little above 1.0: that is "holds within the solver's tolerance", not a failure.
enum class CheckVerdict { Holds, HoldsWithinSolverTolerance, Fails };

//! One named intermediate value, for the sheet and the dialog ("λ", 0.375, "").
struct CheckTerm {
    std::string symbol; //!< UTF-8, as the sheet prints it ("λ0x", "βhp")
    double value;
    std::string unit; //!< "m", "kN", "kN/m2" or "" for a ratio
};

struct CheckResult {
    CheckKind kind;
    double h0Required; //!< depth this check requires [m]; NaN when none can be found; 0 when
                       //!< it needs none (not required, or nothing to carry)
    double demand; //!< force the check must carry [kN] (legacy: R per pile)
    double capacity; //!< resistance at the evaluated depth [kN]
    double utilisation; //!< demand / capacity; NaN when the capacity is not positive
    CheckVerdict verdict;
    std::string clause; //!< code clause ("5.9.7"); empty for the legacy edition
    std::vector<CheckTerm> terms; //!< intermediate values an engineer checks by hand
    //! Which pile or section governs this check at the evaluated depth, or why the check is not
    //! required (UTF-8, Chinese); empty for the legacy edition.
    std::string detail {};
    std::string detailInEnglish {}; //!< the same in English (DetailIn picks one)
    //! False for a check the code does not ask for this cap (the two-pile cap's punching,
    //! 5.9.7): it holds, needs no depth (h0Required 0), has no demand or capacity (NaN), and
    //! detail says why. Presenters show it as not required.
    bool required = true;
    //! JGJ 94-2008: no depth up to the depth search's ceiling carries the check. h0Required
    //! is then NaN because no cap can be made deep enough, not because an input is unusable.
    bool metAtNoDepth = false;
    //! The unit of demand and capacity: "kN" for a force, "kN·m" for a moment (deep-beam
    //! bending).
    std::string unit = "kN";
    //! The load combination this check's numbers are of, the one that governs it over all
    //! the case's basic combinations (an index into them); -1 where the case is evaluated for
    //! its one force or load.
    int combination = -1;
};

//! The current code's two-pile cap as a deep flexural member (JGJ 94-2008 5.9.7, 4.2.3-2):
//! its span, and while it is one (l0/h < 5 at the evaluated depth) the least ratio of its
//! tension bars and its distributed bars (GB 50010 G.0.10, G.0.12).
struct DeepBeamDesign {
    bool twoPile = false; //!< a two-pile cap of the current code; nothing else is filled in
    bool member = false; //!< l0/h < 5 at the evaluated depth: the deep-beam checks apply
    double ln = 0; //!< clear distance between the two piles' faces [m]
    double l0 = 0; //!< computing span 1.15 ln [m]
    double width = 0; //!< the cap's width across the span, the member's b [m]
    double spanRatio = 0; //!< l0/h at the evaluated depth, h = h0 + a_s
    //! Least As/(b·h) of the bottom bars along the span (Asx) while a member: G.0.12 below
    //! l0/h = 2, else the ordinary beam's 8.5.1 (G.0.13), never below 4.2.3's 0.15 %.
    double longitudinalMinimumRatio = 0;
    DistributedBars horizontal {}; //!< along the span, in both side faces
    DistributedBars vertical {}; //!< upright, in both side faces
};

//! What an engineer reads first of one evaluated design: the check nearest its capacity and
//! whether the cap holds at the evaluated depth (SummariseDesign). The schedule lists these.
struct DesignSummary {
    //! Index of the check with the largest utilisation in evaluation.checks; -1 when no check
    //! has a utilisation that is a number.
    int largestCheck = -1;
    //! Largest demand / capacity of the checks at the evaluated depth; NaN when none has one.
    double largestUtilisation = std::numeric_limits<double>::quiet_NaN();
    //! Every check holds at the evaluated depth (within the depth search's tolerance at or
    //! above its own required depth), every check has a required depth, and both areas of
    //! steel are numbers. False for a cap without checks.
    bool holds = false;
    //! The cap's verdict, as the sheet words it (VerdictText): Fails unless it holds; holding,
    //! HoldsWithinSolverTolerance when a check holds only within the legacy depth search's
    //! tolerance (a utilisation a little above 1 at or above its required depth), else Holds.
    CheckVerdict verdict = CheckVerdict::Fails;
};

//! What an evaluation from the column's loads adds (JGJ 94-2008): the piles' reactions and
//! the cap's moments behind its bars. The legacy edition designs from the force on one pile
//! and has none.
struct ColumnLoadEffects {
    std::vector<double> reactions; //!< net pile reactions, in the plan's pile order [kN]
    //! Bending moments at the column faces [kN*m]: Mx about the x axis, carried by the bars
    //! along y (Asy); My about the y axis, carried by the bars along x (Asx).
    double Mx = 0;
    double My = 0;
    SteelAreas steelMinimum {}; //!< the least areas of 4.2.3 at the thickness [mm2]
    std::vector<CheckTerm> bendingTerms; //!< the intermediate values of the bars
    //! The hogging moments of piles in tension at the column faces [kN*m] (MxTop about x, the
    //! top bars along y; MyTop about y, along x) and the top bars they need [mm2]; all 0 while
    //! no pile is in tension.
    double MxTop = 0;
    double MyTop = 0;
    SteelAreas steelTop { 0, 0 };
    DeepBeamDesign deepBeam {}; //!< the two-pile cap as a deep flexural member
};

struct DesignEvaluation {
    CodeEdition edition = CodeEdition::Jgj94_1994;
    Materials materials {}; //!< the strengths the checks and the bars took
    std::vector<CheckResult> checks; //!< in presentation order
    int governing = -1; //!< index of the check whose depth governs (-1: none)
    double h0Governing = 0; //!< the largest required depth [m]; NaN when one is missing
    //! No check asks for a depth (the column covers every pile): governing is -1 and
    //! h0Governing the least cap thickness less a_s, where the checks and bars are evaluated.
    bool leastThicknessGoverns = false;
    double h0Evaluated = 0; //!< the depth the capacities and bars are at [m]
    SteelAreas steel {}; //!< Asx, Asy at h0Evaluated [mm2]
    // Current-code edition only (empty / NaN for the legacy one):
    std::vector<double> reactions; //!< net pile reactions, in the plan's pile order [kN]
    //! Bending moments at the column faces [kN*m]: Mx about the x axis, carried by the bars
    //! along y (Asy); My about the y axis, carried by the bars along x (Asx).
    double Mx = 0;
    double My = 0;
    SteelAreas steelMinimum {}; //!< the least areas of 4.2.3 at the thickness [mm2]
    std::vector<CheckTerm> bendingTerms; //!< the intermediate values of the bars
    double thickness = 0; //!< h = h0 + a_s, rounded up to 50 mm, >= 0.3 m [m]
    //! Piles in tension hog the cap at the column faces (current code): the moments of the
    //! tension piles' pulls about the faces [kN*m], MxTop about x (the top bars along y) and
    //! MyTop about y (along x), and the top bars they need at h0Evaluated [mm2]; all 0 while
    //! no pile is in tension.
    double MxTop = 0;
    double MyTop = 0;
    SteelAreas steelTop { 0, 0 };
    DeepBeamDesign deepBeam {}; //!< the two-pile cap as a deep flexural member
    // The fields above from reactions on are the same as loadEffects' (ColumnLoadEffectsOf),
    // for the presenters that still read them there.
    //! The evaluation from the column's loads (JGJ 94-2008); none for the legacy edition.
    std::optional<ColumnLoadEffects> loadEffects;
    //! The bars to place at h0Evaluated (CapBarsOf): the bottom groups, then the top ones.
    //! Filled by EvaluateDesign; an edition's own evaluation leaves it empty.
    std::vector<BarGroup> bars;
    DesignSummary summary {}; //!< SummariseDesign of the rest; filled by EvaluateDesign
    std::vector<std::string> notes; //!< plausibility notes (not errors), UTF-8, Chinese
    std::vector<std::string> notesInEnglish; //!< the same notes in English, one for one
};

//! What an evaluation writes out besides its numbers, which are the same either way.
enum class EvaluationTexts {
    Written, //!< every check's terms and detail, the bars' terms and the notes, both wordings
    //! None of those (left empty), for a caller that presents numbers alone, as the batch
    //! does: the texts cost more than the numbers.
    NumbersOnly,
};

//! The fields of an evaluation from the column's loads as its loadEffects block.
ColumnLoadEffects ColumnLoadEffectsOf(const DesignEvaluation& evaluation);

//! The check's detail in the wording of the interface that shows it.
const std::string& DetailIn(const CheckResult& check, Wording wording);
//! The evaluation's plausibility notes in the wording of the interface that shows them.
const std::vector<std::string>& NotesIn(const DesignEvaluation& evaluation, Wording wording);

//! Evaluates designCase by its edition's evaluation (Edition::evaluate) at effective depth h0
//! [m] when one is given, else at the governing depth, as the calculation first selects it:
//! every check's required depth, capacity, utilisation and verdict there, the governing check
//! (GoverningIndex), the areas and the bars to place at that depth, the materials and the
//! summary. The required depths and the governing check do not depend on h0. A depth that is
//! not a positive finite number (NaN included) gives NaN capacities and areas; so does the
//! governing depth where a check has no required depth (it is then NaN), exactly as that NaN
//! given.
DesignEvaluation EvaluateDesign(
    const DesignCase& designCase, std::optional<double> h0 = std::nullopt);

//! A verdict as the calculation sheet writes it, the one wording of a check's and of a cap's
//! verdict wherever one is shown: "满足", "满足（在求解精度内）", "不满足"; in English "holds",
//! "holds (within the solver's tolerance)", "fails". The desktop translates the Chinese under
//! the context "Verdict".
const char* VerdictText(CheckVerdict verdict, Wording wording = Wording::Chinese);
//! The verdict of one check: "不需验算" ("not required") for a check the code does not ask
//! for, else VerdictText of its verdict.
const char* VerdictText(const CheckResult& check, Wording wording = Wording::Chinese);

//! The check's name as the program's Chinese texts write it: "角桩冲切", "整体冲切", "剪切",
//! "深受弯构件受弯", "深受弯构件受剪".
const char* CheckName(CheckKind kind);
//! The same in English for the command line: "corner-pile punching", "column punching",
//! "shear", "deep-beam bending", "deep-beam shear".
const char* CheckNameInEnglish(CheckKind kind);

//! The check of that kind in evaluation, or nullptr when the edition has none.
const CheckResult* FindCheck(const DesignEvaluation& evaluation, CheckKind kind);

//! The six values of the legacy results row from a legacy evaluation: the depths corner-pile
//! punching, column punching and shear require, the evaluated depth and the bars there.
DesignResult LegacyResult(const DesignEvaluation& evaluation);
