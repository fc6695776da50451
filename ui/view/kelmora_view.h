// The plan view: the current design case's plan on a white canvas, fitted to the window or
// zoomed (the wheel, Ctrl +/−, fit, 100 %), and its bottom bars when the engineer asks.
#pragma once

#include "engine/cap_bars.h"
#include "plan/screen_plan.h"

#include <QPoint>
#include <QScrollArea>
#include <QSize>
#include <QWidget>
#include <vector>

class Canvas;
class CKelmoraDoc;
class CKelmoraView;

//! The scrollable drawing surface of the view; it paints through the view's OnDraw.
class CPlanCanvasWidget final : public QWidget {
    Q_OBJECT
public:
    explicit CPlanCanvasWidget(CKelmoraView& view);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CKelmoraView& m_view;
};

//! Shows the plan of the document's current pile kind and design case. It keeps no data of
//! the document between repaints, only how it shows the plan: fitted to the window (at start
//! and after Fit) or at a zoom the engineer chose, with the wheel about the pointer or with
//! the keys about the window's middle. 100 % is the plan's own 50 pixels per metre at its own
//! place, its shapes on the very pixels they have always taken.
class CKelmoraView final : public QScrollArea {
    Q_OBJECT
public:
    CKelmoraView(const CKelmoraDoc& document, QWidget* parent = nullptr);

    //! Sizes the canvas to the window and repaints.
    void OnInitialUpdate();
    //! Draws the plan of the document's current case onto canvas, at the view shown.
    void OnDraw(Canvas& canvas) const;
    //! Asks for a repaint soon, as the document does after a change.
    void Redraw();
    //! Whether the plan shows the bottom bars over the cap (off until asked for; the view
    //! keeps the choice while the program runs).
    bool ShowsBars() const { return m_bShowBars; }
    void SetShowBars(bool show);

    //! A step of 1.25 times larger or smaller, about the middle of the window.
    void ZoomIn();
    void ZoomOut();
    //! The plan, labels included, fills the window, and keeps filling it as the window and
    //! the case change, until the next zoom.
    void ZoomToFit();
    //! The plan's own scale and place: zoom 1, no shift.
    void ZoomToActualSize();
    //! The zoom by factor with the plan's point under viewportPoint staying there.
    void ZoomAbout(double factor, QPoint viewportPoint);

    bool FitsWindow() const { return m_bFit; }
    //! The view the canvas is drawn at now.
    ScreenView CurrentView() const;
    //! The plan as drawn now, in the canvas's pixels.
    ScreenPlan CurrentPlan() const;

    const CKelmoraDoc& GetDocument() const { return m_document; }
    //! The drawing surface inside the scroll area.
    CPlanCanvasWidget* PlanCanvas() const { return m_canvas; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    //! The bars to draw: the last calculation's at its selected depth when it is of the case
    //! shown, else the case's own at its governing depth; none while they are not shown, or
    //! for a case or result the calculation would refuse.
    std::vector<BarGroup> BarsToShow() const;
    ScreenView ViewWith(const std::vector<BarGroup>& bars) const;
    ScreenPlan PlanAt(const ScreenView& view, const std::vector<BarGroup>& bars) const;
    //! The canvas as large as the window, or as the plan at its zoom where that is larger, and
    //! large enough for the window to be scrolled as far as scroll.
    void UpdateCanvasSize(QSize scroll = QSize(0, 0));

    const CKelmoraDoc& m_document;
    CPlanCanvasWidget* m_canvas;
    bool m_bShowBars = false;
    bool m_bFit = true;
    ScreenView m_view; //!< while not fitted
};
