#include "ui/framework/dialog_layout.h"

#include <QFontMetrics>
#include <QVariant>
#include <QWidget>

namespace {

//! Rounds a × b / c to the nearest integer, as the platform's dialog mapping does.
int MulDiv(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

QString ObjectNameForId(int id)
{
    return QStringLiteral("id%1").arg(id);
}

} // namespace

QFont DialogFont()
{
    // 14 pixels gives WenQuanYi Micro Hei an average width of 10 and a height of 16, so a
    // dialog unit is 2.5 × 2 pixels: the 2-pixel vertical unit fits the cap form pictures
    // to their rectangles exactly, and every caption fits its control.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(14);
    return font;
}

DialogUnits::DialogUnits(const QFont& font)
    : DialogUnits(QFontMetrics(font).averageCharWidth(), QFontMetrics(font).height())
{
}

DialogUnits::DialogUnits(int charWidth, int charHeight)
    : m_nCharWidth(charWidth)
    , m_nCharHeight(charHeight)
{
}

int DialogUnits::ToPixelsX(int units) const
{
    return MulDiv(units, m_nCharWidth, 4);
}

int DialogUnits::ToPixelsY(int units) const
{
    return MulDiv(units, m_nCharHeight, 8);
}

QRect DialogUnits::ToPixels(DialogRect rect) const
{
    // Both corners are mapped, so that adjacent rectangles stay adjacent after rounding.
    const int left = ToPixelsX(rect.x);
    const int top = ToPixelsY(rect.y);
    const int right = ToPixelsX(rect.x + rect.width);
    const int bottom = ToPixelsY(rect.y + rect.height);
    return QRect(left, top, right - left, bottom - top);
}

void SetControlId(QWidget* control, int id)
{
    control->setProperty(kControlIdProperty, id);
    control->setObjectName(ObjectNameForId(id));
}

int ControlId(const QWidget* control)
{
    const QVariant id = control->property(kControlIdProperty);
    return id.isValid() ? id.toInt() : kIdStatic;
}

QWidget* FindControl(const QWidget* dialog, int id)
{
    return dialog->findChild<QWidget*>(ObjectNameForId(id));
}
