#include "plan/cap_plan.h"

#include <cmath>
#include <initializer_list>

// Every coordinate below is written exactly as the drawing's formulas state it: the decimal
// constants (0.866, 1.732, 0.5774 …) as these decimals and each sum in its written order, so
// that the plan agrees to the last bit with any other evaluation of the same formulas.

namespace {

//! The lengths the layouts are built from [drawing units].
struct PlanScale {
    double Dp; //!< pile spacing D
    double cp; //!< pile centre to cap edge c
};

//! Fills the piles in drawing order.
class PileWriter {
public:
    explicit PileWriter(CapPlan& plan)
        : m_plan(plan)
    {
    }
    void Add(double x, double y) { m_plan.piles[m_count++] = { x, y }; }
    //! One row of piles at height y, left to right.
    void AddRow(double y, std::initializer_list<double> xs)
    {
        for (double x : xs)
            Add(x, y);
    }
    //! One row of count piles at height y, at x = x0 + k × step for k = 0 … count − 1.
    void AddSpacedRow(double y, double x0, double step, int count)
    {
        for (int k = 0; k < count; ++k)
            Add(x0 + k * step, y);
    }

private:
    CapPlan& m_plan;
    int m_count = 0;
};

//! The rectangle of a rectangular cap of size W × H in the local frame, offset applied.
void SetOutlineRectangle(CapPlan& plan, double W, double H)
{
    plan.outlineIsPolygon = false;
    plan.outlineRect = { static_cast<int>(kPlanOffsetX), static_cast<int>(kPlanOffsetY),
        TruncateToInt(W) + static_cast<int>(kPlanOffsetX),
        TruncateToInt(H) + static_cast<int>(kPlanOffsetY) };
}

//! A vertex at angle [rad] and distance rho from the local centre, offset applied.
IntPoint PolarVertex(PlanPoint centre, double rho, double angle)
{
    return { TruncateToInt(centre.x + rho * std::cos(angle)) + static_cast<int>(kPlanOffsetX),
        TruncateToInt(centre.y + rho * std::sin(angle)) + static_cast<int>(kPlanOffsetY) };
}

//! The hexagon H0 … H5 of forms 7, 10 and 14 around the local centre, offset applied; H0
//! points right and the vertices turn clockwise on screen (y points down).
std::array<IntPoint, 6> CapHexagon(PlanPoint centre, PlanScale s)
{
    const double rho = s.Dp - (-1.1547 * s.cp);
    std::array<IntPoint, 6> hexagon {};
    for (int i = 0; i < 6; ++i)
        hexagon[i] = PolarVertex(centre, rho, i * 1.047198);
    return hexagon;
}

void SetOutlinePolygon(CapPlan& plan, std::initializer_list<IntPoint> vertices)
{
    plan.outlineIsPolygon = true;
    plan.outlineVertexCount = 0;
    for (IntPoint vertex : vertices)
        plan.outline[plan.outlineVertexCount++] = vertex;
}

//! Half the spacing, the distance forms 10 and 14 pull the hexagon apart by.
int HexagonShift(PlanScale s)
{
    return TruncateToInt(0.5 * s.Dp);
}

void LayOutForm2(CapPlan& plan, PlanScale s)
{
    const double cp = s.cp, Dp = s.Dp;
    PileWriter(plan).AddRow(cp, { cp, cp + Dp });
    plan.centre = { cp + 0.5 * Dp, cp };
    SetOutlineRectangle(plan, 2 * cp + Dp, 2 * cp);
}

//! Three piles in an equilateral triangle, apex up; the outline is the triangle cp outside
//! the piles with each corner cut square to the line from the centre, cp beyond the pile.
void LayOutForm3(CapPlan& plan, PlanScale s)
{
    const double cp = s.cp, Dp = s.Dp;
    PileWriter piles(plan);
    piles.Add(1.732 * cp, 2 * cp + 0.866 * Dp);
    piles.Add(1.732 * cp + Dp, 2 * cp + 0.866 * Dp);
    piles.Add(1.732 * cp + 0.5 * Dp, 2 * cp);
    plan.centre = { 1.732 * cp + 0.5 * Dp, 2 * cp + 0.5774 * Dp };

    // T is the distance from the centre to the cut; phi is half the angle the cut subtends.
    const double T = cp + 0.5774 * Dp;
    const double phi = std::atan(0.5774 * cp / T);
    const double rho = T / std::cos(phi);
    plan.outlineIsPolygon = true;
    plan.outlineVertexCount = 0;
    for (int i = 0; i < 3; ++i) {
        // 0.5236 points to the lower right corner; the corners follow at 120 degrees.
        const double theta = 0.5236 + 2.094395 * i;
        plan.outline[plan.outlineVertexCount++] = PolarVertex(plan.centre, rho, theta - phi);
        plan.outline[plan.outlineVertexCount++] = PolarVertex(plan.centre, rho, theta + phi);
    }
}

void LayOutForm4(CapPlan& plan, PlanScale s)
{
    const double cp = s.cp, Dp = s.Dp;
    PileWriter piles(plan);
    piles.AddRow(cp, { cp, cp + Dp });
    piles.AddRow(cp + Dp, { cp, cp + Dp });
    plan.centre = { cp + 0.5 * Dp, cp + 0.5 * Dp };
    SetOutlineRectangle(plan, 2 * cp + Dp, 2 * cp + Dp);
}

//! Four corner piles and one in the middle, each corner pile D from the middle one.
void LayOutForm5(CapPlan& plan, PlanScale s)
{
    const double cp = s.cp, Dp = s.Dp;
    PileWriter piles(plan);
    piles.AddRow(cp, { cp, cp + 1.414 * Dp });
    piles.Add(cp + 0.707 * Dp, cp + 0.707 * Dp);
    piles.AddRow(cp + 1.414 * Dp, { cp, cp + 1.414 * Dp });
    plan.centre = { cp + 0.707 * Dp, cp + 0.707 * Dp };
    SetOutlineRectangle(plan, 2 * cp + 1.414 * Dp, 2 * cp + 1.414 * Dp);
}

void LayOutForm6(CapPlan& plan, PlanScale s)
{
    const double cp = s.cp, Dp = s.Dp;
    PileWriter piles(plan);
    piles.AddRow(cp, { cp, cp + Dp, cp + 2 * Dp });
    piles.AddRow(cp + Dp, { cp, cp + Dp, cp + 2 * Dp });
    plan.centre = { cp + Dp, cp + 0.5 * Dp };
    SetOutlineRectangle(plan, 2 * cp + 2 * Dp, 2 * cp + Dp);
}

//! Six piles on a hexagon around a centre pile, which is P4 and also the cap centre.
void LayOutForm7(CapPlan& plan, PlanScale s)
{
    const double cp = s.cp, Dp = s.Dp;
    PileWriter piles(plan);
    piles.AddRow(cp, { cp + 0.5 * Dp, cp + 1.5 * Dp });
    piles.AddRow(cp + 0.866 * Dp, { cp, cp + Dp, cp + 2 * Dp });
    piles.AddRow(cp + 1.732 * Dp, { cp + 0.5 * Dp, cp + 1.5 * Dp });
    plan.centre = { cp + Dp, cp + 0.866 * Dp };
    const std::array<IntPoint, 6> H = CapHexagon(plan.centre, s);
    SetOutlinePolygon(plan, { H[0], H[1], H[2], H[3], H[4], H[5] });
}

//! Rows of 3, 2 and 3 piles; the middle row is staggered by half a spacing, 0.866 D away.
void LayOutForm8(CapPlan& plan, PlanScale s)
{
    const double cp = s.cp, Dp = s.Dp;
    PileWriter piles(plan);
    piles.AddRow(cp, { cp, cp + Dp, cp + 2 * Dp });
    piles.AddRow(cp + 1.732 * Dp, { cp, cp + Dp, cp + 2 * Dp });
    piles.AddRow(cp + 0.866 * Dp, { cp + 0.5 * Dp, cp + 1.5 * Dp });
    plan.centre = { cp + Dp, cp + 0.866 * Dp };
    SetOutlineRectangle(plan, 2 * cp + 2 * Dp, 2 * cp + 1.732 * Dp);
}

void LayOutForm9(CapPlan& plan, PlanScale s)
{
    const double cp = s.cp, Dp = s.Dp;
    PileWriter piles(plan);
    for (double y : { cp, cp + Dp, cp + 2 * Dp })
        piles.AddRow(y, { cp, cp + Dp, cp + 2 * Dp });
    plan.centre = { cp + Dp, cp + Dp };
    SetOutlineRectangle(plan, 2 * cp + 2 * Dp, 2 * cp + 2 * Dp);
}

//! Rows of 3, 4 and 3 piles; the middle row starts 1.118 c from the cap's left reference
//! line and the hexagon is stretched sideways by half a spacing.
void LayOutForm10(CapPlan& plan, PlanScale s)
{
    const double cp = s.cp, Dp = s.Dp;
    const double X0 = 1.118 * cp;
    PileWriter piles(plan);
    piles.AddRow(cp, { X0 + 0.5 * Dp, X0 + 1.5 * Dp, X0 + 2.5 * Dp });
    piles.AddRow(cp + 1.732 * Dp, { X0 + 0.5 * Dp, X0 + 1.5 * Dp, X0 + 2.5 * Dp });
    piles.AddRow(cp + 0.866 * Dp, { X0, X0 + Dp, X0 + 2 * Dp, X0 + 3 * Dp });
    plan.centre = { X0 + 1.5 * Dp, cp + 0.866 * Dp };
    const std::array<IntPoint, 6> H = CapHexagon(plan.centre, s);
    const int a = HexagonShift(s);
    SetOutlinePolygon(plan,
        { { H[0].x + a, H[0].y }, { H[1].x + a, H[1].y }, { H[2].x - a, H[2].y },
            { H[3].x - a, H[3].y }, { H[4].x - a, H[4].y }, { H[5].x + a, H[5].y } });
}

//! Rows of 4, 3 and 4 piles, staggered like form 8.
void LayOutForm11(CapPlan& plan, PlanScale s)
{
    const double cp = s.cp, Dp = s.Dp;
    PileWriter piles(plan);
    piles.AddSpacedRow(cp, cp, Dp, 4);
    piles.AddSpacedRow(cp + 1.732 * Dp, cp, Dp, 4);
    piles.AddRow(cp + 0.866 * Dp, { cp + 0.5 * Dp, cp + 1.5 * Dp, cp + 2.5 * Dp });
    plan.centre = { cp + 1.5 * Dp, cp + 0.866 * Dp };
    SetOutlineRectangle(plan, 2 * cp + 3 * Dp, 2 * cp + 1.732 * Dp);
}

void LayOutForm12(CapPlan& plan, PlanScale s)
{
    const double cp = s.cp, Dp = s.Dp;
    PileWriter piles(plan);
    for (double y : { cp, cp + Dp, cp + 2 * Dp })
        piles.AddSpacedRow(y, cp, Dp, 4);
    plan.centre = { cp + 1.5 * Dp, cp + Dp };
    SetOutlineRectangle(plan, 2 * cp + 3 * Dp, 2 * cp + 2 * Dp);
}

//! Rows of 3, 4, 4 and 3 piles; the hexagon is cut along both centre lines and pulled apart
//! by half a spacing each way, an octagon with vertical sides.
void LayOutForm14(CapPlan& plan, PlanScale s)
{
    const double cp = s.cp, Dp = s.Dp;
    PileWriter piles(plan);
    piles.AddRow(cp, { cp + 0.5 * Dp, cp + 1.5 * Dp, cp + 2.5 * Dp });
    piles.AddRow(cp + 2.732 * Dp, { cp + 0.5 * Dp, cp + 1.5 * Dp, cp + 2.5 * Dp });
    piles.AddSpacedRow(cp + 0.866 * Dp, cp, Dp, 4);
    piles.AddSpacedRow(cp + 1.866 * Dp, cp, Dp, 4);
    plan.centre = { cp + 1.5 * Dp, cp + 1.366 * Dp };
    const std::array<IntPoint, 6> H = CapHexagon(plan.centre, s);
    const int a = HexagonShift(s);
    SetOutlinePolygon(plan,
        { { H[0].x + a, H[0].y - a }, { H[0].x + a, H[0].y + a }, { H[1].x + a, H[1].y + a },
            { H[2].x - a, H[2].y + a }, { H[3].x - a, H[3].y + a }, { H[3].x - a, H[3].y - a },
            { H[4].x - a, H[4].y - a }, { H[5].x + a, H[5].y - a } });
}

void LayOutForm16(CapPlan& plan, PlanScale s)
{
    const double cp = s.cp, Dp = s.Dp;
    PileWriter piles(plan);
    for (int j = 0; j < 4; ++j)
        piles.AddSpacedRow(cp + j * Dp, cp, Dp, 4);
    plan.centre = { cp + 1.5 * Dp, cp + 1.5 * Dp };
    SetOutlineRectangle(plan, 2 * cp + 3 * Dp, 2 * cp + 3 * Dp);
}

using LayOut = void (*)(CapPlan&, PlanScale);

//! The layout of a cap form, or nullptr for a code outside the thirteen.
LayOut FindLayOut(int n)
{
    switch (n) {
    case 2:
        return LayOutForm2;
    case 3:
        return LayOutForm3;
    case 4:
        return LayOutForm4;
    case 5:
        return LayOutForm5;
    case 6:
        return LayOutForm6;
    case 7:
        return LayOutForm7;
    case 8:
        return LayOutForm8;
    case 9:
        return LayOutForm9;
    case 10:
        return LayOutForm10;
    case 11:
        return LayOutForm11;
    case 12:
        return LayOutForm12;
    case 14:
        return LayOutForm14;
    case 16:
        return LayOutForm16;
    default:
        return nullptr;
    }
}

} // namespace

int TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= kMaxPlanCoordinate)
        return kMaxPlanCoordinate;
    if (value <= -kMaxPlanCoordinate)
        return -kMaxPlanCoordinate;
    return static_cast<int>(value); // truncates toward zero
}

CapPlan ComputeCapPlan(const DesignCase& designCase)
{
    CapPlan plan;
    const double u = designCase.d * kPlanUnitsPerMetre;
    const PlanScale scale { designCase.spacingRatio * u, designCase.edgeRatio * u };
    plan.r = u * 0.5;
    plan.columnHalfWidth = designCase.b * 25;
    plan.columnHalfHeight = designCase.h * 25;

    // Outline vertices come from the local-frame centre; the offset is added to the centres
    // only afterwards.
    if (const LayOut layOut = FindLayOut(designCase.capForm)) {
        plan.n = designCase.capForm;
        layOut(plan, scale);
    }

    plan.centre = { plan.centre.x + kPlanOffsetX, plan.centre.y + kPlanOffsetY };
    for (int k = 0; k < plan.n; ++k)
        plan.piles[k] = { plan.piles[k].x + kPlanOffsetX, plan.piles[k].y + kPlanOffsetY };
    return plan;
}
