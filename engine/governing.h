// Which check governs a design, in every edition: the one that requires the deepest cap.
#pragma once

#include <span>

//! The index of the required depth [m] that governs: the largest, compared strictly in
//! order, so that on a tie the earlier check stays. -1 when there is none or one of them is
//! not a number: a check without a depth leaves the cap undesigned.
int GoverningIndex(std::span<const double> depths);
