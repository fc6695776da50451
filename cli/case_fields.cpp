#include "cli/case_fields.h"

#include "cli/number_text.h"
#include "engine/jgj94_2008/materials.h"

const char* PileKindName(PileKind kind)
{
    return kind == PileKind::Round ? "round" : "square";
}

bool ParsePileKind(std::string_view text, PileKind& kind)
{
    if (text == "round")
        kind = PileKind::Round;
    else if (text == "square")
        kind = PileKind::Square;
    else
        return false;
    return true;
}

bool ParseCapForm(std::string_view text, CapForm& form)
{
    int code = 0;
    if (!ParseWholeNumber(text, code) || !IsCapForm(code))
        return false;
    form = code;
    return true;
}

std::string CapFormList()
{
    std::string list;
    for (CapForm form : kCapForms)
        list += (list.empty() ? "" : ", ") + std::to_string(form);
    return list;
}

std::string GradeList()
{
    std::string list;
    for (const ConcreteGrade& grade : kConcreteGrades)
        list += (list.empty() ? "" : ", ") + std::string(grade.name);
    return list;
}

std::string SteelGradeList()
{
    std::string list;
    for (const SteelGrade& grade : kSteelGrades)
        list += (list.empty() ? "" : ", ") + std::string(grade.name);
    return list;
}
