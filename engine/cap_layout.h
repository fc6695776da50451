// The thirteen cap layouts: where each pile stands and the outline of the cap. One table
// serves the screen plan (in drawing units, truncated to pixels there) and the real-size
// layout in metres that the pile reactions and the bar widths are taken from.
#pragma once

#include "engine/design_case.h"

#include <array>
#include <vector>

inline constexpr int kMaxCapPiles = 16;
inline constexpr int kMaxOutlineVertices = 8;

//! A point of a layout's drawing frame, in the length unit of the spacing and edge distance
//! the layout was made with: x right, y down, the origin at the top-left corner of the cap's
//! bounding box (forms 10 and 14 reach a little left of it).
struct LayoutPoint {
    double x, y;
};

//! A vertex of a polygonal outline: the point at distance rho and angle [rad] from the
//! layout's centre (y down, so angles turn clockwise), then moved by shiftX and shiftY
//! (−1, 0 or +1) times the layout's half spacing. The screen truncates the point and the
//! half spacing to whole pixels each on its own, so the two are kept apart.
struct LayoutVertex {
    double rho;
    double angle;
    int shiftX;
    int shiftY;
};

//! The layout of one cap form in its drawing frame. Every coordinate is the layout's
//! formula evaluated as written, so that the screen plan and the real-size layout agree to
//! the bit: in the legacy edition with the decimal constants (0.866, 1.732, 0.5774 …) as
//! these decimals, in the current code with the exact √3/2, √3, 1/√3 … they stand for.
struct CapLayoutFrame {
    int n = 0; //!< cap form code, also the number of piles; 0 for a code outside the forms
    std::array<LayoutPoint, kMaxCapPiles> piles {}; //!< P1 … Pn in drawing order
    LayoutPoint centre {}; //!< P0, the cap's and the column's centre
    bool outlineIsPolygon = false; //!< forms 3, 7, 10 and 14
    double width = 0; //!< rectangular caps: W, along x
    double height = 0; //!< rectangular caps: H, along y
    std::array<LayoutVertex, kMaxOutlineVertices> vertices {}; //!< polygonal caps, in order
    int vertexCount = 0; //!< 6 or 8 for a polygon
    double halfSpacing = 0; //!< 0.5 D, the unit of the vertices' shifts
};

//! The layout of cap form n for pile spacing D and pile centre to cap edge c, both in one
//! length unit (drawing units for the screen, metres for the real size), with the constants
//! of the edition: the legacy decimals or the exact values. An empty layout (n = 0) for a
//! code outside the thirteen forms.
CapLayoutFrame LayOutCap(int n, double D, double c, CodeEdition edition);

//! The point (x0 + rho cos angle, y0 + rho sin angle) of a vertex around centre, before its
//! shift; the screen truncates each coordinate of this point.
LayoutPoint PolarPoint(LayoutPoint centre, const LayoutVertex& vertex);

//! A point of the real-size layout [m]: x right along the column width b, y up along the
//! column height h, the origin at the column centre.
struct CapPoint {
    double x, y;
};

//! The real-size layout of a design case, without the screen's scale and truncation.
struct CapLayout {
    int n = 0; //!< cap form code; 0 for a code outside the forms
    std::vector<CapPoint> piles; //!< pile centres, in the screen plan's order [m]
    //! The outline's vertices in drawing order, the polygon closed implicitly; a rectangular
    //! cap as top left, top right, bottom right, bottom left [m].
    std::vector<CapPoint> outline;
    //! Where the drawing frame's origin (the top-left reference corner) lies [m].
    CapPoint frameOrigin {};
};

//! The layout of designCase at real size: LayOutCap with D = D/d × d and c = c/d × d [m] in
//! the case's edition, turned so that y points up and moved so that the column centre is the
//! origin.
CapLayout ComputeCapLayout(const DesignCase& designCase);
