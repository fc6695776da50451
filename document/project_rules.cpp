#include "document/project_rules.h"

#include <cmath>

std::optional<double> ChosenDepthAfter(const DesignEvaluation& evaluation)
{
    const double h0 = evaluation.h0Evaluated;
    if (h0 == evaluation.h0Governing || !std::isfinite(h0))
        return std::nullopt;
    return h0;
}
