#include "engine/design_case.h"

#include "engine/edition.h"

bool IsCapForm(int n)
{
    for (CapForm form : kCapForms) {
        if (form == n)
            return true;
    }
    return false;
}

// The captions stand in the desktop program's translation files under the context given;
// the engine returns them as written.
#define CAPTION_TEXT(context, source) source

const char* CapFormCaption(CapForm n)
{
    switch (n) {
    case 2:
        return CAPTION_TEXT("CapForm", "二桩承台");
    case 3:
        return CAPTION_TEXT("CapForm", "三桩承台");
    case 4:
        return CAPTION_TEXT("CapForm", "四桩承台");
    case 5:
        return CAPTION_TEXT("CapForm", "五桩承台");
    case 6:
        return CAPTION_TEXT("CapForm", "六桩承台");
    case 7:
        return CAPTION_TEXT("CapForm", "六、七桩承台");
    case 8:
        return CAPTION_TEXT("CapForm", "八桩承台");
    case 9:
        return CAPTION_TEXT("CapForm", "八、九桩承台");
    case 10:
        return CAPTION_TEXT("CapForm", "十桩承台");
    case 11:
        return CAPTION_TEXT("CapForm", "十一桩承台");
    case 12:
        return CAPTION_TEXT("CapForm", "十二桩承台");
    case 14:
        return CAPTION_TEXT("CapForm", "十四桩承台");
    case 16:
        return CAPTION_TEXT("CapForm", "十六桩承台");
    default:
        return "";
    }
}

const char* CapFormName(CapForm n)
{
    switch (n) {
    case 7:
        return CAPTION_TEXT("CapForm", "七桩承台");
    case 9:
        return CAPTION_TEXT("CapForm", "九桩承台");
    default:
        return CapFormCaption(n);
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

const char* CodeEditionName(CodeEdition edition)
{
    return EditionOf(edition).name;
}

bool FindCodeEdition(std::string_view name, CodeEdition& edition)
{
    const Edition* known = FindEditionByName(name);
    if (known != nullptr)
        edition = known->id;
    return known != nullptr;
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
