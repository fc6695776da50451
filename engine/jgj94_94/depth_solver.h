// The effective-depth search shared by the three strength checks.
#pragma once

//! Force the cap resists at effective depth h0 [kN] for cap form n, lengths a, b, h, c, D
//! [m] and a concrete strength [kN/m2]. Must be pure.
using CapacityFunction = double (*)(int n, double a, double b, double h, double c, double D,
                                    double h0, double strength);

inline constexpr double kTrialDepthLow = 0.1;  //!< first trial depth [m]
inline constexpr double kTrialDepthHigh = 1.0; //!< second trial depth [m]
inline constexpr double kTrialDepthSpan = 0.9; //!< kTrialDepthHigh − kTrialDepthLow, as a constant [m]
inline constexpr double kDepthTolerance = 0.03; //!< relative misfit |R − f(h)| / R that ends the search
inline constexpr double kDepthStep = 0.001;     //!< results are whole millimetres [m]
//! Practical inputs need fewer than ten iterations; the bound only stops a search that
//! cannot converge.
inline constexpr int kMaxDepthIterations = 100;

//! The effective depth h0 [m] at which capacity(n, a, b, h, c, D, h0, strength) meets R
//! [kN], by a secant search from 0.1 m and 1.0 m, truncated toward zero to whole
//! millimetres. Returns a quiet NaN when no depth can be found: R not positive or not
//! finite, equal capacities at both ends of an interpolation, a trial depth or capacity
//! that is not finite, or kMaxDepthIterations reached.
double SolveDepth(CapacityFunction capacity, double R, int n, double a, double b, double h,
                  double c, double D, double strength);
