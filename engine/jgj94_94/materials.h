// The legacy JGJ 94-94 edition's design strengths: its own concrete table and grade II bars.
#pragma once

#include "engine/design_case.h"
#include "engine/materials.h"

#include <array>

//! The legacy edition's concrete, in the rows of kConcreteGrades, so DesignCase::gradeIndex
//! picks the same grade in every edition.
inline constexpr std::array<ConcreteStrengths, kConcreteGradeCount> kJgj94_94Concrete = { {
    { 7500, 900 }, // C15
    { 10000, 1100 }, // C20
    { 12500, 1300 }, // C25
    { 15000, 1500 }, // C30
    { 17500, 1650 }, // C35
    { 19500, 1800 }, // C40
    { 21500, 1900 }, // C45
    { 23500, 2000 }, // C50
    { 25000, 2100 }, // C55
    { 26500, 2200 }, // C60
} };

//! The bars' design strength [kN/m2]: grade II bars, 310 N/mm2. CapSteel writes it into its
//! divisor as 0.279 = 0.9 × 310 / 1000, the lever-arm factor with the change of units.
inline constexpr double kJgj94_94BarStrength = 310000;

//! The case's grade from kJgj94_94Concrete and the grade II bars; NaN strengths and no name
//! for a grade outside the table.
Materials Jgj94_94Materials(const DesignCase& designCase);
