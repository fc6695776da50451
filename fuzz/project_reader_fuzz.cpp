// The project file's reader over arbitrary bytes: it refuses with a message or reads a
// project whose every cap holds usable inputs (a cap beyond the limits of one that can be
// built is kept, for the engineer to correct), and what it read is written and read back as
// the same project, the second text the same to the byte.
#include "document/input_check.h"
#include "document/loading_text.h"
#include "document/project.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void CheckCap(const ProjectCap& cap)
{
    FUZZ_CHECK(!FindCapNameProblem(cap.name).has_value());
    FUZZ_CHECK(cap.count >= 1 && cap.count <= kMaxCapCount);
    FUZZ_CHECK(cap.remark.size() <= kMaxRemarkBytes);
    FUZZ_CHECK(!FindUnusableInputProblem(cap.designCase).has_value());
    FUZZ_CHECK(!FindCaseLoadingProblem(cap.designCase).has_value());
    FUZZ_CHECK(cap.designCase.loading.combinations.size() <= kMaxCombinations);
    FUZZ_CHECK(
        cap.designCase.pileKind == PileKind::Round || cap.designCase.pileKind == PileKind::Square);
    if (cap.h0)
        FUZZ_CHECK(!FindSelectedDepthProblem(cap.designCase, *cap.h0).has_value());
    for (const UnknownFields* fields : { &cap.extra, &cap.extraCase }) {
        for (const UnknownField& field : *fields)
            FUZZ_CHECK(!field.key.empty() && !field.value.empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Project project;
    project.caps.resize(1); // a refusal must leave it as it was
    std::string error;
    if (!ParseProject(text, project, error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(project.caps.size() == 1 && project.caps[0] == ProjectCap {});
        return 0;
    }
    for (const ProjectCap& cap : project.caps)
        CheckCap(cap);
    const std::string written = ProjectText(project);
    Project again;
    FUZZ_CHECK(ParseProject(written, again, error));
    FUZZ_CHECK(again == project);
    FUZZ_CHECK(ProjectText(again) == written);
    return 0;
}
