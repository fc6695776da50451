// The smallest cap a layout may have under JGJ 94-2008: the least centre spacing of the piles
// (3.3.3, by how the piles are made and the soil they are made in) and the least distance
// from the piles to the cap edge (4.2.1), with the column standing on the cap.
#pragma once

#include "engine/cap_layout.h"
#include "engine/design_case.h"
#include "engine/wording.h"

#include <optional>
#include <string_view>

//! How the piles are made, the rows of table 3.3.3 that do not need an enlarged base's
//! diameter. The values are this list's order, which the tables of names follow.
enum class PileInstallation {
    NonDisplacementBored, //!< 非挤土灌注桩: bored and cast in place, no soil displaced
    PartialDisplacement, //!< 部分挤土桩: open-ended or pre-bored driven piles, percussion bored
    Displacement, //!< 挤土桩: closed-ended driven or jacked piles, driven cast-in-place
};

//! The soil the piles are made in, the other half of a row of table 3.3.3.
enum class PileSoil {
    Other, //!< 非饱和土、饱和非黏性土: unsaturated soil, or saturated cohesionless soil
    SaturatedClay, //!< 饱和黏性土: saturated cohesive soil, which displaced piles heave most
};

//! The row of table 3.3.3 a design takes its least spacing from. By default the most
//! demanding: a cap asked to be the smallest without saying how its piles are made must not
//! come out closer than the code lets any of them stand.
struct SpacingRule {
    PileInstallation installation = PileInstallation::Displacement;
    PileSoil soil = PileSoil::SaturatedClay;

    bool operator==(const SpacingRule&) const = default;
};

//! "非挤土灌注桩", "部分挤土桩", "挤土桩"; in English "non-displacement bored piles",
//! "partial-displacement piles", "displacement piles".
const char* PileInstallationName(PileInstallation installation, Wording wording = Wording::Chinese);
//! "non-displacement", "partial-displacement", "displacement": the command line's and the
//! JSON's word.
const char* PileInstallationKey(PileInstallation installation);
std::optional<PileInstallation> FindPileInstallation(std::string_view key);

//! "非饱和土、饱和非黏性土", "饱和黏性土"; in English "unsaturated or saturated cohesionless
//! soil", "saturated cohesive soil".
const char* PileSoilName(PileSoil soil, Wording wording = Wording::Chinese);
//! "other", "saturated-clay".
const char* PileSoilKey(PileSoil soil);
std::optional<PileSoil> FindPileSoil(std::string_view key);

//! Whether the layout is one of table 3.3.3's large friction groups: at least three rows and
//! at least nine piles. Rows are counted along whichever axis has more of them, and every
//! group is taken as friction piles (the program is not told how they bear): both readings
//! give the wider column of the table wherever the clause might mean it.
bool IsLargePileGroup(const CapLayout& layout);

//! The least centre spacing over the pile size, D/d (table 3.3.3), for piles made by rule in
//! a large group (IsLargePileGroup) or in any other. The reductions the table allows on
//! reliable measures against displacement or for end-bearing bored piles (its note 3) are the
//! engineer's to take by giving D/d; they are never taken here.
double LeastSpacingRatio(const SpacingRule& rule, bool largeGroup);

//! The least distance from a pile centre to the cap edge of 4.2.1 [m]: the pile's size d [m],
//! and enough for the pile's outer face to stay 150 mm inside.
inline constexpr double kLeastPileFaceToEdge = 0.15;
//! The least width of a cap under a column (4.2.1) [m].
inline constexpr double kLeastCapWidth = 0.5;

//! The proportions of a cap: D/d and c/d as a design case holds them.
struct CapProportions {
    double spacingRatio;
    double edgeRatio;
};

//! The smallest cap of designCase's form, pile kind and size d under rule: D/d at the least
//! spacing of 3.3.3 between the nearest piles; c/d the least at which every pile centre is d
//! from the edge and every pile's outer face 150 mm inside it (a square pile measured across
//! its corners toward a slanting edge), the cap 500 mm wide at least, and the column b × h
//! standing on it (cap_limits.h); the edge distance rounded up to the whole millimetre a
//! drawing dimensions.
CapProportions SmallestCapProportions(const DesignCase& designCase, const SpacingRule& rule);
