// The status bar's lock-key panes (CAP, NUM, SCRL): a key's name while it is on, blank while
// it is off, always as wide as the name; and what keeps them up to date.
#pragma once

#include <QLabel>
#include <QObject>

class CKeyStatePane final : public QLabel {
    Q_OBJECT
public:
    //! A pane for the key, shown off until a key event tells otherwise.
    explicit CKeyStatePane(const QString& keyName, QWidget* parent = nullptr);

    void SetOn(bool on);
    bool IsOn() const { return m_bOn; }
    const QString& KeyName() const { return m_strKeyName; }

private:
    QString m_strKeyName;
    bool m_bOn = false;
};

struct LockKeyStates {
    bool capsLock = false;
    bool numLock = false;
};

//! The lock states in an X11 / xkb modifier mask, the native modifiers of a key event on
//! X11 and Wayland: Lock (bit 1) is Caps Lock, Mod2 (bit 4) is Num Lock on every common
//! keyboard map. Scroll Lock has no modifier bit.
LockKeyStates LockKeysFromModifierMask(quint32 mask);

//! Qt offers no query of the lock keys; every key event, in any window of the program,
//! carries their state in its native modifiers, so the panes follow the last key event.
//! Before the first key event, and on platforms that report no native modifiers (offscreen),
//! the panes stay blank; the Scroll Lock pane always does.
class CLockKeyWatcher final : public QObject {
    Q_OBJECT
public:
    CLockKeyWatcher(CKeyStatePane& capsPane, CKeyStatePane& numPane, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CKeyStatePane& m_capsPane;
    CKeyStatePane& m_numPane;
};
