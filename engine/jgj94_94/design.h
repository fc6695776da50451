// The whole legacy calculation of one design case.
#pragma once

#include "engine/design_case.h"
#include "engine/design_result.h"

//! The engine's arguments derived from a design case.
struct DesignArguments {
    int n; //!< cap form code
    double a; //!< equivalent square pile side [m]
    double b; //!< column width [m]
    double h; //!< column height [m]
    double c; //!< pile centre to cap edge [m]
    double D; //!< pile spacing [m]
    double R; //!< design force on one pile [kN]
    double ft; //!< design tensile strength [kN/m2]
    double fc; //!< design compressive strength [kN/m2]
};

//! a, D, c, ft and fc (the legacy edition's, kJgj94_94Concrete) as the checks take them; the
//! grade index must be valid.
DesignArguments DeriveArguments(const DesignCase& designCase);

//! The three required depths (corner pile, column punching, shear, in that order), the
//! governing depth (GoverningIndex) and the bars at it. A depth the solver could not find is
//! NaN; then the governing depth and both areas are NaN too.
DesignResult CalculateDesign(const DesignCase& designCase);
