#include "engine/jgj94_2008/local_compression.h"

#include "engine/jgj94_2008/materials.h"
#include "engine/portable_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

//! 6.6.3 with no indirect bars: Fl ≤ 0.9·βc·βl·fc·Aln.
constexpr double kPlainLocalFactor = 0.9;

//! The largest margin the corner (sx·(b/2 + e), sy·(h/2 + e)) may take inside the edge from s
//! to t of a convex outline around the origin [m]; +inf where the corner moves away from it.
double MarginInside(CapPoint s, CapPoint t, double b, double h, double sx, double sy)
{
    const double dx = t.x - s.x;
    const double dy = t.y - s.y;
    const double length = PortableHypot(dx, dy);
    if (!(length > 0))
        return std::numeric_limits<double>::infinity();
    // The edge's unit normal pointing away from the origin, and the edge's distance from it.
    double nx = dy / length;
    double ny = -dx / length;
    double distance = nx * s.x + ny * s.y;
    if (distance < 0) {
        nx = -nx;
        ny = -ny;
        distance = -distance;
    }
    const double approach = sx * nx + sy * ny; // how fast the corner nears the edge
    if (!(approach > 0))
        return std::numeric_limits<double>::infinity();
    return (distance - sx * nx * b / 2 - sy * ny * h / 2) / approach;
}

WordedText NoBasicCombination()
{
    return { "无基本组合：柱下局部受压未验算。",
        "No basic combination: the local compression under the column is not checked." };
}

WordedText NoStrongerColumn(const char* column, const char* cap)
{
    return { std::string("柱混凝土") + column + "不高于承台混凝土" + cap
            + "，不需验算局部受压（5.9.15）。",
        std::string("The column's concrete, ") + column + ", is not stronger than the cap's, " + cap
            + ": no local compression check (5.9.15)." };
}

//! The index of the basic combination with the largest F, or -1.
int LargestBasicForce(std::span<const LoadCombination> combinations)
{
    int largest = -1;
    for (int index : BasicCombinations(combinations)) {
        if (largest < 0 || combinations[index].F > combinations[largest].F)
            largest = index;
    }
    return largest;
}

} // namespace

double ConcreteStrengthFactor(int grade)
{
    if (grade <= 50)
        return 1.0;
    return 1.0 - 0.2 * (std::min(grade, 80) - 50) / 30.0;
}

LocalCompressionAreas LocalCompressionAreasOf(double b, double h, std::span<const CapPoint> outline)
{
    double margin = std::min(b, h);
    const std::size_t n = outline.size();
    constexpr std::array<double, 2> kSides { -1.0, 1.0 };
    for (std::size_t i = 0; i < n; ++i) {
        for (double sx : kSides) {
            for (double sy : kSides)
                margin = std::min(
                    margin, MarginInside(outline[i], outline[(i + 1) % n], b, h, sx, sy));
        }
    }
    margin = std::max(margin, 0.0);
    return { b * h, margin, (b + 2 * margin) * (h + 2 * margin) };
}

std::optional<LoadCheck> CheckLocalCompression(const DesignCase& designCase,
    std::span<const LoadCombination> combinations, int columnGradeIndex,
    std::span<const CapPoint> outline)
{
    if (columnGradeIndex < 0 || columnGradeIndex >= kConcreteGradeCount)
        return std::nullopt;
    const bool capGrade = designCase.gradeIndex >= 0 && designCase.gradeIndex < kConcreteGradeCount;
    const ConcreteGrade& column = kConcreteGrades[columnGradeIndex];
    const char* cap = capGrade ? designCase.Grade().name : "?";
    if (capGrade && column.grade <= designCase.Grade().grade) {
        LoadCheck check = NotCheckedLoad(
            LoadCheckKind::LocalCompression, -1, NoStrongerColumn(column.name, cap));
        check.verdict = LoadVerdict::NotRequired;
        check.clause = "5.9.15";
        return check;
    }
    const int governing = LargestBasicForce(combinations);
    if (governing < 0) {
        LoadCheck check = NotCheckedLoad(LoadCheckKind::LocalCompression, -1, NoBasicCombination());
        check.clause = "5.9.15";
        return check;
    }
    const LocalCompressionAreas areas
        = LocalCompressionAreasOf(designCase.b, designCase.h, outline);
    const double betaL = std::sqrt(areas.Ab / areas.Al);
    const double betaC = capGrade ? ConcreteStrengthFactor(designCase.Grade().grade) : kNaN;
    const double fc = capGrade ? kConcrete2010[designCase.gradeIndex].fc : kNaN;
    const double Fl = combinations[governing].F;
    LoadCheck check = MakeLoadCheck(LoadCheckKind::LocalCompression, governing, Fl,
        kPlainLocalFactor * betaC * betaL * fc * areas.Al);
    check.clause = "5.9.15; GB 50010 6.6.1, 6.6.3";
    check.terms = { { "Fl", Fl, "kN" }, { "Al", areas.Al, "m2" }, { "Ab", areas.Ab, "m2" },
        { "βl", betaL, "" }, { "βc", betaC, "" }, { "fc", fc, "kN/m2" } };
    check.detail = { std::string("柱混凝土") + column.name + "高于承台混凝土" + cap
            + "；承台内不计间接钢筋",
        std::string("the column's concrete, ") + column.name + ", is stronger than the cap's, "
            + cap + "; no indirect bars counted in the cap" };
    return check;
}
