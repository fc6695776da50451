// The strengths an evaluation takes, as the tables of its code edition give them.
#pragma once

#include <limits>

//! The design strengths of one concrete grade [kN/m2], both editions' tables in this order.
struct ConcreteStrengths {
    double fc; //!< axial compressive strength
    double ft; //!< axial tensile strength
};

//! The concrete and bars of one design case as its edition designs them.
struct Materials {
    const char* concrete = ""; //!< the grade's name, "C30"
    double fc = std::numeric_limits<double>::quiet_NaN(); //!< [kN/m2]
    double ft = std::numeric_limits<double>::quiet_NaN(); //!< [kN/m2]
    //! The bars' grade, UTF-8: "HRB400"; the legacy edition's grade II bars "II级" (BarGradeName).
    const char* steel = "";
    double fy = std::numeric_limits<double>::quiet_NaN(); //!< bars' design strength [kN/m2]
    //! The standard the strengths are taken from, "GB 50010-2010"; "" where the edition
    //! states its own.
    const char* standard = "";
};
