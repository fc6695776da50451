// The loads a JGJ 94-2008 cap is checked for (3.1.7): the load combinations at the cap top,
// the foundation whose weight the piles carry with them, the capacities of one pile and the
// column's concrete. Standard combinations check the piles against their characteristic
// capacities; basic ones design the cap.
#pragma once

#include "engine/cap_loading.h"
#include "engine/design_case.h"
#include "engine/wording.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

bool IsStandard(CombinationType type);
bool IsSeismic(CombinationType type);

//! "标准组合", "标准组合·地震", "基本组合", "基本组合·地震"; in English "standard",
//! "standard with seismic action", "basic", "basic with seismic action".
const char* CombinationTypeName(CombinationType type, Wording wording = Wording::Chinese);
//! "standard", "standard-seismic", "basic", "basic-seismic": the command line's and the
//! JSON's word for a type.
const char* CombinationTypeKey(CombinationType type);
//! The type of a key or of a Chinese name exactly as the two functions above write them.
std::optional<CombinationType> FindCombinationType(std::string_view text);

//! The moments of a combination at the cap bottom, about the pile group's axes [kN*m].
struct CapBottomMoments {
    double Mx;
    double My;
};

//! The cap-top moments carried down through a cap of thickness h [m]: a horizontal force at
//! the top turns about the bottom with the lever arm h, Hy along +y pressing the piles at
//! y > 0 harder (Mx + Hy·h) and Hx along +x those at x > 0 (My + Hx·h).
CapBottomMoments MomentsAtCapBottom(const LoadCombination& combination, double h);

//! The name of the case's own basic combination: "1", the first of a list.
inline constexpr const char* kCaseCombinationName = "1";

//! The combinations a case is checked for: those of loading, or where it holds none the case's
//! own F, Mx, My with loading's Hx, Hy as one basic combination named kCaseCombinationName.
std::vector<LoadCombination> CombinationsOf(
    const DesignCase& designCase, const CapLoading& loading);

//! Indices into combinations of those of the standard types, or of the basic types, in order.
std::vector<int> StandardCombinations(std::span<const LoadCombination> combinations);
std::vector<int> BasicCombinations(std::span<const LoadCombination> combinations);

//! The most combinations one cap takes: each basic one is a whole evaluation of the cap, and
//! an analysis program's export of a column rarely lists more than a few dozen.
inline constexpr std::size_t kMaxCombinations = 500;

//! The inputs a loading fault can be in, in the order they are checked.
enum class LoadingField {
    Combinations, //!< the list itself (too many)
    CombinationName,
    CombinationF,
    CombinationMx,
    CombinationMy,
    CombinationHx,
    CombinationHy,
    Depth,
    UnitWeight,
    WaterDepth,
    PileCapacity,
    UpliftCapacity,
    HorizontalCapacity,
    ColumnGrade,
};

//! What is wrong with it; the words are the front end's.
enum class LoadingFault {
    TooMany, //!< more than kMaxCombinations
    Empty, //!< a combination without a name
    Duplicate, //!< a name an earlier combination has
    NotFinite,
    NotPositive,
    Negative,
    //! Below the groundwater the weight counts kWaterUnitWeight less, which would leave a
    //! mean unit weight below it negative.
    BelowWaterWeight,
    //! The two-pile cap's piles stand on the x axis and can share no moment about it: Mx, or
    //! Hy, which turns about x at the cap bottom.
    TwoPileMomentAboutX,
    NoSuchGrade,
};

struct LoadingProblem {
    LoadingField field;
    LoadingFault fault;
    int combination = -1; //!< index into the combinations for a combination's field, else -1
};

//! The first fault of loading for designCase, in the order of LoadingField and of the
//! combinations; none when the engine can check everything it holds. The case's own inputs
//! are not checked here.
std::optional<LoadingProblem> FindLoadingProblem(
    const DesignCase& designCase, const CapLoading& loading);
