#include "cli/plan_output.h"

#include "ui/plan/draw_cap_plan.h"
#include "ui/plan/svg_canvas.h"

#include <algorithm>

namespace {

using PlanWriter
    = bool (*)(const std::string& path, const DesignCase& designCase, std::string& error);

bool WriteSvgPlan(const std::string& path, const DesignCase& designCase, std::string& error)
{
    SvgCanvas canvas(kPlanCanvasWidth, kPlanCanvasHeight);
    DrawCapPlan(canvas, designCase.pileKind, designCase);
    return WriteTextFile(path, canvas.Document(), error);
}

struct PlanFormat {
    std::string_view extension; //!< lower case, with the dot
    PlanWriter write;
};

// Every drawing format the calculator writes; a new format is one more row.
constexpr PlanFormat kPlanFormats[] = {
    { ".svg", WriteSvgPlan },
};

const PlanFormat* FindPlanFormat(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return nullptr;
    std::string extension(path.substr(dot));
    // ASCII only, whatever the locale: ".SVG" is ".svg".
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
    for (const PlanFormat& format : kPlanFormats) {
        if (format.extension == extension)
            return &format;
    }
    return nullptr;
}

} // namespace

std::string PlanFormatList()
{
    std::string list;
    for (const PlanFormat& format : kPlanFormats)
        list += (list.empty() ? "" : ", ") + std::string(format.extension);
    return list;
}

bool IsPlanFormat(std::string_view path)
{
    return FindPlanFormat(path) != nullptr;
}

bool WritePlan(const std::string& path, const DesignCase& designCase, std::string& error)
{
    const PlanFormat* format = FindPlanFormat(path);
    if (format == nullptr) {
        error = "the plan can be written as " + PlanFormatList() + " only";
        return false;
    }
    return format->write(path, designCase, error);
}
