// The checks a calculation passes before and after the engine runs, each with the message
// that tells the engineer what to change.
#pragma once

#include "document/ui_operations.h"
#include "document/ui_text.h"
#include "engine/cap_layout.h"
#include "engine/design_case.h"
#include "engine/design_evaluation.h"

#include <optional>
#include <string>
#include <string_view>

//! The inputs of a design case as the input dialog shows them.
enum class InputField {
    CapForm,
    Grade,
    PileSize,
    SpacingRatio,
    EdgeRatio,
    ColumnWidth,
    ColumnHeight,
    PileForce,
    CodeEdition,
    ColumnForce,
    MomentX,
    MomentY,
    SteelGrade,
    BarCover
};

//! An input the calculation cannot design for, and the message that names it.
struct InputProblem {
    InputField field;
    std::string message;
};

//! The language of a message: the interface's (UiText), or Chinese as the source writes it,
//! for the files and paper that are always written in Chinese.
enum class MessageLanguage { Interface, AsWritten };

//! The first input that is no value the calculation can take at all, in the order of the
//! input dialog (d, D/d, c/d, b, h, then R for the legacy edition; F, Mx, My, steel, as for
//! JGJ 94-2008): a size or force that is zero, negative or not finite, a moment that is not
//! finite, a moment Mx on the two-pile cap, which cannot carry it; a cap form, grade, steel
//! row or code edition that does not exist. What a project file must hold to be read at all.
std::optional<InputProblem> FindUnusableInputProblem(const DesignCase& designCase);

//! The first input of a usable case (FindUnusableInputProblem finds none) beyond the limits
//! of a cap that can be built (cap_limits.h): in both editions D/d below 1 (the piles
//! overlap), then c/d below 0.5 (a pile reaches out of the cap); for JGJ 94-2008 also a column
//! wider (b) or deeper (h) than the cap holds around the column centre, and an a_s outside
//! 0.03 … 0.5 m. The legacy edition keeps its result for a column beyond the cap, with a note
//! (DescribeResult). Earlier versions calculated such caps, so project files may hold them.
//! layout: the case's real-size layout (ComputeCapLayout) where the caller has it already, as
//! a batch that lays out each cap once does; laid out here otherwise.
std::optional<InputProblem> FindCapLimitProblem(const DesignCase& designCase,
    MessageLanguage language = MessageLanguage::Interface, const CapLayout* layout = nullptr);

//! The first input the calculation cannot design for, with the field, so that the input
//! dialog can put the focus there: an unusable input first, then one beyond the limits.
std::optional<InputProblem> FindInputFieldProblem(
    const DesignCase& designCase, const CapLayout* layout = nullptr);

//! The message of FindInputFieldProblem; nothing when the calculation can design the case.
std::optional<std::string> FindInputProblem(
    const DesignCase& designCase, const CapLayout* layout = nullptr);

//! The message for a bar grade name the calculation does not know (exact names only:
//! "HPB300", "HRB335", "HRB400", "HRB500"); nothing for a known one.
std::optional<std::string> FindSteelGradeProblem(std::string_view name);

//! The message for a result that must not be shown: the first check whose depth search
//! failed (named as CheckName names it, in the evaluation's order) — that no depth up to the
//! search's ceiling carries it, or that none can be found — or bars that cannot be computed at
//! the evaluated depth. Nothing for a complete result.
std::optional<std::string> FindResultProblem(const DesignEvaluation& evaluation);

//! The message for a typed depth that is zero, negative or not finite.
inline constexpr const char* kDepthMustBePositiveMessage
    = UI_TEXT_NOOP("InputCheck", "用户选定h0必须是大于0的数。");
//! The message for a typed depth so small that the bar areas it needs cannot be computed.
inline constexpr const char* kDepthTooSmallMessage
    = UI_TEXT_NOOP("InputCheck", "用户选定h0太小，无法计算钢筋面积Asx、Asy。");

//! The message for a depth h0 [m] the engineer typed in the results dialog that the bars of
//! designCase cannot be computed for: not positive or not finite (the bars divide by it), or
//! so small that the areas overflow. Nothing for a usable depth.
std::optional<std::string> FindSelectedDepthProblem(const DesignCase& designCase, double h0);
