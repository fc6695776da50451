// The checks a calculation passes before and after the engine runs, each with the message
// that tells the engineer what to change.
#pragma once

#include "document/ui_operations.h"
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

//! The message for a typed depth that is zero, negative or not finite.
inline constexpr const char* kDepthMustBePositiveMessage = "用户选定h0必须是大于0的数。";
//! The message for a typed depth so small that the bar areas it needs cannot be computed.
inline constexpr const char* kDepthTooSmallMessage = "用户选定h0太小，无法计算钢筋面积Asx、Asy。";

//! The message for a depth h0 [m] the engineer typed in the results dialog that the bars
//! cannot be computed for with the inputs of the calculation: not positive or not finite
//! (the bars divide by it), or so small that the areas overflow. Nothing for a usable depth.
std::optional<std::string> FindSelectedDepthProblem(const ResultInputs& inputs, double h0);
