// The whole calculation of one design case.
#pragma once

#include "engine/design_case.h"

#include <span>

//! The engine's arguments derived from a design case.
struct DesignArguments {
    int n;     //!< cap form code
    double a;  //!< equivalent square pile side [m]
    double b;  //!< column width [m]
    double h;  //!< column height [m]
    double c;  //!< pile centre to cap edge [m]
    double D;  //!< pile spacing [m]
    double R;  //!< design force on one pile [kN]
    double ft; //!< design tensile strength [kN/m2]
    double fc; //!< design compressive strength [kN/m2]
};

//! a, D, c, ft and fc (the legacy edition's, kJgj94_94Concrete) as the checks take them; the
//! grade index must be valid.
DesignArguments DeriveArguments(const DesignCase& designCase);

//! The six results of one calculation, in the order the results dialog holds them.
struct DesignResult {
    double Asx = 0;        //!< x bars at h0Selected [mm2]
    double Asy = 0;        //!< y bars at h0Selected [mm2]
    double h0Corner = 0;   //!< depth corner-pile punching requires [m]
    double h0Selected = 0; //!< depth the bars are computed for; the governing depth at first [m]
    double h0Shear = 0;    //!< depth shear requires [m]
    double h0Column = 0;   //!< depth column punching requires [m]

    bool operator==(const DesignResult&) const = default;
};

//! The index of the required depth [m] that governs: the largest, compared strictly in
//! order, so that on a tie the earlier check stays. -1 when there is none or one of them is
//! not a number: a check without a depth leaves the cap undesigned.
int GoverningIndex(std::span<const double> depths);

//! The three required depths (corner pile, column punching, shear, in that order), the
//! governing depth (GoverningIndex) and the bars at it. A depth the solver could not find is
//! NaN; then the governing depth and both areas are NaN too.
DesignResult CalculateDesign(const DesignCase& designCase);
