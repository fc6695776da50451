// Shear on the inclined sections between the column face and the pile lines.
#pragma once

//! Shear resistance of the governing section at effective depth h0, per pile [kN].
//! Arguments as CornerPileCapacity; fc design compressive strength [kN/m2].
//! Returns NaN for a code outside the thirteen cap forms.
double ShearCapacity(int n, double a, double b, double h, double c, double D, double h0,
                     double fc);

//! Effective depth the shear check requires [m], or NaN (see SolveDepth).
double ShearDepth(double R, int n, double a, double b, double h, double c, double D, double fc);
