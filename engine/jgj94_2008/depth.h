// The effective depth a check of the current code requires: the least whole millimetre at
// which its capacity carries its demand, found by a bracketed search.
#pragma once

#include "engine/inline_function.h"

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
//! The most steps one bracketed search takes. Interpolation usually needs 4 to 8 over the
//! 10 000 millimetres, halving 14; a search whose interpolation stalls halves the bracket at
//! least every third step, so the bound only guarantees an end.
inline constexpr int kDepthSearchSteps = 64;

//! A depth at which the capacity is known to fall short of the demand, where a search may
//! begin instead of at 0 mm (no cap, no capacity).
struct ShortDepth {
    double h0 = 0; //!< [m], a whole number of millimetres
    double capacity = 0; //!< [kN] at h0
};

//! The least h0 [m] at which capacity(h0) [kN] is at least demand [kN], over whole millimetres
//! above from.h0 up to kDepthSearchCeiling. The capacity must grow with h0, as every capacity
//! of the cap checks does; the search ends in any case, with a depth at which the capacity
//! carries the demand and 1 mm less at which it did not (or from.h0 itself). A capacity that
//! is not a number counts as falling short, except at the ceiling, where it leaves the depth
//! undefined.
RequiredDepth SolveRequiredDepth(
    FunctionRef<double(double)> capacity, double demand, ShortDepth from = {});

//! The least whole-millimetre h0 [m] at or above the first piece at which capacity(h0) [kN]
//! is at least demand [kN], for a capacity whose formula changes from piece to piece of the
//! depth: the first piece starts at firstPiece [mm] and the one after a piece that starts at
//! s [mm] at nextPiece(s) [mm], which must be above s. Within each piece the capacity must grow
//! with h0; across a change it may step down. The pieces are searched in order, each once its
//! deepest millimetre carries the demand, so that the depth found is the least of every
//! piece. NotMet when no piece up to kDepthSearchCeiling carries it.
RequiredDepth SolveRequiredDepthInPieces(FunctionRef<double(double)> capacity, double demand,
    long firstPiece, FunctionRef<long(long)> nextPiece);

//! The same for pieces that start at each of pieceStarts (ascending depths [m], each a whole
//! number of millimetres).
RequiredDepth SolveRequiredDepthInPieces(
    FunctionRef<double(double)> capacity, double demand, std::span<const double> pieceStarts);
