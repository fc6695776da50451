// Deep flexural members of GB 50010-2010 (Appendix G), with the section constants of its
// clauses 6.2 and 6.3 that the appendix rests on. Lengths [m], forces [kN], moments [kN*m],
// strengths and moduli [kN/m2], areas [mm2].
#pragma once

//! A member is a deep flexural member while its span ratio l0/h is below this (2.1.11).
inline constexpr double kDeepMemberSpanRatio = 5.0;
//! At l0/h up to this it is a deep beam (2.1.12, simply supported): G.0.2 takes a_s as 0.1h,
//! G.0.4 takes λ as 0.25 and G.0.12 sets its minimum ratios.
inline constexpr double kDeepBeamSpanRatio = 2.0;
//! Bars in shear count at most 360 N/mm2 (note to table 4.2.3-1).
inline constexpr double kShearBarStrengthLimit = 360000;

//! The concrete's constants of the rectangular stress block (6.2.1-5, 6.2.6) and of the shear
//! section (6.3.1) for a grade of cube strength fcuk [N/mm2], each 1.0 (0.80, 0.0033) up to
//! C50 and linear to its C80 value.
struct StressBlock {
    double alpha1; //!< 0.94 at C80
    double beta1; //!< 0.74 at C80
    double epsilonCu; //!< 0.0033 − (fcuk − 50)·1e-5, at most 0.0033
    double betaC; //!< 0.8 at C80
};
StressBlock StressBlockOf(double fcuk);

//! ξb of 6.2.7-1 for bars with a yield point, of strength fy and modulus Es [kN/m2].
double BalancedDepthRatio(const StressBlock& block, double fy, double Es);

//! The section of a deep flexural member: computing span l0, width b, height h and the
//! effective depth h0 as G.0.2 takes it (DeepEffectiveDepth) [m].
struct DeepSection {
    double l0;
    double b;
    double h;
    double h0;
    double SpanRatio() const { return l0 / h; }
};

//! h0 of G.0.2 for bars whose centroid is as above the bottom [m]: h − as, except that at
//! l0/h ≤ 2 the clause takes as = 0.1h at mid-span; the larger of the two is taken, so that
//! the depth is never more than the bars give.
double DeepEffectiveDepth(double l0, double h, double as);

//! G.0.2 for a moment M: the lever-arm factor αd = 0.80 + 0.04 l0/h, the compression zone x
//! of 6.2 (α1·fc·b·x = fy·As), at least 0.2 h0 in the lever arm, the lever arm z = αd(h0 −
//! 0.5x), or 0.6 l0 where l0 < h, and As = M/(fy·z). x, z and As are NaN where no
//! compression zone of the section carries M.
struct DeepBending {
    double alphaD;
    double x; //!< [m]; where z = 0.6 l0, as equilibrium gives it
    double z; //!< [m]
    double As; //!< [mm2]
};
DeepBending DeepBeamBending(
    const DeepSection& section, double M, double fc, double fy, const StressBlock& block);

//! The largest moment the section carries with tension bars alone (6.2.10-3): G.0.2 with the
//! compression zone at its limit x = ξb·h0 [kN*m].
double DeepBeamLargestMoment(
    const DeepSection& section, double fc, double xiB, const StressBlock& block);

//! The shear section limit of G.0.3 [kN]: (10 + l0/h)·βc·fc·b·h0/60 while hw/b ≤ 4
//! (hw = h0), (7 + l0/h)/60 from hw/b = 6, linear between; l0 taken as at least 2h.
double DeepBeamShearLimit(const DeepSection& section, double fc, double betaC);

//! The shear capacity of G.0.4-2 (a concentrated load at a from the support) with
//! distributed bars of ratios ρsv (vertical) and ρsh (horizontal) and strengths fyv, fyh
//! [kN/m2]: its λ and its three terms [kN]. l0/h is taken as at least 2; λ is 0.25 up to
//! l0/h = 2, else a/h0 within 0.42 l0/h − 0.58 … 0.92 l0/h − 1.58.
struct DeepShear {
    double spanRatio; //!< l0/h as the formula takes it
    double lambda;
    double concrete; //!< 1.75/(λ + 1)·ft·b·h0
    double vertical; //!< (l0/h − 2)/3·fyv·ρsv·b·h0
    double horizontal; //!< (5 − l0/h)/6·fyh·ρsh·b·h0
    double Total() const { return concrete + vertical + horizontal; }
};
DeepShear DeepBeamShearCapacity(const DeepSection& section, double a, double ft, double fyv,
    double rhoSv, double fyh, double rhoSh);
