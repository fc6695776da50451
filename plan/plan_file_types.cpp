#include "plan/plan_file_types.h"

std::string LowerCaseExtension(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    std::string extension(path.substr(dot + 1));
    for (char& ch : extension) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    }
    return extension;
}

const PlanFileType* FindPlanFileType(std::string_view path)
{
    const std::string extension = LowerCaseExtension(path);
    for (const PlanFileType& type : kPlanFileTypes) {
        if (extension == type.extension)
            return &type;
    }
    return nullptr;
}

std::string PlanFileTypeList()
{
    std::string list;
    for (const PlanFileType& type : kPlanFileTypes)
        list += (list.empty() ? "." : ", .") + std::string(type.extension);
    return list;
}
