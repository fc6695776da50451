// The six results of one legacy calculation, the columns of a results-file row.
#pragma once

//! The six results of one calculation, in the order the results dialog holds them.
struct DesignResult {
    double Asx = 0; //!< x bars at h0Selected [mm2]
    double Asy = 0; //!< y bars at h0Selected [mm2]
    double h0Corner = 0; //!< depth corner-pile punching requires [m]
    double h0Selected = 0; //!< depth the bars are computed for; the governing depth at first [m]
    double h0Shear = 0; //!< depth shear requires [m]
    double h0Column = 0; //!< depth column punching requires [m]

    bool operator==(const DesignResult&) const = default;
};
