// Areas of reinforcement the checks ask for, each way across the cap.
#pragma once

//! Bar areas [mm2], whole multiples of 0.1 mm2.
struct SteelAreas {
    double Asx; //!< bars along x; three-pile cap: bars along the bottom edge
    double Asy; //!< bars along y; three-pile cap: bars along each waist edge
};
