// Fails a test instead of letting it hang on a modal dialog or message box that nothing
// answers: any modal widget open longer than the limit is recorded as a failure and closed.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

//! Create one per test program (for example as a member of the test class, or in main):
//!     ModalWatchdog watchdog; // fails and closes dialogs left open over 10 s
//! It checks every 100 ms; a widget that a test answers in time is never touched.
class ModalWatchdog : public QObject {
public:
    explicit ModalWatchdog(int limitMs = 10000, QObject* parent = nullptr);

    //! How many modal widgets it had to close since it was created.
    int ClosedCount() const { return m_nClosed; }

private:
    void Check();
    void CloseStuck(QWidget* modal);

    int m_nLimitMs;
    int m_nClosed = 0;
    QTimer m_timer;
    QPointer<QWidget> m_watched; //!< the modal widget on top when last checked
    QElapsedTimer m_openFor; //!< since m_watched came on top
};
