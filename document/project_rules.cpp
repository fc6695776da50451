#include "document/project_rules.h"

#include "document/input_check.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsAsciiDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

} // namespace

bool IsNameTaken(const Project& project, std::string_view name, int exceptIndex)
{
    for (std::size_t i = 0; i < project.caps.size(); ++i) {
        if (static_cast<int>(i) != exceptIndex && project.caps[i].name == name)
            return true;
    }
    return false;
}

std::string FreeCapName(const Project& project, std::string_view base)
{
    std::size_t digits = base.size();
    while (digits > 0 && IsAsciiDigit(base[digits - 1]))
        --digits;
    // Without a trailing number, names count from CT-1; a number too large to count on starts
    // again at 1 after the same prefix.
    std::string prefix = digits < base.size() ? std::string(base.substr(0, digits)) : "CT-";
    long long number = 1;
    long long trailing = 0;
    const char* end = base.data() + base.size();
    if (digits < base.size()
        && std::from_chars(base.data() + digits, end, trailing).ec == std::errc()
        && trailing < std::numeric_limits<long long>::max())
        number = trailing + 1;
    while (IsNameTaken(project, prefix + std::to_string(number)))
        ++number;
    return prefix + std::to_string(number);
}

std::optional<std::string> FindCapProblem(
    Project project, int index, bool insert, const ProjectCap& cap, Wording wording)
{
    if (std::optional<std::string> problem = FindInputProblem(cap.designCase))
        return problem;
    const auto at = project.caps.begin() + index;
    if (insert)
        project.caps.insert(at, cap);
    else
        *at = cap;
    return FindReadBackProblem(project, wording);
}

std::optional<double> ChosenDepthAfter(const DesignEvaluation& evaluation)
{
    const double h0 = evaluation.h0Evaluated;
    if (h0 == evaluation.h0Governing || !std::isfinite(h0))
        return std::nullopt;
    return h0;
}
