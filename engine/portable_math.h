// Elementary functions that give the same bits on every platform. The C libraries round some
// results of sin, cos, tan and atan differently in the last bit (glibc on the desktop, musl in
// the browser's WebAssembly), so the same design would print different full-precision figures.
// These are evaluated in double-double arithmetic (about 104 bits) from additions, multiplications,
// divisions and square roots only, which IEEE 754 rounds exactly alike everywhere, and rounded once
// at the end: the result is the correctly rounded value except where the true value lies within
// about 2^-100 of a rounding boundary.
#pragma once

//! sin x and cos x, x in radians, |x| ≤ 2^20 (the layouts' angles are below 2π); NaN beyond,
//! where the argument reduction would no longer be exact, and for ±∞ and NaN.
double PortableSin(double x);
double PortableCos(double x);
//! tan x, x in radians (same range as PortableSin).
double PortableTan(double x);
//! arctan x, in radians in [−π/2, π/2].
double PortableAtan(double x);
//! √(x² + y²): the square root of the rounded sum of the squares, within about an ulp, legs
//! far from 1 scaled by a power of two so that the squares neither overflow nor underflow.
//! Not correctly rounded, but made of IEEE operations only, so the same bits everywhere.
double PortableHypot(double x, double y);
