#include "engine/cap_bars.h"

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
