// The inputs only the JGJ 94-2008 edition reads: the column's loads at the cap top, the bars'
// grade and their centroid; and the rules a case of it must meet beyond each input's own.
#pragma once

#include "engine/cap_limits.h"
#include "engine/inputs.h"

#include <array>
#include <optional>

//! True when the case's bar grade is a row of kSteelGrades.
bool OffersSteelGrade(const DesignCase& designCase);

inline constexpr std::array<InputSpec, 5> kJgj94_2008Inputs = { {
    { InputId::ColumnForce, InputKind::Number, "F", "F", "--F", "柱底竖向力设计值F", "kN",
        &DesignCase::F, { .positive = true } },
    // Moments of either sign; only a number.
    { InputId::MomentX, InputKind::Number, "Mx", "Mx", "--Mx", "弯矩Mx", "kN·m", &DesignCase::Mx },
    { InputId::MomentY, InputKind::Number, "My", "My", "--My", "弯矩My", "kN·m", &DesignCase::My },
    { InputId::SteelGrade, InputKind::Choice, "steel", "steel", "--steel", "钢筋牌号", "", nullptr,
        {}, OffersSteelGrade },
    { InputId::BarCover, InputKind::Number, "a_s", "as", "--as", "钢筋合力点至承台底的距离as", "m",
        &DesignCase::as,
        { .positive = true, .least = kLeastBarCentroid, .greatest = kGreatestBarCentroid } },
} };

//! Both piles of the two-pile cap stand on the x axis: no arm to carry a moment about it. The
//! fault of an Mx other than 0 on that cap.
std::optional<InputFault> FindMomentWithoutArm(const DesignCase& designCase);

//! A column wider (b) or deeper (h) than the cap holds around the column centre
//! (ColumnRoomOf): the shear and punching sections would lie outside the cap. The fault of
//! input, which is the one checked (nothing for any other input).
std::optional<InputFault> FindColumnBeyondCap(
    const DesignCase& designCase, InputId input, CaseLayout& layout);
