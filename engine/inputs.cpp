#include "engine/inputs.h"

#include "engine/cap_limits.h"
#include "engine/edition.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

bool OffersCapForm(const DesignCase& designCase)
{
    return IsCapForm(designCase.capForm);
}

bool OffersGrade(const DesignCase& designCase)
{
    return designCase.gradeIndex >= 0 && designCase.gradeIndex < kConcreteGradeCount;
}

bool OffersEdition(const DesignCase& designCase)
{
    return EditionOf(designCase.edition).id == designCase.edition;
}

//! The inputs every edition reads, in the project file's order. Every value of the pile
//! kind is one (the readers take the words "round" and "square" only).
constexpr std::array<InputSpec, 9> kCommonInputs = { {
    { InputId::PileKind, InputKind::Choice, "pile", "pile", "--pile", "桩型", "" },
    { InputId::CapForm, InputKind::Choice, "form", "form", "--form", "承台形式", "", nullptr, {},
        OffersCapForm },
    { InputId::Grade, InputKind::Choice, "grade", "grade", "--grade", "混凝土等级", "", nullptr, {},
        OffersGrade },
    { InputId::PileSize, InputKind::Number, "d", "d", "--d", "桩尺寸d", "m", &DesignCase::d,
        { .positive = true } },
    // Below these the piles overlap, or a pile reaches out of the cap (cap_limits.h).
    { InputId::SpacingRatio, InputKind::Number, "D_ratio", "D_ratio", "--D-ratio", "桩距D/桩尺寸d",
        "", &DesignCase::spacingRatio, { .positive = true, .least = kLeastSpacingRatio } },
    { InputId::EdgeRatio, InputKind::Number, "c_ratio", "c_ratio", "--c-ratio",
        "桩心至承台边c/桩尺寸d", "", &DesignCase::edgeRatio,
        { .positive = true, .least = kLeastEdgeRatio } },
    { InputId::ColumnWidth, InputKind::Number, "b", "b", "--b", "柱宽b", "m", &DesignCase::b,
        { .positive = true } },
    { InputId::ColumnHeight, InputKind::Number, "h", "h", "--h", "柱高h", "m", &DesignCase::h,
        { .positive = true } },
    { InputId::CodeEdition, InputKind::Choice, "edition", "code", "--code", "规范版本", "", nullptr,
        {}, OffersEdition },
} };

constexpr std::array<InputId, 9> kBatchBaseColumns = { InputId::PileKind, InputId::CapForm,
    InputId::Grade, InputId::PileSize, InputId::SpacingRatio, InputId::EdgeRatio,
    InputId::ColumnWidth, InputId::ColumnHeight, InputId::PileForce };

std::optional<InputFault> Unusable(const InputSpec& input, const DesignCase& designCase)
{
    if (input.kind == InputKind::Choice) {
        if (input.offered != nullptr && !input.offered(designCase))
            return InputFault { input.id, InputFaultKind::NoSuchChoice };
        return std::nullopt;
    }
    const double value = designCase.*input.number;
    if (input.limits.positive && !(std::isfinite(value) && value > 0))
        return InputFault { input.id, InputFaultKind::NotPositive };
    if (!std::isfinite(value))
        return InputFault { input.id, InputFaultKind::NotFinite };
    return std::nullopt;
}

std::optional<InputFault> BeyondLimits(const InputSpec& input, const DesignCase& designCase)
{
    if (input.kind != InputKind::Number)
        return std::nullopt;
    const double value = designCase.*input.number;
    if (value < input.limits.least)
        return InputFault { input.id, InputFaultKind::BelowLeast, input.limits.least };
    if (value > input.limits.greatest)
        return InputFault { input.id, InputFaultKind::AboveGreatest, input.limits.greatest };
    return std::nullopt;
}

//! The limits of the inputs, each input's own and then the edition's bound of it, in order.
std::optional<InputFault> FirstBeyondLimits(std::span<const InputSpec> inputs,
    const DesignCase& designCase, const Edition& edition, CaseLayout& layout)
{
    for (const InputSpec& input : inputs) {
        if (std::optional<InputFault> fault = BeyondLimits(input, designCase))
            return fault;
        if (edition.caseLimit == nullptr)
            continue;
        if (std::optional<InputFault> fault = edition.caseLimit(designCase, input.id, layout))
            return fault;
    }
    return std::nullopt;
}

} // namespace

const CapLayout& CaseLayout::Get()
{
    if (m_layout == nullptr)
        m_layout = &m_own.emplace(ComputeCapLayout(m_case));
    return *m_layout;
}

std::span<const InputSpec> AllInputs()
{
    static const std::vector<InputSpec> all = [] {
        std::vector<InputSpec> inputs(kCommonInputs.begin(), kCommonInputs.end());
        for (const Edition& edition : Editions())
            inputs.insert(inputs.end(), edition.reads.begin(), edition.reads.end());
        return inputs;
    }();
    return all;
}

const InputSpec& Input(InputId id)
{
    for (const InputSpec& input : AllInputs()) {
        if (input.id == id)
            return input;
    }
    // Every enumerator has its row (a test walks them all).
    return AllInputs().front();
}

std::span<const InputId> BatchBaseColumns()
{
    return kBatchBaseColumns;
}

bool Reads(const Edition& edition, InputId input)
{
    for (const InputSpec& common : kCommonInputs) {
        if (common.id == input)
            return true;
    }
    for (const InputSpec& own : edition.reads) {
        if (own.id == input)
            return true;
    }
    return false;
}

std::optional<InputFault> FindUnusableInput(const DesignCase& designCase)
{
    // The edition is the last of the common inputs: an unknown one is refused before any
    // input of its own would be looked for.
    for (const InputSpec& input : kCommonInputs) {
        if (std::optional<InputFault> fault = Unusable(input, designCase))
            return fault;
    }
    const Edition& edition = EditionOf(designCase.edition);
    for (const InputSpec& input : edition.reads) {
        if (std::optional<InputFault> fault = Unusable(input, designCase))
            return fault;
    }
    if (edition.caseRule != nullptr)
        return edition.caseRule(designCase);
    return std::nullopt;
}

std::optional<InputFault> FindInputBeyondLimits(
    const DesignCase& designCase, const CapLayout* layout)
{
    const Edition& edition = EditionOf(designCase.edition);
    CaseLayout caseLayout(designCase, layout);
    if (std::optional<InputFault> fault
        = FirstBeyondLimits(kCommonInputs, designCase, edition, caseLayout))
        return fault;
    return FirstBeyondLimits(edition.reads, designCase, edition, caseLayout);
}

std::optional<InputFault> CheckInputs(const DesignCase& designCase, const CapLayout* layout)
{
    if (std::optional<InputFault> fault = FindUnusableInput(designCase))
        return fault;
    return FindInputBeyondLimits(designCase, layout);
}
