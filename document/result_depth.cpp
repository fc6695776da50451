#include "document/result_depth.h"

#include "document/input_check.h"
#include "document/input_view.h"
#include "document/ui_text.h"
#include "engine/design_evaluation.h"

#include <cmath>

std::string SelectedDepthName()
{
    return UiText("CCapResultDlg", "用户选定h0");
}

std::optional<std::string> ReadSelectedDepth(
    const CapResultRecord& record, std::string_view text, double& h0)
{
    const double shown = record.evaluation.h0Evaluated;
    double read = shown;
    if (!std::isfinite(shown) || text != InputText(shown)) {
        const EntryReading reading = ReadEntry(text);
        if (!reading.number)
            return NotANumberMessage(SelectedDepthName(), reading);
        read = *reading.number;
    }
    if (std::optional<std::string> problem = FindSelectedDepthProblem(record.designCase, read))
        return problem;
    h0 = read;
    return std::nullopt;
}

std::optional<std::string> RecomputeAtDepth(CapResultRecord& record, std::string_view text)
{
    double h0 = record.evaluation.h0Evaluated;
    std::optional<std::string> problem = ReadSelectedDepth(record, text, h0);
    record.evaluation = EvaluateDesign(record.designCase, h0);
    return problem;
}

std::optional<std::string> AcceptDepth(CapResultRecord& record, std::string_view text)
{
    double h0 = record.evaluation.h0Evaluated;
    if (std::optional<std::string> problem = ReadSelectedDepth(record, text, h0))
        return problem;
    if (h0 != record.evaluation.h0Evaluated)
        record.evaluation = EvaluateDesign(record.designCase, h0);
    return std::nullopt;
}
