// The building's loads on one cap as the engineer gives them (JGJ 94-2008 3.1.7): the load
// combinations at the cap top, where the cap sits (its weight and the soil's on it) and the
// capacities of one pile. Data only; the JGJ 94-2008 edition reads them
// (engine/jgj94_2008/combinations.h and the checks beside it), the legacy edition does not.
#pragma once

#include <optional>
#include <string>
#include <vector>

//! The four kinds of load combination. The values are this list's order, which the tables of
//! names below follow.
enum class CombinationType {
    Standard, //!< 标准组合: the piles' number and layout (3.1.7-1, 5.2.1-1 and -2)
    StandardSeismic, //!< 标准组合·地震: with seismic action (5.2.1-3 and -4)
    Basic, //!< 基本组合: the cap's strength (3.1.7-4)
    BasicSeismic, //!< 基本组合·地震: the cap's strength, the capacities over γRE (5.9.16)
};

inline constexpr int kCombinationTypeCount = 4;

//! One combination of the column's loads at the cap top. Signs as DesignCase's: a positive Mx
//! presses the piles at y > 0 harder, a positive My those at x > 0; Hx along +x, Hy along +y.
struct LoadCombination {
    std::string name; //!< as the engineer or the analysis program names it (UTF-8)
    CombinationType type = CombinationType::Basic;
    double F = 0; //!< vertical force, downward positive [kN]
    double Mx = 0; //!< moment about the plan's x axis [kN*m]
    double My = 0; //!< moment about the plan's y axis [kN*m]
    double Hx = 0; //!< horizontal force along x [kN]
    double Hy = 0; //!< horizontal force along y [kN]

    bool operator==(const LoadCombination&) const = default;
};

//! Mean unit weight of the cap and the soil on it, as 5.1.1's Gk is commonly taken [kN/m3].
inline constexpr double kDefaultMeanUnitWeight = 20;
//! Unit weight of water, taken off below the groundwater (5.1.1: buoyancy) [kN/m3].
inline constexpr double kWaterUnitWeight = 10;

//! Where the cap sits: its weight and the soil's on it, Gk, are worked out from these.
struct Foundation {
    std::optional<double> depth; //!< cap bottom below the ground [m]; none: not given
    double unitWeight = kDefaultMeanUnitWeight; //!< of cap and soil [kN/m3]
    std::optional<double> waterDepth; //!< groundwater below the ground [m]; none: no water

    bool operator==(const Foundation&) const = default;
};

//! The characteristic capacities of one pile [kN]; each may be missing.
struct PileCapacities {
    std::optional<double> R; //!< 单桩竖向承载力特征值 (5.2.2)
    std::optional<double> uplift; //!< characteristic uplift capacity (5.4.5's right-hand side)
    std::optional<double> horizontal; //!< horizontal capacity Rh (5.7.1)

    bool operator==(const PileCapacities&) const = default;
};

//! Everything the building's loads add to a JGJ 94-2008 design case.
struct CapLoading {
    //! Every combination, of all four types, in the engineer's order. Empty: the case's own F,
    //! Mx, My (with Hx, Hy below) are its one basic combination, as before there were
    //! combinations.
    std::vector<LoadCombination> combinations;
    double Hx = 0; //!< horizontal forces of the case's own basic combination [kN]
    double Hy = 0;
    Foundation foundation;
    PileCapacities piles;
    int columnGradeIndex = -1; //!< row of kConcreteGrades of the column's concrete; -1: none

    bool operator==(const CapLoading&) const = default;
};
