#include "engine/jgj2008_materials.h"

int FindSteelGrade(std::string_view name)
{
    for (int row = 0; row < kSteelGradeCount; ++row) {
        if (name == kSteelGrades[row].name)
            return row;
    }
    return -1;
}

BarGrade SteelBarGrade(int steelIndex)
{
    static_assert(static_cast<int>(BarGrade::HRB500) == kSteelGradeCount - 1,
        "the first grades of BarGrade are the rows of kSteelGrades");
    if (steelIndex < 0 || steelIndex >= kSteelGradeCount)
        return BarGrade::HRB400;
    return static_cast<BarGrade>(steelIndex);
}
