#include "engine/jgj2008_materials.h"

int FindSteelGrade(std::string_view name)
{
    for (int row = 0; row < kSteelGradeCount; ++row) {
        if (name == kSteelGrades[row].name)
            return row;
    }
    return -1;
}
