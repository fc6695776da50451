// The two-pile cap as a deep flexural member. JGJ 94-2008 5.9.7 and 4.2.3-2 send the
// two-pile cap, while l0/h < 5 (l0 = 1.15 ln, ln the clear distance between the piles), to
// the deep flexural members of GB 50010-2010 (Appendix G) for its bending, its shear and its
// bars; a thinner cap (l0/h ≥ 5) is an ordinary member and keeps 5.9.2 and 5.9.10.
#pragma once

#include "engine/deep_beam.h"
#include "engine/design_evaluation.h"
#include "engine/jgj2008_checks.h"
#include "engine/jgj2008_depth.h"
#include "engine/jgj2008_materials.h"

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
//! capacity the largest moment with the compression zone at ξb·h0.
CheckModel DeepBeamBendingModel(const TwoPileBeam& beam);

//! Deep-beam shear (G.0.3, G.0.4-2): one part for each pile, V its reaction's size, the
//! capacity the smaller of the section limit and the shear capacity with the distributed
//! bars at the least ratios of G.0.12. a runs from the column face to the pile centre.
CheckModel DeepBeamShearModel(const Jgj2008Inputs& in, const TwoPileBeam& beam);

//! The checks of a two-pile case, in the evaluation's order: corner pile, column punching,
//! shear (5.9.10), deep-beam bending, deep-beam shear.
inline constexpr std::size_t kOrdinaryShearCheck = 2;
inline constexpr std::size_t kDeepBendingCheck = 3;
inline constexpr std::size_t kDeepShearCheck = 4;

//! The governing check and depth of a two-pile cap from the five checks' required depths:
//! the least depth at which every check of the member it is there holds. Where 5.9.10 holds
//! at a depth the cap is still an ordinary member, that depth (the punching checks are not
//! required); else the larger of the deep-beam checks' depths, each at least the first
//! depth of a deep member (a tie goes to the shear). index -1 and h0 NaN when a depth that
//! decides is missing.
struct GoverningDepth {
    int index;
    double h0;
    bool member; //!< the deep-beam checks decide (the cap is a deep flexural member there)
};
GoverningDepth TwoPileGoverning(const TwoPileBeam& beam, std::span<const RequiredDepth> required);

//! The deep-beam design at the evaluated depth h0 [m]: the span, whether the cap is a member
//! there, and for a member the least ratio of Asx and the distributed bars.
DeepBeamDesign TwoPileDeepBeamAt(const TwoPileBeam& beam, double h0);

//! Marks the checks of the member the cap is not at the evaluated depth as not required,
//! with the reason: 5.9.10 where it is a deep flexural member, the deep-beam checks where it
//! is an ordinary one. Their required depths become 0 and their outcomes in required
//! NotNeeded, so that neither a missing depth nor a note stands for a check that does not
//! apply. A depth that is not a number takes the member of the governing depth.
void ApplyTwoPileMember(DesignEvaluation& e, std::span<RequiredDepth> required,
    const TwoPileBeam& beam, bool memberWhereUndefined);

//! The area of the bottom bars along the span of a deep member at h0 [mm2] (G.0.2), for the
//! moment M ≤ 0 taken as 0.
double DeepBeamBarArea(const TwoPileBeam& beam, double h0);

//! The plausibility note on the two-pile cap at the evaluated depth.
WordedText TwoPileMemberNote(const DeepBeamDesign& deepBeam);

//! How the deep-beam checks apply to the two-pile cap, as the sheet and the user guide say it.
const char* DescribeTwoPileDeepBeam(CheckKind kind, Wording wording);
