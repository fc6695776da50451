// The inputs a design case holds, one row each: what the project file, the batch file, the
// command line and the messages call it, where the case keeps it, its unit and the limits
// within which a cap can be designed for it; and the check of a whole case against them.
#pragma once

#include "engine/cap_layout.h"
#include "engine/design_case.h"

#include <limits>
#include <optional>
#include <span>
#include <string_view>

//! Every input of a design case. The common ones first, each edition's own after them.
enum class InputId {
    PileKind,
    CapForm,
    Grade,
    PileSize,
    SpacingRatio,
    EdgeRatio,
    ColumnWidth,
    ColumnHeight,
    CodeEdition,
    PileForce,
    ColumnForce,
    MomentX,
    MomentY,
    SteelGrade,
    BarCover,
};

//! A choice among the rows of a table, or a number the engineer types.
enum class InputKind { Choice, Number };

//! What a number must be for the calculation to design for it: always finite, then these.
//! Refusals only: the softer limits of a code are plausibility notes of its evaluation.
struct NumberLimits {
    bool positive = false; //!< > 0, for sizes and forces
    double least = -std::numeric_limits<double>::infinity(); //!< smallest value designed for
    double greatest = std::numeric_limits<double>::infinity(); //!< largest value designed for
};

struct InputSpec {
    InputId id;
    InputKind kind;
    const char* fileKey; //!< the project file's field: "d", "D_ratio", "R", "a_s" …
    const char* column; //!< the batch file's column: "d", "D_ratio", "R", "code", "as" …
    const char* option; //!< kelmora-calc's option: "--d", "--D-ratio", "--R", "--as" …
    //! The input as a message names it, UTF-8 (the context "InputCheck" of the translations):
    //! "桩尺寸d", "柱底竖向力设计值F".
    const char* label;
    const char* unit; //!< "m", "kN", "kN·m", or "" for a ratio or a choice
    double DesignCase::*number = nullptr; //!< Number: where the case keeps it
    NumberLimits limits {}; //!< Number
    //! Choice: true when the case's choice is a row of the table offered; nullptr where every
    //! value the case can hold is one (the pile kind).
    bool (*offered)(const DesignCase&) = nullptr;
};

//! A design case's real-size layout (ComputeCapLayout), laid out when first asked for, for
//! the bounds that need it; or one the caller has already.
class CaseLayout {
public:
    CaseLayout(const DesignCase& designCase, const CapLayout* given)
        : m_case(designCase)
        , m_layout(given)
    {
    }
    CaseLayout(const CaseLayout&) = delete;
    CaseLayout& operator=(const CaseLayout&) = delete;
    const CapLayout& Get();

private:
    const DesignCase& m_case;
    const CapLayout* m_layout;
    std::optional<CapLayout> m_own;
};

//! Every input: the common ones (pile … h, the edition), then those of each edition in the
//! table's order (R; F, Mx, My, steel, a_s). This is the project file's field order.
std::span<const InputSpec> AllInputs();

//! The row of an input.
const InputSpec& Input(InputId id);

//! The inputs of a batch file's first nine columns, fixed by the file format: pile … h, R.
std::span<const InputId> BatchBaseColumns();

//! Why the calculation cannot design for an input. The words are the document's; the engine
//! says only what is wrong.
enum class InputFaultKind {
    NotPositive, //!< a size or force that is zero, negative or not a finite number
    NotFinite, //!< a moment that is not a finite number
    NoSuchChoice, //!< no row of its table (a cap form, grade, bar grade or edition)
    BelowLeast, //!< below NumberLimits::least (overlapping piles, a pile out of the cap)
    AboveGreatest, //!< above NumberLimits::greatest
    BeyondCap, //!< a column side wider than the cap holds around the column centre
    MomentWithoutArm, //!< a moment about the line of all the piles (the two-pile cap's Mx)
};

struct InputFault {
    InputId input;
    InputFaultKind kind;
    //! The limit broken [the input's unit]: NumberLimits' least or greatest, or for BeyondCap
    //! the widest side the cap holds, twice the column centre's distance to the nearer edge.
    double limit = 0;
};

//! The first input that is no value the calculation can take at all: the common inputs in
//! their order, then the edition's own, then what no single input shows (the edition's
//! rule). An unknown edition is refused after the common inputs, as nothing of its own can be
//! read. What a project file must hold to be read at all.
std::optional<InputFault> FindUnusableInput(const DesignCase& designCase);

//! The first input of a usable case (FindUnusableInput finds none) beyond the limits of a cap
//! that can be built, in the order of AllInputs, each input's own limits and then the bound
//! the rest of the case sets it (the column's room). Earlier versions calculated such caps,
//! so project files may hold them. layout: the case's real-size layout (ComputeCapLayout)
//! where the caller has it already; laid out here when an edition's bound asks for it.
std::optional<InputFault> FindInputBeyondLimits(
    const DesignCase& designCase, const CapLayout* layout = nullptr);

//! The first input the calculation cannot design for: an unusable one, then one beyond the
//! limits.
std::optional<InputFault> CheckInputs(
    const DesignCase& designCase, const CapLayout* layout = nullptr);
