// The input only the legacy JGJ 94-94 edition reads: it designs from the force on one pile.
#pragma once

#include "engine/inputs.h"

#include <array>

inline constexpr std::array<InputSpec, 1> kJgj94_94Inputs = { {
    { InputId::PileForce, InputKind::Number, "R", "R", "--R", "单桩承载力设计值R", "kN",
        &DesignCase::R, { .positive = true } },
} };
