// Dialog geometry in dialog units and the ids that name a dialog's controls.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

//! A rectangle of a dialog template in dialog units: x, y, width, height.
struct DialogRect {
    int x, y, width, height;
};

//! The font of every dialog: a CJK sans-serif face at a pixel size whose dialog units
//! (average character width / 4, height / 8) come to about 2.5 × 2 pixels.
QFont DialogFont();

//! Converts dialog units to pixels for one font, as the platform does: a horizontal unit
//! is a quarter of the average character width, a vertical one an eighth of the height.
class DialogUnits {
public:
    //! The units of font: its average character width and its height.
    explicit DialogUnits(const QFont& font);
    //! The units of a character cell measured otherwise [pixels].
    DialogUnits(int charWidth, int charHeight);
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(DialogRect rect) const;

private:
    int m_nCharWidth; //!< average character width [pixels]
    int m_nCharHeight; //!< character height [pixels]
};

//! The id of a control that has none (labels, group boxes).
inline constexpr int kIdStatic = -1;

//! The dynamic property that carries a control's id; its object name is "id<number>".
inline constexpr const char* kControlIdProperty = "controlId";

void SetControlId(QWidget* control, int id);
//! The control's id, or kIdStatic.
int ControlId(const QWidget* control);
//! The child of dialog with the control id, or nullptr.
QWidget* FindControl(const QWidget* dialog, int id);
