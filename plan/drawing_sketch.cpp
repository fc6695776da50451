#include "plan/drawing_sketch.h"

#include "engine/portable_math.h"
#include "plan/drawing_font.h"

#include <algorithm>
#include <cmath>

namespace {

//! True when the segment from a to b passes through box (Liang and Barsky's clipping).
bool SegmentCrosses(PaperPoint a, PaperPoint b, const PaperBox& box)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    double enter = 0, leave = 1;
    const double p[] = { -dx, dx, -dy, dy };
    const double q[] = { a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y };
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false; // parallel to this edge and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    return true;
}

//! The sign of the turn from a to b to c: +1 left, −1 right, 0 in line.
int Turn(PaperPoint a, PaperPoint b, PaperPoint c)
{
    const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return (cross > 0) - (cross < 0);
}

//! True when the segments a–b and c–d meet, touching included.
bool SegmentsMeet(PaperPoint a, PaperPoint b, PaperPoint c, PaperPoint d)
{
    const int t1 = Turn(a, b, c), t2 = Turn(a, b, d), t3 = Turn(c, d, a), t4 = Turn(c, d, b);
    if (t1 != t2 && t3 != t4)
        return true;
    // In line: they meet when their boxes overlap.
    const auto within = [](PaperPoint p, PaperPoint q, PaperPoint r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y
            && r.y <= std::max(p.y, q.y);
    };
    return (t1 == 0 && within(a, b, c)) || (t2 == 0 && within(a, b, d))
        || (t3 == 0 && within(c, d, a)) || (t4 == 0 && within(c, d, b));
}

//! The distance from p to the segment a–b.
double DistanceToSegment(PaperPoint p, PaperPoint a, PaperPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double t = lengthSquared > 0
        ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0)
        : 0.0;
    return PortableHypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool DiscTouches(PaperPoint centre, double radius, const PaperBox& box)
{
    const double dx = centre.x - std::clamp(centre.x, box.left, box.right);
    const double dy = centre.y - std::clamp(centre.y, box.top, box.bottom);
    return dx * dx + dy * dy < radius * radius;
}

} // namespace

PaperBox PaperBox::United(const PaperBox& other) const
{
    return { std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
        std::max(bottom, other.bottom) };
}

bool PaperBox::Overlaps(const PaperBox& other) const
{
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

DrawingSketch::DrawingSketch(double scale)
    : m_scale(scale)
    , m_paperPerMetre(1000 / scale)
{
    m_drawing.scale = scale;
}

PaperPoint DrawingSketch::ToPaper(DrawingPoint point) const
{
    return { point.x * m_paperPerMetre, -point.y * m_paperPerMetre };
}

DrawingPoint DrawingSketch::ToModel(PaperPoint point) const
{
    // Adding 0 turns the negative zero of −0 / k into zero.
    return { point.x / m_paperPerMetre + 0.0, -point.y / m_paperPerMetre + 0.0 };
}

void DrawingSketch::AddShape(DrawingLayer layer, const std::vector<DrawingPoint>& points)
{
    m_drawing.paths.push_back({ layer, points, true });
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PaperPoint from = ToPaper(points[i]);
        const PaperPoint to = ToPaper(points[(i + 1) % points.size()]);
        m_segments.push_back({ from, to, true });
        Extend({ std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
            std::max(from.y, to.y) });
    }
}

void DrawingSketch::AddCircle(DrawingLayer layer, DrawingPoint centre, double radius)
{
    m_drawing.circles.push_back({ layer, centre, radius });
    const PaperPoint middle = ToPaper(centre);
    const double r = OnPaper(radius);
    m_discs.push_back({ middle, r });
    Extend({ middle.x - r, middle.y - r, middle.x + r, middle.y + r });
}

void DrawingSketch::AddSquare(DrawingLayer layer, DrawingPoint centre, double halfSide)
{
    const double s = halfSide;
    m_drawing.paths.push_back({ layer,
        { { centre.x - s, centre.y + s }, { centre.x + s, centre.y + s },
            { centre.x + s, centre.y - s }, { centre.x - s, centre.y - s } },
        true });
    const PaperPoint middle = ToPaper(centre);
    const double r = OnPaper(s);
    const PaperBox box { middle.x - r, middle.y - r, middle.x + r, middle.y + r };
    m_boxes.push_back(box);
    Extend(box);
}

void DrawingSketch::AddLine(DrawingLayer layer, PaperPoint from, PaperPoint to)
{
    m_drawing.paths.push_back({ layer, { ToModel(from), ToModel(to) }, false });
    m_segments.push_back({ from, to, false });
    Extend({ std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
        std::max(from.y, to.y) });
}

void DrawingSketch::AddPlanLine(DrawingLayer layer, DrawingPoint from, DrawingPoint to)
{
    m_drawing.paths.push_back({ layer, { from, to }, false });
    const PaperPoint a = ToPaper(from), b = ToPaper(to);
    m_segments.push_back({ a, b, true });
    Extend({ std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y) });
}

PaperBox DrawingSketch::TextBox(
    PaperPoint at, TextAlign align, bool vertical, double size, const std::string& utf8)
{
    const double length = DrawingTextAdvance(utf8) * size;
    const double before = align == TextAlign::Left ? 0
        : align == TextAlign::Centre               ? length / 2
                                                   : length;
    const double above = kDrawingFontAscent * size;
    const double below = kDrawingFontDescent * size;
    if (!vertical)
        return { at.x - before, at.y - above, at.x - before + length, at.y + below };
    // Turned a quarter left: the text runs up the page and its top faces left.
    return { at.x - above, at.y + before - length, at.x + below, at.y + before };
}

PaperBox DrawingSketch::AddText(PaperPoint at, TextAlign align, bool vertical, double size,
    const std::string& utf8, DrawingLayer layer)
{
    m_drawing.texts.push_back({ layer, ToModel(at), align, vertical, size, utf8 });
    const PaperBox box = TextBox(at, align, vertical, size, utf8);
    m_boxes.push_back(box);
    Extend(box);
    return box;
}

bool DrawingSketch::IsClear(const PaperBox& box) const
{
    for (const Segment& segment : m_segments) {
        if (SegmentCrosses(segment.from, segment.to, box))
            return false;
    }
    for (const Disc& disc : m_discs) {
        if (DiscTouches(disc.centre, disc.radius, box))
            return false;
    }
    return std::none_of(
        m_boxes.begin(), m_boxes.end(), [&](const PaperBox& taken) { return taken.Overlaps(box); });
}

bool DrawingSketch::IsClearOfLines(const PaperBox& box) const
{
    return std::none_of(m_segments.begin(), m_segments.end(),
        [&](const Segment& segment) { return SegmentCrosses(segment.from, segment.to, box); });
}

bool DrawingSketch::IsClearForLeader(PaperPoint from, PaperPoint to) const
{
    for (const Segment& segment : m_segments) {
        if (!segment.outline && SegmentsMeet(from, to, segment.from, segment.to))
            return false;
    }
    // A leader that starts inside a pile (at a column within it) must leave that pile.
    for (const Disc& disc : m_discs) {
        const bool startsInside
            = PortableHypot(from.x - disc.centre.x, from.y - disc.centre.y) < disc.radius;
        if (!startsInside && DistanceToSegment(disc.centre, from, to) < disc.radius)
            return false;
    }
    return std::none_of(m_boxes.begin(), m_boxes.end(), [&](const PaperBox& taken) {
        const bool startsInside = taken.left < from.x && from.x < taken.right && taken.top < from.y
            && from.y < taken.bottom;
        return !startsInside && SegmentCrosses(from, to, taken);
    });
}

PaperBox DrawingSketch::Bounds() const
{
    return m_bounds;
}

void DrawingSketch::Extend(const PaperBox& box)
{
    m_bounds = m_hasBounds ? m_bounds.United(box) : box;
    m_hasBounds = true;
}

PlanDrawing DrawingSketch::Finish() const
{
    PlanDrawing drawing = m_drawing;
    const DrawingPoint topLeft = ToModel({ m_bounds.left, m_bounds.top });
    const DrawingPoint bottomRight = ToModel({ m_bounds.right, m_bounds.bottom });
    drawing.bounds = { topLeft.x, bottomRight.y, bottomRight.x, topLeft.y };
    return drawing;
}
