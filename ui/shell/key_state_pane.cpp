#include "ui/shell/key_state_pane.h"

#include <QFontMetrics>

CKeyStatePane::CKeyStatePane(const QString& keyName, QWidget* parent)
    : QLabel(parent)
    , m_strKeyName(keyName)
{
    setObjectName(keyName);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Sized for the name so that the panes do not move when a key changes state.
    const int margin = 2 * fontMetrics().horizontalAdvance(QLatin1Char(' '));
    setMinimumWidth(fontMetrics().horizontalAdvance(keyName) + margin);
    SetOn(false);
}

void CKeyStatePane::SetOn(bool on)
{
    m_bOn = on;
    setText(on ? m_strKeyName : QString());
}
