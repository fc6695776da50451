// A JGJ 94-2008 case for the engine's tests: square piles of side d (a = d) under a square
// column, the force F at the cap top; the other inputs are the design case's defaults.
#pragma once

#include "engine/design_case.h"

//! Cap form n, piles of side d [m], a column column × column [m], F [kN], concrete grade row
//! grade (3 = C30) and bars HRB400.
inline DesignCase SquarePiles(CapForm n, double d, double column, double F, int grade = 3)
{
    DesignCase designCase;
    designCase.edition = CodeEdition::Jgj94_2008;
    designCase.capForm = n;
    designCase.pileKind = PileKind::Square;
    designCase.d = d;
    designCase.b = column;
    designCase.h = column;
    designCase.gradeIndex = grade;
    designCase.F = F;
    return designCase;
}
