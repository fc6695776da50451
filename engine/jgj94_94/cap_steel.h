// Bottom reinforcement of the cap, grade II bars.
#pragma once

#include "engine/steel_areas.h"

//! Areas from the moments of the pile reactions about the column faces, at effective depth
//! h0 [m]: area = moment / (0.279 h0), truncated toward zero to 0.1 mm2. A column wider
//! than the pile layout gives negative areas. NaN for both when h0 is not positive or not
//! finite; NaN for an area beyond the 32-bit range of its truncation.
//! @param R design force on one pile [kN]; b, h column width and height [m]; D spacing [m]
SteelAreas CapSteel(double R, int n, double b, double h, double D, double h0);
