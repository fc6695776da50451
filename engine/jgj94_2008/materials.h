// Design strengths of GB 50010-2010 for the checks of JGJ 94-2008: concrete and bar steel.
#pragma once

#include "engine/bar_selection.h"
#include "engine/design_case.h"
#include "engine/materials.h"

#include <array>
#include <string_view>

//! Design strengths of one concrete grade, tables 4.1.4-1 and 4.1.4-2 of GB 50010-2010.
struct Concrete2010 {
    char name[4]; //!< "C15" … "C60", the same rows as kConcreteGrades
    double fc; //!< axial compressive strength [kN/m2]
    double ft; //!< axial tensile strength [kN/m2]
};

//! The ten grades in the row order of kConcreteGrades, so DesignCase::gradeIndex picks the
//! same grade in both editions. The code prints N/mm2; 1 N/mm2 is 1000 kN/m2.
inline constexpr std::array<Concrete2010, kConcreteGradeCount> kConcrete2010 = { {
    { "C15", 7200, 910 },
    { "C20", 9600, 1100 },
    { "C25", 11900, 1270 },
    { "C30", 14300, 1430 },
    { "C35", 16700, 1570 },
    { "C40", 19100, 1710 },
    { "C45", 21100, 1800 },
    { "C50", 23100, 1890 },
    { "C55", 25300, 1960 },
    { "C60", 27500, 2040 },
} };

//! The least ratios of a deep beam's bars, table G.0.12 of GB 50010-2010: the tension bars
//! As/(b·h), the horizontal distributed bars Ash/(b·sv), the vertical ones Asv/(b·sh).
struct DeepBeamRatios {
    double longitudinal;
    double horizontal;
    double vertical;
};

//! One grade of bar steel, table 4.2.3-1 of GB 50010-2010.
struct SteelGrade {
    char name[7]; //!< "HPB300", "HRB335", "HRB400", "HRB500"
    double fy; //!< design tensile strength [kN/m2]
    double Es; //!< modulus of elasticity, table 4.2.5 [kN/m2]
    DeepBeamRatios deepBeam; //!< table G.0.12
};

inline constexpr int kSteelGradeCount = 4;

//! The bar grades the cap calculation offers; the row is DesignCase::steelIndex.
inline constexpr std::array<SteelGrade, kSteelGradeCount> kSteelGrades = { {
    { "HPB300", 270000, 2.1e8, { 0.0025, 0.0025, 0.0020 } },
    { "HRB335", 300000, 2.0e8, { 0.0020, 0.0020, 0.0015 } },
    { "HRB400", 360000, 2.0e8, { 0.0020, 0.0020, 0.0015 } },
    { "HRB500", 435000, 2.0e8, { 0.0015, 0.0015, 0.0010 } },
} };

//! The case's concrete from kConcrete2010 and its bars from kSteelGrades, "GB 50010-2010";
//! NaN strengths and no name for a row outside a table.
Materials Jgj94_2008Materials(const DesignCase& designCase);

//! The row of a bar grade by its exact name ("HRB400" gives 2), or -1 for any other text.
int FindSteelGrade(std::string_view name);

//! The grade of the bars at row steelIndex of kSteelGrades; HRB400, the default row, for a
//! row outside the table (whose strengths are NaN, so no bars are chosen in it).
BarGrade SteelBarGrade(int steelIndex);
