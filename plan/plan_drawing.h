// The cap plan as a drawing: the exact real-size plan at a true scale chosen to fit a frame,
// with dimension lines, labels placed clear of every shape, the scale and the legend. One
// drawing for every file and for paper; the screen keeps its own pixel plan.
#pragma once

#include "engine/cap_bars.h"
#include "engine/design_case.h"

#include <string>
#include <vector>

//! What an item of the drawing belongs to: each layer has its pen (and a layer of its own in
//! CAD files). Annotation is the dimensions, centre marks and leaders; Rebar the bottom bars
//! with their labels, drawn only when asked for; TopRebar the top bars piles in tension need,
//! on the same CAD layer as the bottom bars in a colour of their own.
enum class DrawingLayer { Cap, Pile, Column, Annotation, Text, Rebar, TopRebar };

//! A point of the drawing at real size [m]: x right along b, y up along h, the column centre
//! at the origin, as the real-size plan.
struct DrawingPoint {
    double x, y;
    bool operator==(const DrawingPoint&) const = default;
};

//! A box of the drawing [m], y up.
struct DrawingBox {
    double left = 0, bottom = 0, right = 0, top = 0;
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
};

//! Straight lines through points, closed back to the first when closed is set.
struct DrawingPath {
    DrawingLayer layer;
    std::vector<DrawingPoint> points;
    bool closed;
};

struct DrawingCircle {
    DrawingLayer layer;
    DrawingPoint centre;
    double radius; //!< [m]
};

enum class TextAlign { Left, Centre, Right };

//! A text placed by its baseline: at is the point of the baseline that align names (its
//! start, middle or end). A vertical text is turned a quarter left, reading upwards, and
//! its baseline runs up from at.
struct DrawingText {
    DrawingLayer layer;
    DrawingPoint at;
    TextAlign align;
    bool vertical;
    double size; //!< the font's em on paper [mm], whatever the scale
    std::string utf8;
};

struct PlanDrawing {
    //! The drawing is at 1:scale: one millimetre on paper is scale millimetres of the cap.
    double scale = 0;
    std::vector<DrawingPath> paths;
    std::vector<DrawingCircle> circles;
    std::vector<DrawingText> texts;
    //! Everything drawn, texts with their full height from the font's metrics [m].
    DrawingBox bounds;
};

//! How a layer is drawn on paper and in images: its colour and line width [mm]. The plan's
//! shapes keep the screen's pens: the cap black, the piles red, the column blue; the bars
//! are magenta, as CAD drawings often keep reinforcement apart from the outlines, and the top
//! bars green, so that they stand apart from the bottom bars they lie over.
struct DrawingPen {
    int red, green, blue;
    double width;
};
DrawingPen PenOf(DrawingLayer layer);

//! The white border around a drawing on a page of its own size (PNG, SVG) [mm].
inline constexpr double kDrawingPageMargin = 5;

//! The page a drawing takes: its bounds at its scale with kDrawingPageMargin around [mm].
struct PaperSize {
    double width, height;
};
PaperSize DrawingPageSize(const PlanDrawing& drawing);

//! Where a real-size point of the drawing lies on its page [mm], x right and y down from
//! the page's top-left corner.
struct PagePoint {
    double x, y;
};
PagePoint OnPage(const PlanDrawing& drawing, DrawingPoint point);

//! The size of text on paper [mm em]: labels, the legend and the scale; dimension figures.
inline constexpr double kDrawingTextSize = 3.0;
inline constexpr double kDimensionTextSize = 2.5;

//! What a drawing shows besides the plan.
struct DrawingFrame {
    double width; //!< the paper the drawing must fit, all texts included [mm]
    double height; //!< [mm]
    bool title; //!< the title with the scale, under the drawing (PlanDrawingTitle)
    bool legend; //!< the line that restates the inputs, under the title
    //! What a checker follows the calculation by: each pile's number as the checks name it,
    //! and the sign of the x and y axes with their positive directions.
    bool checkMarks = false;
};

//! "承台平面图 1:50（尺寸单位：mm）", the title of a drawing at 1:scale.
std::string PlanDrawingTitle(double scale);

//! The plan of designCase at the largest scale of 1:20, 1:25, 1:50, 1:100, 1:200, 1:250,
//! 1:500, … at which it fits frame, dimensioned (pile spacings and edge distances, the
//! overall cap size, the column size), with the pile and column labels, the title with the
//! scale and the legend when frame asks for them. For sizes that give no drawing (not
//! positive, not finite, or a code outside the cap forms) only the title, a note why and the
//! legend. With bars (CapBarsOf's for designCase and its evaluation) the bottom bars are drawn
//! on their own layer over the cap, each group labelled "16C25@150"; without them the
//! drawing is the plan alone.
PlanDrawing ComposePlanDrawing(PileKind pileKind, const DesignCase& designCase,
    const DrawingFrame& frame, const std::vector<BarGroup>& bars = {});

//! The first scale of the series from 1:20 at which the cap of designCase alone (its outline,
//! piles and column) fits frame; 0 for a case that gives no drawing. A drawing of many caps
//! takes the largest of theirs, so that each of its texts is as high as every other.
double PlanDrawingLeastScale(const DesignCase& designCase, const DrawingFrame& frame);

//! ComposePlanDrawing's drawing at exactly 1:scale, whether or not it fits frame (whose
//! title and legend it draws when asked for). A case that gives no drawing, or a scale that
//! is not a positive number, gives only the title, a note why and the legend.
PlanDrawing ComposePlanDrawingAt(double scale, PileKind pileKind, const DesignCase& designCase,
    const DrawingFrame& frame, const std::vector<BarGroup>& bars = {});

//! The frame of the plan on its own page: A4 landscape within 15 mm margins.
inline constexpr DrawingFrame kPlanPageFrame { 267, 180, true, true };
