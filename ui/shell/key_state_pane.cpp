#include "ui/shell/key_state_pane.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>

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

LockKeyStates LockKeysFromModifierMask(quint32 mask)
{
    constexpr quint32 kLockMask = 1u << 1;
    constexpr quint32 kMod2Mask = 1u << 4;
    return { (mask & kLockMask) != 0, (mask & kMod2Mask) != 0 };
}

CLockKeyWatcher::CLockKeyWatcher(CKeyStatePane& capsPane, CKeyStatePane& numPane, QObject* parent)
    : QObject(parent)
    , m_capsPane(capsPane)
    , m_numPane(numPane)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool CLockKeyWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // The release of a lock key carries the state it has just set.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const LockKeyStates states = LockKeysFromModifierMask(key->nativeModifiers());
        m_capsPane.SetOn(states.capsLock);
        m_numPane.SetOn(states.numLock);
    }
    return QObject::eventFilter(watched, event);
}
