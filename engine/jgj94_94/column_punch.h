// Punching of the column through the cap.
#pragma once

//! Resistance of the critical punching section at effective depth h0, per pile [kN].
//! Arguments as CornerPileCapacity; ft design tensile strength [kN/m2].
//! Returns NaN for a code outside the thirteen cap forms.
double ColumnPunchCapacity(int n, double a, double b, double h, double c, double D, double h0,
                           double ft);

//! Effective depth the column punching check requires [m], or NaN (see SolveDepth).
double ColumnPunchDepth(double R, int n, double a, double b, double h, double c, double D,
                        double ft);
