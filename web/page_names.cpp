#include "web/page_names.h"

const char* PageName(CheckKind kind)
{
    switch (kind) {
    case CheckKind::CornerPile:
        return "corner";
    case CheckKind::ColumnPunching:
        return "column";
    case CheckKind::DeepBeamBending:
        return "deepBeamBending";
    case CheckKind::DeepBeamShear:
        return "deepBeamShear";
    case CheckKind::Shear:
        break;
    }
    return "shear";
}

const char* PageName(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Holds:
        return "holds";
    case CheckVerdict::HoldsWithinSolverTolerance:
        return "holdsWithinTolerance";
    case CheckVerdict::Fails:
        break;
    }
    return "fails";
}

const char* PageName(BarRun run)
{
    switch (run) {
    case BarRun::AlongX:
        return "alongX";
    case BarRun::AlongY:
        return "alongY";
    case BarRun::BaseBand:
        return "baseBand";
    case BarRun::LeftWaistBand:
        return "leftWaistBand";
    case BarRun::TopX:
        return "topX";
    case BarRun::TopY:
        return "topY";
    case BarRun::RightWaistBand:
        break;
    }
    return "rightWaistBand";
}

const char* PageName(BarStatus status)
{
    switch (status) {
    case BarStatus::Chosen:
        return "chosen";
    case BarStatus::NothingFits:
        return "nothingFits";
    case BarStatus::NotComputable:
        break;
    }
    return "notComputable";
}

const char* PageName(BarBasis basis)
{
    switch (basis) {
    case BarBasis::Bending:
        return "bending";
    case BarBasis::MinimumRatio:
        return "minimumRatio";
    case BarBasis::BarLimits:
        return "barLimits";
    case BarBasis::ColumnCoversPiles:
        return "columnCoversPiles";
    case BarBasis::TwoPileCrossBars:
        break;
    }
    return "twoPileCrossBars";
}
