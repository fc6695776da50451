// Punching of a corner pile up through the cap.
#pragma once

//! Offsets of the corner pile's centre from the column centre [m].
struct CornerPileOffsets {
    double Lx; //!< along x
    double Ly; //!< along y
};

//! The corner pile offsets of the forms 4 … 16 for pile spacing D [m]. Any other code
//! gives Lx = Ly = a.
CornerPileOffsets CornerPileOffset(int n, double a, double D);

//! Force one corner pile can push up through the cap at effective depth h0 [kN].
//! The cap is taken as symmetric about both axes, so one corner pile stands for all.
//! @param a  side of the equivalent square pile [m] (0.8 d for round piles)
//! @param b, h column width along x and height along y [m]
//! @param c  pile centre to cap edge [m]; D pile spacing [m]
//! @param ft design tensile strength of the concrete [kN/m2]
double CornerPileCapacity(int n, double a, double b, double h, double c, double D, double h0,
                          double ft);

//! Effective depth the corner-pile check requires [m], or NaN (see SolveDepth).
double CornerPileDepth(double R, int n, double a, double b, double h, double c, double D,
                       double ft);
