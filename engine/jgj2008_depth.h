// The effective depth a check of the current code requires: a bracketed search to 1 mm.
#pragma once

#include <functional>
#include <span>

//! What the search found.
enum class DepthOutcome {
    Found, //!< the smallest whole millimetre at which the capacity carries the demand
    NotNeeded, //!< the demand is zero or below: any depth carries it
    NotMet, //!< even kDepthSearchCeiling does not carry it
    Undefined, //!< the demand or a capacity is not a number
};

struct RequiredDepth {
    double h0; //!< [m]: Found, a whole number of millimetres; NotNeeded, 0; otherwise NaN
    DepthOutcome outcome;
};

//! The deepest cap the search considers [m]; no pile cap is built deeper, so a demand not met
//! there is reported as not met at any depth rather than answered with an invented one.
inline constexpr double kDepthSearchCeiling = 10.0;
//! Bisection over the 10 000 millimetres takes 14 steps; the bound only guarantees an end.
inline constexpr int kDepthSearchSteps = 64;

//! The least h0 [m] at which capacity(h0) [kN] is at least demand [kN], by bisection over
//! whole millimetres between 0 and kDepthSearchCeiling. The capacity must grow with h0, as
//! every capacity of the cap checks does; the search ends in any case, with a depth at which
//! the capacity carries the demand and 1 mm less at which it did not.
RequiredDepth SolveRequiredDepth(const std::function<double(double)>& capacity, double demand);

//! The least whole-millimetre h0 [m] at or above pieceStarts[0] at which capacity(h0) [kN]
//! is at least demand [kN], for a capacity whose formula changes at each of pieceStarts
//! (ascending depths [m], each a whole number of millimetres): within each piece the capacity
//! must grow with h0, across a change it may step down. The pieces are searched in order,
//! each by bisection once its deepest millimetre carries the demand, so that the depth found
//! is the least of every piece. NotMet when no piece up to kDepthSearchCeiling carries it.
RequiredDepth SolveRequiredDepthInPieces(const std::function<double(double)>& capacity,
    double demand, std::span<const double> pieceStarts);
