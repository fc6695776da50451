// Which piles and sections each check of JGJ 94-2008 uses for each of the thirteen cap forms.
// The clauses draw rectangular and triangular caps only; this table is the one place where
// the hexagonal and octagonal caps and the caps with a centre pile are fitted to them.
#pragma once

#include "engine/design_case.h"
#include "engine/wording.h"

#include <array>

//! Column punching (5.9.7).
enum class ColumnPunchingRule {
    NotRequired, //!< the two-pile cap is a deep beam; 5.9.7 asks for no punching check
    //! 5.9.7-4 over the cone from the column faces to the nearest piles outside the column
    //! in x and in y, a corner pile both ways (ConeReading::NearestEachWay)
    RectangularCone,
    //! The same on a hexagonal or octagonal cap, whose oblique piles the clause does not
    //! draw: also with each oblique pile bounding only the faces it stands further out from
    //! (ConeReading::LargerClearance), the smaller capacity of the two taken
    PolygonCone,
};

//! Punching by the corner piles (5.9.8).
enum class CornerPileRule {
    NotRequired, //!< the two-pile cap (5.9.7)
    RightAngleCorner, //!< 5.9.8-1 at the piles of the four corners of a rectangular cap
    PolygonVertex, //!< 5.9.8-1 at the pile of every vertex of a hexagonal or octagonal
                   //!< cap, each taken as a right-angled corner
    TriangleCorner, //!< 5.9.8-4 at the two bottom piles, 5.9.8-6 at the apex pile
};

//! Bending and bars (5.9.2).
enum class BendingRule {
    ColumnFaces, //!< 5.9.2-1, -2 at the column faces
    ThreePileStrips, //!< 5.9.2-3 … -5 for the three bar strips of the equilateral cap
};

//! The rules of one cap form. Shear (5.9.10) is the same for every form: a section from each
//! column face to every row of piles beyond it, the inner rows too (5.9.9).
struct FormRules {
    CapForm form;
    ColumnPunchingRule columnPunching;
    CornerPileRule cornerPiles;
    BendingRule bending;
};

//! The table, in the order of kCapForms.
inline constexpr std::array<FormRules, 13> kJgj2008FormRules = { {
    { 2, ColumnPunchingRule::NotRequired, CornerPileRule::NotRequired, BendingRule::ColumnFaces },
    { 3, ColumnPunchingRule::RectangularCone, CornerPileRule::TriangleCorner,
        BendingRule::ThreePileStrips },
    { 4, ColumnPunchingRule::RectangularCone, CornerPileRule::RightAngleCorner,
        BendingRule::ColumnFaces },
    { 5, ColumnPunchingRule::RectangularCone, CornerPileRule::RightAngleCorner,
        BendingRule::ColumnFaces },
    { 6, ColumnPunchingRule::RectangularCone, CornerPileRule::RightAngleCorner,
        BendingRule::ColumnFaces },
    { 7, ColumnPunchingRule::PolygonCone, CornerPileRule::PolygonVertex, BendingRule::ColumnFaces },
    { 8, ColumnPunchingRule::RectangularCone, CornerPileRule::RightAngleCorner,
        BendingRule::ColumnFaces },
    { 9, ColumnPunchingRule::RectangularCone, CornerPileRule::RightAngleCorner,
        BendingRule::ColumnFaces },
    { 10, ColumnPunchingRule::PolygonCone, CornerPileRule::PolygonVertex,
        BendingRule::ColumnFaces },
    { 11, ColumnPunchingRule::RectangularCone, CornerPileRule::RightAngleCorner,
        BendingRule::ColumnFaces },
    { 12, ColumnPunchingRule::RectangularCone, CornerPileRule::RightAngleCorner,
        BendingRule::ColumnFaces },
    { 14, ColumnPunchingRule::PolygonCone, CornerPileRule::PolygonVertex,
        BendingRule::ColumnFaces },
    { 16, ColumnPunchingRule::RectangularCone, CornerPileRule::RightAngleCorner,
        BendingRule::ColumnFaces },
} };

//! The rules of cap form n, or nullptr for a code that is not a cap form.
const FormRules* FindFormRules(CapForm n);

//! How each rule is applied, in words for the sheet and the user guide (UTF-8).
const char* DescribeRule(ColumnPunchingRule rule, Wording wording);
const char* DescribeRule(CornerPileRule rule, Wording wording);
const char* DescribeRule(BendingRule rule, Wording wording);
//! The shear sections, the same for every form.
const char* DescribeShearSections(Wording wording);
