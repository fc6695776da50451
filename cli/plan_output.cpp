#include "cli/plan_output.h"

#include <algorithm>

namespace {

// Every drawing format of the plan, written by the desktop program's plan export.
constexpr std::string_view kPlanExtensions[] = { ".svg", ".png", ".pdf", ".dxf" };

} // namespace

std::string LowerCaseExtension(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    std::string extension(path.substr(dot));
    // ASCII only, whatever the locale: ".SVG" is ".svg".
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
    return extension;
}

std::string PlanFormatList()
{
    std::string list;
    for (const std::string_view extension : kPlanExtensions)
        list += (list.empty() ? "" : ", ") + std::string(extension);
    return list;
}

bool IsPlanFormat(std::string_view path)
{
    const std::string extension = LowerCaseExtension(path);
    return std::find(std::begin(kPlanExtensions), std::end(kPlanExtensions), extension)
        != std::end(kPlanExtensions);
}

bool IsSheetFormat(std::string_view path)
{
    return LowerCaseExtension(path) == ".pdf";
}
