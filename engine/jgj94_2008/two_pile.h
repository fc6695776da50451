// The two-pile cap as a deep flexural member. JGJ 94-2008 5.9.7 and 4.2.3-2 send the
// two-pile cap, while l0/h < 5 (l0 = 1.15 ln, ln the clear distance between the piles), to
// the deep flexural members of GB 50010-2010 (Appendix G) for its bending, its shear and its
// bars; a thinner cap (l0/h ≥ 5) is an ordinary member and keeps 5.9.2 and 5.9.10.
#pragma once

#include "engine/design_evaluation.h"
#include "engine/jgj94_2008/checks.h"
#include "engine/jgj94_2008/deep_beam.h"
#include "engine/jgj94_2008/depth.h"
#include "engine/jgj94_2008/materials.h"

#include <span>

//! The cap as the span the deep-beam checks take, with what they read beyond the common
//! inputs. Lengths [m], moment [kN*m], strengths [kN/m2].
struct TwoPileBeam {
    double ln; //!< clear distance between the faces of the two piles, D − d
    double l0; //!< computing span, 1.15 ln (5.9.7)
    double width; //!< the cap's width across the span, the member's b
    double as; //!< cap bottom to the bar centroid
    double M; //!< design moment at the column face (5.9.2-2), the larger face
    double fc;
    double ft;
    double fy;
    double Es;
    StressBlock block;
    DeepBeamRatios ratios; //!< table G.0.12 for the bar grade
    BarGrade grade; //!< of the bars

    //! The cap's height at h0, the thickness the sheet states (SuggestedThickness) [m].
    double HeightAt(double h0) const;
    double SpanRatio(double h0) const { return l0 / HeightAt(h0); }
    //! l0/h < 5 at h0.
    bool IsMember(double h0) const { return SpanRatio(h0) < kDeepMemberSpanRatio; }
    //! The section at the evaluated depth h0: the stated height h, and h0 itself, or less
    //! where G.0.2 takes a_s as 0.1h (DeepEffectiveDepth), never the deeper h − a_s of the
    //! rounded-up thickness.
    DeepSection SectionAt(double h0) const;
};

//! The beam of a two-pile case: the piles and outline of in, the design moment M [kN*m]; the
//! grade rows of designCase must be valid ones (else the strengths are NaN).
TwoPileBeam TwoPileBeamOf(const DesignCase& designCase, const Jgj2008Inputs& in, double M);

//! The least whole-millimetre h0 at which the cap is a deep flexural member [m].
double DeepMemberStart(const TwoPileBeam& beam);

//! Deep-beam bending (G.0.2): one part, the column-face section; its demand M [kN*m], its
//! capacity the largest moment with the compression zone at ξb·h0. NumbersOnly: no label,
//! no terms.
CheckModel DeepBeamBendingModel(
    const TwoPileBeam& beam, EvaluationTexts texts = EvaluationTexts::Written);

//! Deep-beam shear (G.0.3, G.0.4-2): one part for each pile, V its reaction's size, the
//! capacity the smaller of the section limit and the shear capacity with the distributed
//! bars at the least ratios of G.0.12. a runs from the column face to the pile centre.
CheckModel DeepBeamShearModel(const Jgj2008Inputs& in, const TwoPileBeam& beam);

//! The checks of a two-pile case, in the evaluation's order: corner pile, column punching,
//! shear (5.9.10), deep-beam bending, deep-beam shear.
inline constexpr std::size_t kOrdinaryShearCheck = 2;
inline constexpr std::size_t kDeepBendingCheck = 3;
inline constexpr std::size_t kDeepShearCheck = 4;

//! The depths of a two-pile cap: its shear (5.9.10 where it is an ordinary member, G.0.3
//! and G.0.4 where a deep one) and its bending (a requirement only where it is a deep one)
//! each as one requirement, whichever check applies at a depth. The depth a requirement asks
//! for is the least from which it holds at every greater depth, so that a thicker cap never
//! fails where the thinner one held; the governing depth is the largest of them and of the
//! punching checks' (which the two-pile cap does not need).
struct TwoPileDepths {
    RequiredDepth shear;
    RequiredDepth bending; //!< 0 where any depth at which the deep-beam bending applies holds
    int governing; //!< the check that governs at the governing depth; -1 when it is missing
    double h0Governing; //!< [m]; NaN when a requirement has no depth
    bool member; //!< a deep flexural member at the governing depth (also where it is NaN but
                 //!< the deep checks decide)
    //! A depth at which the ordinary member's 5.9.10 already held, below depths at which the
    //! deep member then fails: not taken, but named in a note [m]; NaN where there is none.
    double ordinaryBelow;
};
//! From the five checks' own required depths, in the order of the checks (the deep-beam
//! ones searched from the first depth of a deep member on).
TwoPileDepths TwoPileRequiredDepths(
    const TwoPileBeam& beam, std::span<const RequiredDepth> required);

//! The deep-beam design at the evaluated depth h0 [m]: the span, whether the cap is a member
//! there, and for a member the least ratio of Asx and the distributed bars.
DeepBeamDesign TwoPileDeepBeamAt(const TwoPileBeam& beam, double h0);

//! The two-pile cap at the evaluated depth: e.deepBeam, and the checks of the member it is
//! not there marked as not required with the reason (5.9.10 where it is a deep flexural
//! member, the deep-beam checks where it is an ordinary one), their outcomes in required
//! NotNeeded; the checks that apply take their requirement's depth and outcome (depths), so
//! that each required depth is the least from which that requirement holds. A depth that
//! is not a number takes the member of the governing depth. NumbersOnly: without the reasons.
void ApplyTwoPileMember(DesignEvaluation& e, std::span<RequiredDepth> required,
    const TwoPileBeam& beam, const TwoPileDepths& depths,
    EvaluationTexts texts = EvaluationTexts::Written);

//! The note on a thinner ordinary cap that 5.9.10 would let hold, where a thicker one, a deep
//! member, fails: depths.ordinaryBelow, and the governing depth taken instead.
WordedText OrdinaryBelowNote(const TwoPileDepths& depths);

//! The area of the bottom bars along the span of a deep member at h0 [mm2] (G.0.2), for the
//! moment M ≤ 0 taken as 0; NaN when h0 is not a positive finite depth.
double DeepBeamBarArea(const TwoPileBeam& beam, double h0);

//! The plausibility note on the two-pile cap at the evaluated depth.
WordedText TwoPileMemberNote(const DeepBeamDesign& deepBeam);

//! How the deep-beam checks apply to the two-pile cap, as the sheet and the user guide say it.
const char* DescribeTwoPileDeepBeam(CheckKind kind, Wording wording);
