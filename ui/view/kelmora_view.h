// The plan view: a scrolling 1800 × 1200 white canvas that draws the current design case,
// and its bottom bars when the engineer asks for them.
#pragma once

#include "engine/cap_bars.h"

#include <QScrollArea>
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

//! Shows the plan of the document's current pile kind and design case. It keeps nothing
//! between repaints and takes no input: every repaint reads the document afresh.
class CKelmoraView final : public QScrollArea {
    Q_OBJECT
public:
    CKelmoraView(const CKelmoraDoc& document, QWidget* parent = nullptr);

    //! Sets the scroll extent to the plan canvas and repaints.
    void OnInitialUpdate();
    //! Draws the plan of the document's current case onto canvas.
    void OnDraw(Canvas& canvas) const;
    //! Asks for a repaint soon, as the document does after a change.
    void Redraw();
    //! Whether the plan shows the bottom bars over the cap (off until asked for; the view
    //! keeps the choice while the program runs).
    bool ShowsBars() const { return m_bShowBars; }
    void SetShowBars(bool show);

    const CKelmoraDoc& GetDocument() const { return m_document; }
    //! The drawing surface inside the scroll area.
    CPlanCanvasWidget* PlanCanvas() const { return m_canvas; }

private:
    //! The bars to draw: the last calculation's at its selected depth when it is of the case
    //! shown, else the case's own at its governing depth; none for a case or result the
    //! calculation would refuse.
    std::vector<BarGroup> BarsToShow() const;

    const CKelmoraDoc& m_document;
    CPlanCanvasWidget* m_canvas;
    bool m_bShowBars = false;
};
