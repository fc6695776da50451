#include "engine/design_case.h"

bool IsCapForm(int n)
{
    for (CapForm form : kCapForms) {
        if (form == n)
            return true;
    }
    return false;
}

const char* CapFormCaption(CapForm n)
{
    switch (n) {
    case 2:
        return "二桩承台";
    case 3:
        return "三桩承台";
    case 4:
        return "四桩承台";
    case 5:
        return "五桩承台";
    case 6:
        return "六桩承台";
    case 7:
        return "六、七桩承台";
    case 8:
        return "八桩承台";
    case 9:
        return "八、九桩承台";
    case 10:
        return "十桩承台";
    case 11:
        return "十一桩承台";
    case 12:
        return "十二桩承台";
    case 14:
        return "十四桩承台";
    case 16:
        return "十六桩承台";
    default:
        return "";
    }
}

int FindConcreteGrade(std::string_view name)
{
    for (int row = 0; row < kConcreteGradeCount; ++row) {
        if (name == kConcreteGrades[row].name)
            return row;
    }
    return -1;
}

double DesignCase::EquivalentPileSide() const
{
    // A round pile enters the strength checks as the square of equal stiffness, 0.8 d.
    return pileKind == PileKind::Round ? d * 0.8 : d;
}

double DesignCase::PileSpacing() const
{
    return d * spacingRatio;
}

double DesignCase::EdgeDistance() const
{
    return edgeRatio * d;
}

const ConcreteGrade& DesignCase::Grade() const
{
    return kConcreteGrades[gradeIndex];
}
