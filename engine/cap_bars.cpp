#include "engine/cap_bars.h"

#include <algorithm>
#include <numbers>

BarStrip CapWidthStrip(double extent, double cover)
{
    return { extent - 2 * cover, extent };
}

BarStrip ThreePileBandStrip(double reach, double pileLine, double b, double h, double cover)
{
    const double innermost = std::min({ h / 4, b / (2 * std::numbers::sqrt3), pileLine });
    return { reach - cover - innermost, reach - innermost };
}

std::vector<BarGroup> SelectCapBars(int n, const SteelAreas& areas, const CapBarStrips& strips,
    double thickness, const BarRules& rules)
{
    const BarChoice x = SelectBars(areas.Asx, strips.x, thickness, rules);
    BarChoice y = SelectBars(areas.Asy, strips.y, thickness, rules);
    if (n == 3)
        return { { BarRun::BaseBand, x }, { BarRun::LeftWaistBand, y },
            { BarRun::RightWaistBand, y } };
    if (n == 2 && y.status == BarStatus::Chosen && y.basis == BarBasis::ColumnCoversPiles)
        y.basis = BarBasis::TwoPileCrossBars;
    return { { BarRun::AlongX, x }, { BarRun::AlongY, y } };
}
