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
