// Resource ids of the dialogs and of their controls; fixed by the dialog templates.
#pragma once

inline constexpr int kIddSquarePile = 132;
inline constexpr int kIddRoundPile = 133;
inline constexpr int kIddCapResult = 134;

// Cap form and dimensions dialogs.
inline constexpr int kIdcGradeList = 1010;
inline constexpr int kIdcPileSize = 1002; //!< d [m]
inline constexpr int kIdcSpacingRatio = 1017; //!< D/d
inline constexpr int kIdcEdgeRatio = 889; //!< c/d
inline constexpr int kIdcColumnWidth = 1020; //!< b [m]
inline constexpr int kIdcColumnHeight = 1021; //!< h [m]
inline constexpr int kIdcPileForce = 1022; //!< R [kN]

// Results dialog.
inline constexpr int kIdcH0Corner = 1025; //!< [m]
inline constexpr int kIdcH0Column = 1026; //!< [m]
inline constexpr int kIdcH0Shear = 1027; //!< [m]
inline constexpr int kIdcH0Selected = 1028; //!< [m]
inline constexpr int kIdcAsx = 1029; //!< [mm2]
inline constexpr int kIdcAsy = 1030; //!< [mm2]
inline constexpr int kIdcRecompute = 1006;

// The code edition and the current code's inputs, added below the legacy controls of the
// cap form and dimensions dialogs.
inline constexpr int kIdcEditionLegacy = 1040; //!< 原算法 JGJ 94-94
inline constexpr int kIdcEdition2008 = 1041; //!< JGJ 94-2008
inline constexpr int kIdcColumnForce = 1042; //!< F [kN]
inline constexpr int kIdcMomentX = 1043; //!< Mx [kN*m]
inline constexpr int kIdcMomentY = 1044; //!< My [kN*m]
inline constexpr int kIdcSteelGrade = 1045; //!< bar grade list
inline constexpr int kIdcBarCover = 1046; //!< a_s [m]

// The results dialog of JGJ 94-2008; its depth edit, recompute button and the two answers
// keep the legacy dialog's ids.
inline constexpr int kIddCapResult2008 = 135;
inline constexpr int kIdcThickness = 1031; //!< suggested cap thickness h [m]

// The bars, in both results dialogs.
inline constexpr int kIdcBarTable = 1050;
