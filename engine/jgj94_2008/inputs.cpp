#include "engine/jgj94_2008/inputs.h"

#include "engine/jgj94_2008/materials.h"

bool OffersSteelGrade(const DesignCase& designCase)
{
    return designCase.steelIndex >= 0 && designCase.steelIndex < kSteelGradeCount;
}

std::optional<InputFault> FindMomentWithoutArm(const DesignCase& designCase)
{
    if (designCase.capForm == 2 && designCase.Mx != 0)
        return InputFault { InputId::MomentX, InputFaultKind::MomentWithoutArm };
    return std::nullopt;
}

std::optional<InputFault> FindColumnBeyondCap(
    const DesignCase& designCase, InputId input, CaseLayout& layout)
{
    if (input != InputId::ColumnWidth && input != InputId::ColumnHeight)
        return std::nullopt;
    const ColumnRoom room = ColumnRoomOf(layout.Get());
    const bool width = input == InputId::ColumnWidth;
    const double reach = width ? room.alongX : room.alongY;
    if (!ColumnSideExceeds(width ? designCase.b : designCase.h, reach))
        return std::nullopt;
    return InputFault { input, InputFaultKind::BeyondCap, 2 * reach };
}
