#include "engine/jgj94_94/design.h"

#include "engine/governing.h"
#include "engine/jgj94_94/cap_steel.h"
#include "engine/jgj94_94/column_punch.h"
#include "engine/jgj94_94/corner_pile.h"
#include "engine/jgj94_94/materials.h"
#include "engine/jgj94_94/shear.h"

#include <array>
#include <cmath>
#include <limits>

DesignArguments DeriveArguments(const DesignCase& designCase)
{
    const ConcreteStrengths& concrete
        = kJgj94_94Concrete[static_cast<std::size_t>(designCase.gradeIndex)];
    return { designCase.capForm, designCase.EquivalentPileSide(), designCase.b, designCase.h,
        designCase.EdgeDistance(), designCase.PileSpacing(), designCase.R, concrete.ft,
        concrete.fc };
}

DesignResult CalculateDesign(const DesignCase& designCase)
{
    const DesignArguments x = DeriveArguments(designCase);
    DesignResult result;
    result.h0Corner = CornerPileDepth(x.R, x.n, x.a, x.b, x.h, x.c, x.D, x.ft);
    result.h0Column = ColumnPunchDepth(x.R, x.n, x.a, x.b, x.h, x.c, x.D, x.ft);
    result.h0Shear = ShearDepth(x.R, x.n, x.a, x.b, x.h, x.c, x.D, x.fc);
    const std::array<double, 3> depths = { result.h0Corner, result.h0Column, result.h0Shear };
    const int governing = GoverningIndex(depths);
    if (governing < 0) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        result.h0Selected = none;
        result.Asx = none;
        result.Asy = none;
        return result;
    }
    result.h0Selected = depths[governing];
    const SteelAreas steel = CapSteel(x.R, x.n, x.b, x.h, x.D, result.h0Selected);
    result.Asx = steel.Asx;
    result.Asy = steel.Asy;
    return result;
}
