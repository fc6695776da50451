#include "document/input_check.h"
#include "document/project_rules.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

Project ProjectOf(const std::vector<std::string>& names)
{
    Project project;
    for (const std::string& name : names) {
        ProjectCap cap;
        cap.name = name;
        project.caps.push_back(cap);
    }
    return project;
}

TEST(ProjectRules, ANewCapsNameCountsOnFromTheCapItFollows)
{
    struct Row {
        std::vector<std::string> caps;
        const char* base;
        const char* name;
    };
    const Row rows[] = {
        { {}, "", "CT-1" }, // no cap selected
        { { "CT-1", "CT-2" }, "", "CT-3" }, { { "CT-3" }, "CT-3", "CT-4" },
        { { "CT-3", "CT-4" }, "CT-3", "CT-5" }, // the next name taken: counted on past it
        { { "A" }, "A", "CT-1" }, // no number to count on
        { { "ZJ-09" }, "ZJ-09", "ZJ-10" }, { { "承台7" }, "承台7", "承台8" },
        { { "12" }, "12", "13" },
        { { "X99999999999999999999" }, "X99999999999999999999", "X1" }, // beyond counting
    };
    for (const Row& row : rows)
        EXPECT_EQ(FreeCapName(ProjectOf(row.caps), row.base), row.name) << row.base;
}

TEST(ProjectRules, ANameIsTakenByAnyOtherCap)
{
    const Project project = ProjectOf({ "CT-1", "CT-2" });
    EXPECT_TRUE(IsNameTaken(project, "CT-2"));
    EXPECT_FALSE(IsNameTaken(project, "CT-2", 1)); // its own name, when renaming it
    EXPECT_TRUE(IsNameTaken(project, "CT-1", 1));
    EXPECT_FALSE(IsNameTaken(project, "ct-1"));
}

// A cap the project could not save is refused: a case the calculation refuses, and one the
// file would not read back (the other edition's force left at zero by a legacy case).
TEST(ProjectRules, ACapIsRefusedWhenTheProjectCouldNotHoldIt)
{
    const Project project = ProjectOf({ "CT-1" });
    ProjectCap cap;
    cap.name = "CT-2";
    EXPECT_FALSE(FindCapProblem(project, 1, true, cap, Wording::Chinese));
    EXPECT_FALSE(FindCapProblem(project, 0, false, cap, Wording::Chinese));
    ProjectCap refused = cap;
    refused.designCase.d = 0;
    EXPECT_EQ(FindCapProblem(project, 1, true, refused, Wording::Chinese),
        FindInputProblem(refused.designCase));
    ProjectCap unreadable = cap;
    unreadable.designCase.F = 0;
    const std::optional<std::string> problem
        = FindCapProblem(project, 0, false, unreadable, Wording::English);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("a positive number"), std::string::npos) << *problem;
}

TEST(ProjectRules, TheGoverningDepthTypedBackClearsTheChoice)
{
    DesignEvaluation evaluation;
    evaluation.h0Governing = 1.1;
    evaluation.h0Evaluated = 1.1;
    EXPECT_EQ(ChosenDepthAfter(evaluation), std::nullopt);
    evaluation.h0Evaluated = 1.3;
    EXPECT_EQ(ChosenDepthAfter(evaluation), 1.3);
    evaluation.h0Evaluated = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ChosenDepthAfter(evaluation), std::nullopt);
}

} // namespace
