// The drawing of the plan while it is laid out on paper at one scale: every item in paper
// millimetres, and what each one occupies, so that labels and dimensions find clear places.
#pragma once

#include "plan/plan_drawing.h"

#include <string>
#include <vector>

//! A point on paper [mm]: x right, y down, the column centre at the origin.
struct PaperPoint {
    double x, y;
};

//! A box on paper [mm], y down.
struct PaperBox {
    double left, top, right, bottom;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    PaperBox Grown(double margin) const
    {
        return { left - margin, top - margin, right + margin, bottom + margin };
    }
    PaperBox United(const PaperBox& other) const;
    bool Overlaps(const PaperBox& other) const;
};

class DrawingSketch {
public:
    //! scale: the drawing is at 1:scale.
    explicit DrawingSketch(double scale);

    double Scale() const { return m_scale; }
    PaperPoint ToPaper(DrawingPoint point) const;
    DrawingPoint ToModel(PaperPoint point) const;
    //! A real length on paper [m → mm].
    double OnPaper(double metres) const { return metres * m_paperPerMetre; }

    //! The plan's shapes, at real size. A closed path is an outline: a label may stand inside
    //! it but not across it. A circle is a pile: nothing may stand on it.
    void AddShape(DrawingLayer layer, const std::vector<DrawingPoint>& points);
    void AddCircle(DrawingLayer layer, DrawingPoint centre, double radius);
    //! A square pile, all of it taken.
    void AddSquare(DrawingLayer layer, DrawingPoint centre, double halfSide);

    //! An annotation line on paper.
    void AddLine(DrawingLayer layer, PaperPoint from, PaperPoint to);
    //! A line of the plan at real size that lies over the cap as its outline does (a bar): a
    //! label may not stand across it, a leader may cross it.
    void AddPlanLine(DrawingLayer layer, DrawingPoint from, DrawingPoint to);
    //! The box a text would take, by the drawing font's metrics.
    static PaperBox TextBox(
        PaperPoint at, TextAlign align, bool vertical, double size, const std::string& utf8);
    //! A text on paper, placed by its baseline as DrawingText is; returns its box.
    PaperBox AddText(PaperPoint at, TextAlign align, bool vertical, double size,
        const std::string& utf8, DrawingLayer layer = DrawingLayer::Text);

    //! Keeps box clear of the labels and leaders placed after, as something drawn there that is
    //! not part of the drawing (the screen's legend); it adds nothing to the drawing or its
    //! bounds.
    void AddObstacle(const PaperBox& box) { m_boxes.push_back(box); }

    //! True when nothing drawn so far lies within box.
    bool IsClear(const PaperBox& box) const;
    //! True when no line drawn so far (an outline, a bar, an annotation) crosses box, whatever
    //! else stands there: for a text inside a pile.
    bool IsClearOfLines(const PaperBox& box) const;
    //! True when the line from one point to another meets nothing drawn so far; a leader
    //! may cross the outlines of the cap and the column and leave a pile it starts in, but
    //! cross no other pile, line or text.
    bool IsClearForLeader(PaperPoint from, PaperPoint to) const;
    //! Everything drawn so far; an empty box at the origin when nothing is.
    PaperBox Bounds() const;
    bool Empty() const { return !m_hasBounds; }

    //! The drawing in real-size coordinates.
    PlanDrawing Finish() const;

private:
    struct Segment {
        PaperPoint from, to;
        bool outline; //!< of the cap or the column
    };
    struct Disc {
        PaperPoint centre;
        double radius;
    };
    void Extend(const PaperBox& box);

    double m_scale;
    double m_paperPerMetre;
    PlanDrawing m_drawing;
    std::vector<Segment> m_segments;
    std::vector<Disc> m_discs;
    std::vector<PaperBox> m_boxes;
    PaperBox m_bounds { 0, 0, 0, 0 };
    bool m_hasBounds = false;
};
