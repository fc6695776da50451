#include "engine/jgj94_2008/materials.h"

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

Materials Jgj94_2008Materials(const DesignCase& designCase)
{
    Materials materials;
    materials.standard = "GB 50010-2010";
    const int grade = designCase.gradeIndex;
    if (grade >= 0 && grade < kConcreteGradeCount) {
        const Concrete2010& concrete = kConcrete2010[static_cast<std::size_t>(grade)];
        materials.concrete = concrete.name;
        materials.fc = concrete.fc;
        materials.ft = concrete.ft;
    }
    const int steel = designCase.steelIndex;
    if (steel >= 0 && steel < kSteelGradeCount) {
        materials.steel = kSteelGrades[static_cast<std::size_t>(steel)].name;
        materials.fy = kSteelGrades[static_cast<std::size_t>(steel)].fy;
    }
    return materials;
}
