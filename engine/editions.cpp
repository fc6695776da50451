#include "engine/edition.h"

// The table is the one place of the engine's core that knows the editions' folders.
#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_2008/inputs.h"
#include "engine/jgj94_2008/load_design.h"
#include "engine/jgj94_2008/materials.h"
#include "engine/jgj94_94/evaluation.h"
#include "engine/jgj94_94/inputs.h"
#include "engine/jgj94_94/materials.h"

#include <array>

namespace {

constexpr std::array<Edition, 2> kEditions = { {
    {
        .id = CodeEdition::Jgj94_1994,
        .name = "JGJ 94-94",
        .code = "94",
        .caption = "原算法 JGJ 94-94",
        .reads = kJgj94_94Inputs,
        .caseRule = nullptr,
        .caseLimit = nullptr,
        .materials = Jgj94_94Materials,
        .evaluate = EvaluateJgj94_94,
        .barRules = [](int) { return kLegacyBarRules; },
        .writesResultRows = true,
    },
    {
        .id = CodeEdition::Jgj94_2008,
        .name = "JGJ 94-2008",
        .code = "2008",
        .caption = "JGJ 94-2008",
        .reads = kJgj94_2008Inputs,
        .caseRule = FindMomentWithoutArm,
        .caseLimit = FindColumnBeyondCap,
        .materials = Jgj94_2008Materials,
        .evaluate = [](const DesignCase& designCase,
                        std::optional<double> h0) { return EvaluateJgj2008Loads(designCase, h0); },
        .barRules = [](int steelIndex) { return Jgj2008BarRules(SteelBarGrade(steelIndex)); },
        .writesResultRows = false,
    },
} };

} // namespace

std::span<const Edition> Editions()
{
    return kEditions;
}

const Edition& EditionOf(CodeEdition id)
{
    for (const Edition& edition : kEditions) {
        if (edition.id == id)
            return edition;
    }
    return kEditions.front();
}

const Edition* FindEditionByName(std::string_view name)
{
    for (const Edition& edition : kEditions) {
        if (name == edition.name)
            return &edition;
    }
    return nullptr;
}

const Edition* FindEditionByCode(std::string_view code)
{
    for (const Edition& edition : kEditions) {
        if (code == edition.code)
            return &edition;
    }
    return nullptr;
}
