// How far each cap reaches from the column centre, the room a column has on it.
#include "engine/cap_layout.h"
#include "engine/cap_limits.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

DesignCase CaseOf(CapForm form)
{
    DesignCase designCase;
    designCase.capForm = form;
    return designCase;
}

TEST(ColumnRoom, OfARectangularCapIsHalfItsSides)
{
    // d = 0.5 m, D = 1.75 m, c = 0.5 m; the column stands at the centre of every rectangle.
    for (CapForm form : kCapForms) {
        const CapLayoutFrame frame = LayOutCap(form, 1.75, 0.5, CodeEdition::Jgj94_1994);
        if (frame.outlineIsPolygon)
            continue;
        const ColumnRoom room = ColumnRoomOf(ComputeCapLayout(CaseOf(form)));
        EXPECT_NEAR(room.alongX, frame.width / 2, 1e-12) << form;
        EXPECT_NEAR(room.alongY, frame.height / 2, 1e-12) << form;
    }
    // The two-pile cap is 2c deep: 1 m, so 0.5 m each way from its axis.
    EXPECT_NEAR(ColumnRoomOf(ComputeCapLayout(CaseOf(2))).alongY, 0.5, 1e-12);
}

TEST(ColumnRoom, OfTheThreePileCapIsToItsBaseAndItsSides)
{
    // The column stands at the triangle's centroid. Down to the base: the inradius of the
    // pile triangle plus c, D/(2√3) + c = 0.50518 + 0.5 = 1.00518 m (up to the cut apex it is
    // D/√3 + c = 1.51036 m, farther). Along x the ray meets a waist edge, c outside the pile
    // triangle's side, at (D/(2√3) + c)/cos 30° = D/3 + 2c/√3 = 0.58333 + 0.57735 = 1.16068 m.
    // The layout's decimals (0.866, 0.5774) put its edges within 1e-4 m of these.
    const double down = 1.75 / (2 * std::sqrt(3.0)) + 0.5;
    const double across = 1.75 / 3 + 1.0 / std::sqrt(3.0);
    const ColumnRoom room = ColumnRoomOf(ComputeCapLayout(CaseOf(3)));
    EXPECT_NEAR(room.alongY, down, 1e-4);
    EXPECT_NEAR(room.alongX, across, 1e-4);
    // The current code lays the cap out with the exact surds: the same to rounding.
    DesignCase current = CaseOf(3);
    current.edition = CodeEdition::Jgj94_2008;
    const ColumnRoom exact = ColumnRoomOf(ComputeCapLayout(current));
    EXPECT_NEAR(exact.alongY, down, 1e-12);
    EXPECT_NEAR(exact.alongX, across, 1e-12);
}

TEST(ColumnRoom, OfTheHexagonAndOctagonCapsIsSymmetric)
{
    for (CapForm form : { 7, 10, 14 }) {
        const CapLayout layout = ComputeCapLayout(CaseOf(form));
        const ColumnRoom room = ColumnRoomOf(layout);
        double right = 0;
        for (const CapPoint& vertex : layout.outline)
            right = std::max(right, vertex.x);
        // A hexagon's vertices on the x axis, the octagon's flat sides: the room reaches to
        // the widest point along x.
        EXPECT_NEAR(room.alongX, right, 1e-3) << form;
        EXPECT_GT(room.alongY, 0) << form;
    }
}

TEST(ColumnRoom, AColumnAsWideAsTheRoomStandsOnTheCap)
{
    EXPECT_FALSE(ColumnSideExceeds(2.75, 1.375));
    EXPECT_FALSE(ColumnSideExceeds(2.75 + 1e-10, 1.375)) << "a rounding of the layout's";
    EXPECT_TRUE(ColumnSideExceeds(2.751, 1.375));
    EXPECT_TRUE(ColumnSideExceeds(0.1, 0)) << "a layout without an outline holds no column";
}

} // namespace
