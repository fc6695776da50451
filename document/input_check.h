// The checks a calculation passes before and after the engine runs, each with the message
// that tells the engineer what to change.
#pragma once

#include "engine/design.h"
#include "engine/design_case.h"

#include <optional>
#include <string>

//! The message for the first input the calculation cannot design for, in the order of the
//! input dialog (d, D/d, c/d, b, h, R): a value that is zero, negative or not finite. Also
//! a cap form or grade row that does not exist. Nothing when every input is usable.
std::optional<std::string> FindInputProblem(const DesignCase& designCase);

//! The message for a result that must not be shown: a check whose depth search failed
//! (named 角桩冲切, 整体冲切 or 剪切, in the order they run), or bars that cannot be
//! computed at the governing depth. Nothing for a complete result.
std::optional<std::string> FindResultProblem(const DesignResult& result);
