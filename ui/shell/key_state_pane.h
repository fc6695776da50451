// A status-bar pane for a lock key (CAP, NUM, SCRL): its name while the key is on, blank
// while it is off, always as wide as the name.
#pragma once

#include <QLabel>

class CKeyStatePane final : public QLabel {
    Q_OBJECT
public:
    //! A pane for the key, off: Qt has no portable way to read the lock keys' state.
    explicit CKeyStatePane(const QString& keyName, QWidget* parent = nullptr);

    void SetOn(bool on);
    bool IsOn() const { return m_bOn; }
    const QString& KeyName() const { return m_strKeyName; }

private:
    QString m_strKeyName;
    bool m_bOn = false;
};
