#include "engine/cap_layout.h"

#include "engine/portable_math.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <numbers>

// Every coordinate below is written exactly as the layouts' formulas state it, each sum in its
// written order, so that the plan agrees to the last bit with any other evaluation of the same
// formulas. The legacy edition takes the layouts' decimal constants (0.866, 1.732, 0.5774 …)
// as these decimals; the current code the exact values they stand for. The polygon's angles
// go through the portable sine, cosine and arctangent (correctly rounded), not the C
// library's, so the desktop and the browser lay out the same bits.

namespace {

//! The irrational constants of the layouts: the triangle's and the hexagon's √3/2, 1/√3 …,
//! the five-pile cap's √2 and the polygon's angles [rad].
struct LayoutConstants {
    double sqrt3; //!< √3
    double halfSqrt3; //!< √3/2, the rise of a row staggered by half a spacing
    double inverseSqrt3; //!< 1/√3, the triangle's centre to a pile over the spacing
    double sqrt2; //!< √2
    double halfSqrt2; //!< √2/2 = 1/√2
    double secant30; //!< 2/√3 = 1/cos 30°
    double onePlusSqrt3; //!< 1 + √3, the octagon's outer rows apart
    double onePlusHalfSqrt3; //!< 1 + √3/2
    double halfOnePlusSqrt3; //!< (1 + √3)/2, the octagon's centre below its top row
    double sixthTurn; //!< π/3
    double thirdTurn; //!< 2π/3
    double twelfthTurn; //!< π/6
};

//! The decimals the legacy layouts were written with; their results stay as they always were.
constexpr LayoutConstants kLegacyDecimals { 1.732, 0.866, 0.5774, 1.414, 0.707, 1.1547, 2.732,
    1.866, 1.366, 1.047198, 2.094395, 0.5236 };

//! The same constants exact to the double: the piles' centroid lies on the column centre, the
//! spacings and edge distances are the typed ones, to rounding.
constexpr LayoutConstants kExactConstants { std::numbers::sqrt3, std::numbers::sqrt3 / 2,
    std::numbers::inv_sqrt3, std::numbers::sqrt2, std::numbers::sqrt2 / 2,
    2 * std::numbers::inv_sqrt3, 1 + std::numbers::sqrt3, 1 + std::numbers::sqrt3 / 2,
    (1 + std::numbers::sqrt3) / 2, std::numbers::pi / 3, 2 * std::numbers::pi / 3,
    std::numbers::pi / 6 };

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
double HexagonRadius(const LayoutConstants& k, double D, double c)
{
    return D - (-k.secant30 * c);
}

//! Hexagon vertex Hi (i = 0 … 5) moved by (shiftX, shiftY) half spacings; H0 points right,
//! then the vertices turn clockwise on screen (y points down).
LayoutVertex Hexagon(const LayoutConstants& k, double rho, int i, int shiftX = 0, int shiftY = 0)
{
    return { rho, i * k.sixthTurn, shiftX, shiftY };
}

void LayOutForm2(CapLayoutFrame& layout, const LayoutConstants&, double D, double c)
{
    PileWriter(layout).AddRow(c, { c, c + D });
    layout.centre = { c + 0.5 * D, c };
    SetRectangle(layout, 2 * c + D, 2 * c);
}

//! Three piles in an equilateral triangle, apex up; the outline is the triangle c outside the
//! piles with each corner cut square to the line from the centre, c beyond the pile.
void LayOutForm3(CapLayoutFrame& layout, const LayoutConstants& k, double D, double c)
{
    PileWriter piles(layout);
    piles.Add(k.sqrt3 * c, 2 * c + k.halfSqrt3 * D);
    piles.Add(k.sqrt3 * c + D, 2 * c + k.halfSqrt3 * D);
    piles.Add(k.sqrt3 * c + 0.5 * D, 2 * c);
    layout.centre = { k.sqrt3 * c + 0.5 * D, 2 * c + k.inverseSqrt3 * D };

    // T is the distance from the centre to the cut; phi is half the angle the cut subtends.
    const double T = c + k.inverseSqrt3 * D;
    const double phi = PortableAtan(k.inverseSqrt3 * c / T);
    const double rho = T / PortableCos(phi);
    layout.outlineIsPolygon = true;
    layout.vertexCount = 0;
    for (int i = 0; i < 3; ++i) {
        // π/6 points to the lower right corner; the corners follow at 120 degrees.
        const double theta = k.twelfthTurn + k.thirdTurn * i;
        layout.vertices[layout.vertexCount++] = { rho, theta - phi, 0, 0 };
        layout.vertices[layout.vertexCount++] = { rho, theta + phi, 0, 0 };
    }
}

void LayOutForm4(CapLayoutFrame& layout, const LayoutConstants&, double D, double c)
{
    PileWriter piles(layout);
    piles.AddRow(c, { c, c + D });
    piles.AddRow(c + D, { c, c + D });
    layout.centre = { c + 0.5 * D, c + 0.5 * D };
    SetRectangle(layout, 2 * c + D, 2 * c + D);
}

//! Four corner piles and one in the middle, each corner pile D from the middle one.
void LayOutForm5(CapLayoutFrame& layout, const LayoutConstants& k, double D, double c)
{
    PileWriter piles(layout);
    piles.AddRow(c, { c, c + k.sqrt2 * D });
    piles.Add(c + k.halfSqrt2 * D, c + k.halfSqrt2 * D);
    piles.AddRow(c + k.sqrt2 * D, { c, c + k.sqrt2 * D });
    layout.centre = { c + k.halfSqrt2 * D, c + k.halfSqrt2 * D };
    SetRectangle(layout, 2 * c + k.sqrt2 * D, 2 * c + k.sqrt2 * D);
}

void LayOutForm6(CapLayoutFrame& layout, const LayoutConstants&, double D, double c)
{
    PileWriter piles(layout);
    piles.AddRow(c, { c, c + D, c + 2 * D });
    piles.AddRow(c + D, { c, c + D, c + 2 * D });
    layout.centre = { c + D, c + 0.5 * D };
    SetRectangle(layout, 2 * c + 2 * D, 2 * c + D);
}

//! Six piles on a hexagon around a centre pile, which is P4 and also the cap centre.
void LayOutForm7(CapLayoutFrame& layout, const LayoutConstants& k, double D, double c)
{
    PileWriter piles(layout);
    piles.AddRow(c, { c + 0.5 * D, c + 1.5 * D });
    piles.AddRow(c + k.halfSqrt3 * D, { c, c + D, c + 2 * D });
    piles.AddRow(c + k.sqrt3 * D, { c + 0.5 * D, c + 1.5 * D });
    layout.centre = { c + D, c + k.halfSqrt3 * D };
    const double rho = HexagonRadius(k, D, c);
    SetPolygon(layout,
        { Hexagon(k, rho, 0), Hexagon(k, rho, 1), Hexagon(k, rho, 2), Hexagon(k, rho, 3),
            Hexagon(k, rho, 4), Hexagon(k, rho, 5) });
}

//! Rows of 3, 2 and 3 piles; the middle row is staggered by half a spacing, √3/2 D away.
void LayOutForm8(CapLayoutFrame& layout, const LayoutConstants& k, double D, double c)
{
    PileWriter piles(layout);
    piles.AddRow(c, { c, c + D, c + 2 * D });
    piles.AddRow(c + k.sqrt3 * D, { c, c + D, c + 2 * D });
    piles.AddRow(c + k.halfSqrt3 * D, { c + 0.5 * D, c + 1.5 * D });
    layout.centre = { c + D, c + k.halfSqrt3 * D };
    SetRectangle(layout, 2 * c + 2 * D, 2 * c + k.sqrt3 * D);
}

void LayOutForm9(CapLayoutFrame& layout, const LayoutConstants&, double D, double c)
{
    PileWriter piles(layout);
    for (double y : { c, c + D, c + 2 * D })
        piles.AddRow(y, { c, c + D, c + 2 * D });
    layout.centre = { c + D, c + D };
    SetRectangle(layout, 2 * c + 2 * D, 2 * c + 2 * D);
}

//! Rows of 3, 4 and 3 piles; the middle row starts 1.118 c from the cap's left reference
//! line and the hexagon is stretched sideways by half a spacing. The 1.118 only places the
//! cap in its frame (every length is taken from the centre), so both editions keep it.
void LayOutForm10(CapLayoutFrame& layout, const LayoutConstants& k, double D, double c)
{
    const double X0 = 1.118 * c;
    PileWriter piles(layout);
    piles.AddRow(c, { X0 + 0.5 * D, X0 + 1.5 * D, X0 + 2.5 * D });
    piles.AddRow(c + k.sqrt3 * D, { X0 + 0.5 * D, X0 + 1.5 * D, X0 + 2.5 * D });
    piles.AddRow(c + k.halfSqrt3 * D, { X0, X0 + D, X0 + 2 * D, X0 + 3 * D });
    layout.centre = { X0 + 1.5 * D, c + k.halfSqrt3 * D };
    const double rho = HexagonRadius(k, D, c);
    SetPolygon(layout,
        { Hexagon(k, rho, 0, 1), Hexagon(k, rho, 1, 1), Hexagon(k, rho, 2, -1),
            Hexagon(k, rho, 3, -1), Hexagon(k, rho, 4, -1), Hexagon(k, rho, 5, 1) });
}

//! Rows of 4, 3 and 4 piles, staggered like form 8.
void LayOutForm11(CapLayoutFrame& layout, const LayoutConstants& k, double D, double c)
{
    PileWriter piles(layout);
    piles.AddSpacedRow(c, c, D, 4);
    piles.AddSpacedRow(c + k.sqrt3 * D, c, D, 4);
    piles.AddRow(c + k.halfSqrt3 * D, { c + 0.5 * D, c + 1.5 * D, c + 2.5 * D });
    layout.centre = { c + 1.5 * D, c + k.halfSqrt3 * D };
    SetRectangle(layout, 2 * c + 3 * D, 2 * c + k.sqrt3 * D);
}

void LayOutForm12(CapLayoutFrame& layout, const LayoutConstants&, double D, double c)
{
    PileWriter piles(layout);
    for (double y : { c, c + D, c + 2 * D })
        piles.AddSpacedRow(y, c, D, 4);
    layout.centre = { c + 1.5 * D, c + D };
    SetRectangle(layout, 2 * c + 3 * D, 2 * c + 2 * D);
}

//! Rows of 3, 4, 4 and 3 piles; the hexagon is cut along both centre lines and pulled apart
//! by half a spacing each way, an octagon with vertical sides.
void LayOutForm14(CapLayoutFrame& layout, const LayoutConstants& k, double D, double c)
{
    PileWriter piles(layout);
    piles.AddRow(c, { c + 0.5 * D, c + 1.5 * D, c + 2.5 * D });
    piles.AddRow(c + k.onePlusSqrt3 * D, { c + 0.5 * D, c + 1.5 * D, c + 2.5 * D });
    piles.AddSpacedRow(c + k.halfSqrt3 * D, c, D, 4);
    piles.AddSpacedRow(c + k.onePlusHalfSqrt3 * D, c, D, 4);
    layout.centre = { c + 1.5 * D, c + k.halfOnePlusSqrt3 * D };
    const double rho = HexagonRadius(k, D, c);
    SetPolygon(layout,
        { Hexagon(k, rho, 0, 1, -1), Hexagon(k, rho, 0, 1, 1), Hexagon(k, rho, 1, 1, 1),
            Hexagon(k, rho, 2, -1, 1), Hexagon(k, rho, 3, -1, 1), Hexagon(k, rho, 3, -1, -1),
            Hexagon(k, rho, 4, -1, -1), Hexagon(k, rho, 5, 1, -1) });
}

void LayOutForm16(CapLayoutFrame& layout, const LayoutConstants&, double D, double c)
{
    PileWriter piles(layout);
    for (int j = 0; j < 4; ++j)
        piles.AddSpacedRow(c + j * D, c, D, 4);
    layout.centre = { c + 1.5 * D, c + 1.5 * D };
    SetRectangle(layout, 2 * c + 3 * D, 2 * c + 3 * D);
}

using LayOut = void (*)(CapLayoutFrame&, const LayoutConstants&, double D, double c);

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

//! cos and sin of an angle [rad].
struct CosSin {
    double cos;
    double sin;
};

//! The bits of a double (the browser's C++ library has no std::bit_cast).
std::uint64_t BitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

//! PortableCos and PortableSin of angle. The hexagonal outlines (forms 7, 10 and 14) take the
//! same six angles, i × 60° in each edition's constants, at every layout: theirs are worked out
//! once, as the correctly rounded functions cost more than the rest of the layout. Found by
//! the angle's bits, so that every angle gets exactly the bits it would get computed.
CosSin CosSinOf(double angle)
{
    struct Known {
        std::uint64_t bits;
        CosSin value;
    };
    static const std::array<Known, 12> kHexagonAngles = [] {
        std::array<Known, 12> known {};
        for (int i = 0; i < 6; ++i) {
            for (const LayoutConstants* k : { &kExactConstants, &kLegacyDecimals }) {
                const double turn = i * k->sixthTurn;
                known[2 * i + (k == &kLegacyDecimals)]
                    = { BitsOf(turn), { PortableCos(turn), PortableSin(turn) } };
            }
        }
        return known;
    }();
    const std::uint64_t bits = BitsOf(angle);
    for (const Known& known : kHexagonAngles) {
        if (known.bits == bits)
            return known.value;
    }
    return { PortableCos(angle), PortableSin(angle) };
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
    outline.reserve(static_cast<std::size_t>(frame.vertexCount));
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

CapLayoutFrame LayOutCap(int n, double D, double c, CodeEdition edition)
{
    CapLayoutFrame layout;
    const LayOut layOut = FindLayOut(n);
    if (layOut == nullptr)
        return layout;
    layout.n = n;
    layout.halfSpacing = 0.5 * D;
    layOut(layout, edition == CodeEdition::Jgj94_2008 ? kExactConstants : kLegacyDecimals, D, c);
    return layout;
}

LayoutPoint PolarPoint(LayoutPoint centre, const LayoutVertex& vertex)
{
    const CosSin turn = CosSinOf(vertex.angle);
    return { centre.x + vertex.rho * turn.cos, centre.y + vertex.rho * turn.sin };
}

CapLayout ComputeCapLayout(const DesignCase& designCase)
{
    CapLayout layout;
    const CapLayoutFrame frame
        = LayOutCap(designCase.capForm, designCase.spacingRatio * designCase.d,
            designCase.edgeRatio * designCase.d, designCase.edition);
    if (frame.n == 0)
        return layout;
    // The frame's y points down, the real-size y up; the column centre becomes the origin.
    const LayoutPoint centre = frame.centre;
    const auto toReal = [centre](LayoutPoint point) -> CapPoint {
        return { point.x - centre.x, centre.y - point.y };
    };
    layout.n = frame.n;
    layout.piles.reserve(static_cast<std::size_t>(frame.n));
    for (int k = 0; k < frame.n; ++k)
        layout.piles.push_back(toReal(frame.piles[k]));
    const std::vector<LayoutPoint> outline = FrameOutline(frame);
    layout.outline.reserve(outline.size());
    for (LayoutPoint vertex : outline)
        layout.outline.push_back(toReal(vertex));
    layout.frameOrigin = toReal({ 0, 0 });
    return layout;
}
