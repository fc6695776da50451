#include "engine/design.h"

#include "engine/cap_steel.h"
#include "engine/column_punch.h"
#include "engine/corner_pile.h"
#include "engine/shear.h"

#include <cmath>
#include <limits>

DesignArguments DeriveArguments(const DesignCase& designCase)
{
    const ConcreteGrade& grade = designCase.Grade();
    return { designCase.capForm, designCase.EquivalentPileSide(), designCase.b, designCase.h,
        designCase.EdgeDistance(), designCase.PileSpacing(), designCase.R, grade.ft, grade.fc };
}

DesignResult CalculateDesign(const DesignCase& designCase)
{
    const DesignArguments x = DeriveArguments(designCase);
    DesignResult result;
    result.h0Corner = CornerPileDepth(x.R, x.n, x.a, x.b, x.h, x.c, x.D, x.ft);
    result.h0Column = ColumnPunchDepth(x.R, x.n, x.a, x.b, x.h, x.c, x.D, x.ft);
    result.h0Shear = ShearDepth(x.R, x.n, x.a, x.b, x.h, x.c, x.D, x.fc);
    if (std::isnan(result.h0Corner) || std::isnan(result.h0Column) || std::isnan(result.h0Shear)) {
        // A check without a depth leaves the cap undesigned rather than designed by the
        // other two.
        const double none = std::numeric_limits<double>::quiet_NaN();
        result.h0Selected = none;
        result.Asx = none;
        result.Asy = none;
        return result;
    }
    // Strict tests: on a tie the earlier depth stays (it is the same value).
    result.h0Selected = result.h0Corner;
    if (result.h0Corner < result.h0Column)
        result.h0Selected = result.h0Column;
    if (result.h0Shear > result.h0Selected)
        result.h0Selected = result.h0Shear;
    const SteelAreas steel = CapSteel(x.R, x.n, x.b, x.h, x.D, result.h0Selected);
    result.Asx = steel.Asx;
    result.Asy = steel.Asy;
    return result;
}
