#include "engine/jgj94_94/materials.h"

#include "engine/bar_selection.h"

Materials Jgj94_94Materials(const DesignCase& designCase)
{
    Materials materials;
    materials.steel = BarGradeName(BarGrade::GradeII);
    materials.fy = kJgj94_94BarStrength;
    const int row = designCase.gradeIndex;
    if (row < 0 || row >= kConcreteGradeCount)
        return materials;
    const ConcreteStrengths& concrete = kJgj94_94Concrete[static_cast<std::size_t>(row)];
    materials.concrete = kConcreteGrades[static_cast<std::size_t>(row)].name;
    materials.fc = concrete.fc;
    materials.ft = concrete.ft;
    return materials;
}
