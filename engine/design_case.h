// The inputs of one pile-cap design: pile kinds, cap forms, concrete grades.
#pragma once

#include "engine/cap_loading.h"

#include <array>
#include <string_view>

//! Pile kind codes; the values are fixed because the document keeps the kind as an int.
enum class PileKind : int { Round = 888, Square = 900 };

//! Cap layout code; it is also the pile count printed in the results file.
using CapForm = int;

//! The thirteen cap forms, in the order of the dialog's buttons. There are no 13 and 15.
inline constexpr std::array<CapForm, 13> kCapForms = { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16 };

//! True for the thirteen codes above.
bool IsCapForm(int n);

//! The button caption of a cap form ("二桩承台" …, UTF-8), or "" for any other code.
const char* CapFormCaption(CapForm n);

//! The cap form named by the piles of its layout, where the captions of forms 7 and 9
//! ("六、七桩承台", "八、九桩承台") leave the count open: "七桩承台" and "九桩承台"; every other
//! code as CapFormCaption names it. For lists of caps, whose forms are no longer chosen
//! beside their pictures.
const char* CapFormName(CapForm n);

//! One concrete grade every edition offers; each edition's strengths of it are in its own
//! table, by the same row.
struct ConcreteGrade {
    char name[4]; //!< "C15" … "C60"
    int grade; //!< the number in the name
};

inline constexpr int kConcreteGradeCount = 10;

//! The grades in row order; the row number is DesignCase::gradeIndex. The names sort
//! alphabetically in row order, so a sorted list box keeps the row numbers.
inline constexpr std::array<ConcreteGrade, kConcreteGradeCount> kConcreteGrades = { {
    { "C15", 15 },
    { "C20", 20 },
    { "C25", 25 },
    { "C30", 30 },
    { "C35", 35 },
    { "C40", 40 },
    { "C45", 45 },
    { "C50", 50 },
    { "C55", 55 },
    { "C60", 60 },
} };

//! The row index of a grade name exactly as the table writes it ("C30" gives 3), or -1.
int FindConcreteGrade(std::string_view name);

//! The code the checks follow: the legacy JGJ 94-94 formulas from the force on one pile
//! (the default), or JGJ 94-2008 from the column's loads with materials of GB 50010-2010.
enum class CodeEdition { Jgj94_1994, Jgj94_2008 };

//! The edition as engineers cite it and the schedule and project file write it:
//! "JGJ 94-94" or "JGJ 94-2008".
const char* CodeEditionName(CodeEdition edition);

//! The edition of a name exactly as CodeEditionName writes it; false for any other text.
bool FindCodeEdition(std::string_view name, CodeEdition& edition);

//! One set of design inputs, as the engineer enters it. Nothing here is range-checked.
//! The legacy edition reads the fields up to R; JGJ 94-2008 reads all but R.
struct DesignCase {
    PileKind pileKind = PileKind::Round;
    CapForm capForm = 3;
    int gradeIndex = 3; //!< row of kConcreteGrades (3 = C30)
    double d = 0.5; //!< pile size: diameter (round) or side (square) [m]
    double spacingRatio = 3.5; //!< D/d, centre-to-centre pile spacing over pile size
    double edgeRatio = 1.0; //!< c/d, pile centre to cap edge over pile size
    double b = 0.6; //!< column width, along x [m]
    double h = 0.6; //!< column height, along y [m]
    double R = 2000; //!< design force on one pile [kN]

    CodeEdition edition = CodeEdition::Jgj94_1994;
    //! Vertical design force of the column at the cap top, basic combination [kN]. The
    //! default is the legacy default case's load: 2000 kN on each pile of the three-pile cap.
    double F = 6000;
    //! Column moments at the cap top [kN*m]: Mx about the plan's x axis, positive when it
    //! presses the piles up the plan (y > 0) harder; My about the y axis, positive when it
    //! presses the piles to the right (x > 0) harder.
    double Mx = 0;
    double My = 0;
    int steelIndex = 2; //!< row of kSteelGrades (2 = HRB400)
    double as = 0.1; //!< cap bottom to the centroid of the bottom bars [m]; h = h0 + as
    //! The building's loads beyond F, Mx, My: the load combinations, the foundation and the
    //! pile capacities. Empty by default, when F, Mx, My are the one basic combination.
    CapLoading loading;

    //! a, the side of the equivalent square pile [m]: 0.8 d for round piles, d for square.
    double EquivalentPileSide() const;
    //! D = d × D/d [m].
    double PileSpacing() const;
    //! c = c/d × d [m].
    double EdgeDistance() const;
    //! The grade row at gradeIndex, which must be 0 … 9.
    const ConcreteGrade& Grade() const;

    bool operator==(const DesignCase&) const = default;
};
