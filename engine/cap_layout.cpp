#include "engine/cap_layout.h"

#include "engine/portable_math.h"

#include <cmath>
#include <initializer_list>

// Every coordinate below is written exactly as the layouts' formulas state it: the decimal
// constants (0.866, 1.732, 0.5774 …) as these decimals and each sum in its written order, so
// that the plan agrees to the last bit with any other evaluation of the same formulas. The
// polygon's angles go through the portable sine, cosine and arctangent (correctly rounded),
// not the C library's, so the desktop and the browser lay out the same bits.

namespace {

//! Fills the piles in drawing order.
class PileWriter {
public:
    explicit PileWriter(CapLayoutFrame& layout)
        : m_layout(layout)
    {
    }
    void Add(double x, double y) { m_layout.piles[m_count++] = { x, y }; }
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
    CapLayoutFrame& m_layout;
    int m_count = 0;
};

void SetRectangle(CapLayoutFrame& layout, double W, double H)
{
    layout.outlineIsPolygon = false;
    layout.width = W;
    layout.height = H;
}

void SetPolygon(CapLayoutFrame& layout, std::initializer_list<LayoutVertex> vertices)
{
    layout.outlineIsPolygon = true;
    layout.vertexCount = 0;
    for (const LayoutVertex& vertex : vertices)
        layout.vertices[layout.vertexCount++] = vertex;
}

//! Radius of the hexagon of forms 7, 10 and 14 around the centre: the spacing plus the edge
//! distance over cos 30°.
double HexagonRadius(double D, double c)
{
    return D - (-1.1547 * c);
}

//! Hexagon vertex Hi (i = 0 … 5) moved by (shiftX, shiftY) half spacings; H0 points right,
//! then the vertices turn clockwise on screen (y points down).
LayoutVertex Hexagon(double rho, int i, int shiftX = 0, int shiftY = 0)
{
    return { rho, i * 1.047198, shiftX, shiftY };
}

void LayOutForm2(CapLayoutFrame& layout, double D, double c)
{
    PileWriter(layout).AddRow(c, { c, c + D });
    layout.centre = { c + 0.5 * D, c };
    SetRectangle(layout, 2 * c + D, 2 * c);
}

//! Three piles in an equilateral triangle, apex up; the outline is the triangle c outside the
//! piles with each corner cut square to the line from the centre, c beyond the pile.
void LayOutForm3(CapLayoutFrame& layout, double D, double c)
{
    PileWriter piles(layout);
    piles.Add(1.732 * c, 2 * c + 0.866 * D);
    piles.Add(1.732 * c + D, 2 * c + 0.866 * D);
    piles.Add(1.732 * c + 0.5 * D, 2 * c);
    layout.centre = { 1.732 * c + 0.5 * D, 2 * c + 0.5774 * D };

    // T is the distance from the centre to the cut; phi is half the angle the cut subtends.
    const double T = c + 0.5774 * D;
    const double phi = PortableAtan(0.5774 * c / T);
    const double rho = T / PortableCos(phi);
    layout.outlineIsPolygon = true;
    layout.vertexCount = 0;
    for (int i = 0; i < 3; ++i) {
        // 0.5236 points to the lower right corner; the corners follow at 120 degrees.
        const double theta = 0.5236 + 2.094395 * i;
        layout.vertices[layout.vertexCount++] = { rho, theta - phi, 0, 0 };
        layout.vertices[layout.vertexCount++] = { rho, theta + phi, 0, 0 };
    }
}

void LayOutForm4(CapLayoutFrame& layout, double D, double c)
{
    PileWriter piles(layout);
    piles.AddRow(c, { c, c + D });
    piles.AddRow(c + D, { c, c + D });
    layout.centre = { c + 0.5 * D, c + 0.5 * D };
    SetRectangle(layout, 2 * c + D, 2 * c + D);
}

//! Four corner piles and one in the middle, each corner pile D from the middle one.
void LayOutForm5(CapLayoutFrame& layout, double D, double c)
{
    PileWriter piles(layout);
    piles.AddRow(c, { c, c + 1.414 * D });
    piles.Add(c + 0.707 * D, c + 0.707 * D);
    piles.AddRow(c + 1.414 * D, { c, c + 1.414 * D });
    layout.centre = { c + 0.707 * D, c + 0.707 * D };
    SetRectangle(layout, 2 * c + 1.414 * D, 2 * c + 1.414 * D);
}

void LayOutForm6(CapLayoutFrame& layout, double D, double c)
{
    PileWriter piles(layout);
    piles.AddRow(c, { c, c + D, c + 2 * D });
    piles.AddRow(c + D, { c, c + D, c + 2 * D });
    layout.centre = { c + D, c + 0.5 * D };
    SetRectangle(layout, 2 * c + 2 * D, 2 * c + D);
}

//! Six piles on a hexagon around a centre pile, which is P4 and also the cap centre.
void LayOutForm7(CapLayoutFrame& layout, double D, double c)
{
    PileWriter piles(layout);
    piles.AddRow(c, { c + 0.5 * D, c + 1.5 * D });
    piles.AddRow(c + 0.866 * D, { c, c + D, c + 2 * D });
    piles.AddRow(c + 1.732 * D, { c + 0.5 * D, c + 1.5 * D });
    layout.centre = { c + D, c + 0.866 * D };
    const double rho = HexagonRadius(D, c);
    SetPolygon(layout,
        { Hexagon(rho, 0), Hexagon(rho, 1), Hexagon(rho, 2), Hexagon(rho, 3), Hexagon(rho, 4),
            Hexagon(rho, 5) });
}

//! Rows of 3, 2 and 3 piles; the middle row is staggered by half a spacing, 0.866 D away.
void LayOutForm8(CapLayoutFrame& layout, double D, double c)
{
    PileWriter piles(layout);
    piles.AddRow(c, { c, c + D, c + 2 * D });
    piles.AddRow(c + 1.732 * D, { c, c + D, c + 2 * D });
    piles.AddRow(c + 0.866 * D, { c + 0.5 * D, c + 1.5 * D });
    layout.centre = { c + D, c + 0.866 * D };
    SetRectangle(layout, 2 * c + 2 * D, 2 * c + 1.732 * D);
}

void LayOutForm9(CapLayoutFrame& layout, double D, double c)
{
    PileWriter piles(layout);
    for (double y : { c, c + D, c + 2 * D })
        piles.AddRow(y, { c, c + D, c + 2 * D });
    layout.centre = { c + D, c + D };
    SetRectangle(layout, 2 * c + 2 * D, 2 * c + 2 * D);
}

//! Rows of 3, 4 and 3 piles; the middle row starts 1.118 c from the cap's left reference
//! line and the hexagon is stretched sideways by half a spacing.
void LayOutForm10(CapLayoutFrame& layout, double D, double c)
{
    const double X0 = 1.118 * c;
    PileWriter piles(layout);
    piles.AddRow(c, { X0 + 0.5 * D, X0 + 1.5 * D, X0 + 2.5 * D });
    piles.AddRow(c + 1.732 * D, { X0 + 0.5 * D, X0 + 1.5 * D, X0 + 2.5 * D });
    piles.AddRow(c + 0.866 * D, { X0, X0 + D, X0 + 2 * D, X0 + 3 * D });
    layout.centre = { X0 + 1.5 * D, c + 0.866 * D };
    const double rho = HexagonRadius(D, c);
    SetPolygon(layout,
        { Hexagon(rho, 0, 1), Hexagon(rho, 1, 1), Hexagon(rho, 2, -1), Hexagon(rho, 3, -1),
            Hexagon(rho, 4, -1), Hexagon(rho, 5, 1) });
}

//! Rows of 4, 3 and 4 piles, staggered like form 8.
void LayOutForm11(CapLayoutFrame& layout, double D, double c)
{
    PileWriter piles(layout);
    piles.AddSpacedRow(c, c, D, 4);
    piles.AddSpacedRow(c + 1.732 * D, c, D, 4);
    piles.AddRow(c + 0.866 * D, { c + 0.5 * D, c + 1.5 * D, c + 2.5 * D });
    layout.centre = { c + 1.5 * D, c + 0.866 * D };
    SetRectangle(layout, 2 * c + 3 * D, 2 * c + 1.732 * D);
}

void LayOutForm12(CapLayoutFrame& layout, double D, double c)
{
    PileWriter piles(layout);
    for (double y : { c, c + D, c + 2 * D })
        piles.AddSpacedRow(y, c, D, 4);
    layout.centre = { c + 1.5 * D, c + D };
    SetRectangle(layout, 2 * c + 3 * D, 2 * c + 2 * D);
}

//! Rows of 3, 4, 4 and 3 piles; the hexagon is cut along both centre lines and pulled apart
//! by half a spacing each way, an octagon with vertical sides.
void LayOutForm14(CapLayoutFrame& layout, double D, double c)
{
    PileWriter piles(layout);
    piles.AddRow(c, { c + 0.5 * D, c + 1.5 * D, c + 2.5 * D });
    piles.AddRow(c + 2.732 * D, { c + 0.5 * D, c + 1.5 * D, c + 2.5 * D });
    piles.AddSpacedRow(c + 0.866 * D, c, D, 4);
    piles.AddSpacedRow(c + 1.866 * D, c, D, 4);
    layout.centre = { c + 1.5 * D, c + 1.366 * D };
    const double rho = HexagonRadius(D, c);
    SetPolygon(layout,
        { Hexagon(rho, 0, 1, -1), Hexagon(rho, 0, 1, 1), Hexagon(rho, 1, 1, 1),
            Hexagon(rho, 2, -1, 1), Hexagon(rho, 3, -1, 1), Hexagon(rho, 3, -1, -1),
            Hexagon(rho, 4, -1, -1), Hexagon(rho, 5, 1, -1) });
}

void LayOutForm16(CapLayoutFrame& layout, double D, double c)
{
    PileWriter piles(layout);
    for (int j = 0; j < 4; ++j)
        piles.AddSpacedRow(c + j * D, c, D, 4);
    layout.centre = { c + 1.5 * D, c + 1.5 * D };
    SetRectangle(layout, 2 * c + 3 * D, 2 * c + 3 * D);
}

using LayOut = void (*)(CapLayoutFrame&, double D, double c);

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

//! The frame's outline at real size, still in the frame (y down) [m]: the polygon's shifted
//! vertices, or the rectangle's corners from the top left clockwise.
std::vector<LayoutPoint> FrameOutline(const CapLayoutFrame& frame)
{
    if (!frame.outlineIsPolygon) {
        const double W = frame.width, H = frame.height;
        return { { 0, 0 }, { W, 0 }, { W, H }, { 0, H } };
    }
    std::vector<LayoutPoint> outline;
    for (int i = 0; i < frame.vertexCount; ++i) {
        const LayoutVertex& vertex = frame.vertices[i];
        LayoutPoint point = PolarPoint(frame.centre, vertex);
        // Only a shifted coordinate is added to, so that an unshifted one stays as computed.
        if (vertex.shiftX != 0)
            point.x = point.x + vertex.shiftX * frame.halfSpacing;
        if (vertex.shiftY != 0)
            point.y = point.y + vertex.shiftY * frame.halfSpacing;
        outline.push_back(point);
    }
    return outline;
}

} // namespace

CapLayoutFrame LayOutCap(int n, double D, double c)
{
    CapLayoutFrame layout;
    const LayOut layOut = FindLayOut(n);
    if (layOut == nullptr)
        return layout;
    layout.n = n;
    layout.halfSpacing = 0.5 * D;
    layOut(layout, D, c);
    return layout;
}

LayoutPoint PolarPoint(LayoutPoint centre, const LayoutVertex& vertex)
{
    return { centre.x + vertex.rho * PortableCos(vertex.angle),
        centre.y + vertex.rho * PortableSin(vertex.angle) };
}

CapLayout ComputeCapLayout(const DesignCase& designCase)
{
    CapLayout layout;
    const CapLayoutFrame frame = LayOutCap(designCase.capForm,
        designCase.spacingRatio * designCase.d, designCase.edgeRatio * designCase.d);
    if (frame.n == 0)
        return layout;
    // The frame's y points down, the real-size y up; the column centre becomes the origin.
    const LayoutPoint centre = frame.centre;
    const auto toReal = [centre](LayoutPoint point) -> CapPoint {
        return { point.x - centre.x, centre.y - point.y };
    };
    layout.n = frame.n;
    for (int k = 0; k < frame.n; ++k)
        layout.piles.push_back(toReal(frame.piles[k]));
    for (LayoutPoint vertex : FrameOutline(frame))
        layout.outline.push_back(toReal(vertex));
    layout.frameOrigin = toReal({ 0, 0 });
    return layout;
}
