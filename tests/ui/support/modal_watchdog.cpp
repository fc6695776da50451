#include "support/modal_watchdog.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

ModalWatchdog::ModalWatchdog(int limitMs, QObject* parent)
    : QObject(parent)
    , m_nLimitMs(limitMs)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalWatchdog::Check);
    m_timer.start(100);
}

void ModalWatchdog::Check()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != m_watched) {
        m_watched = modal;
        m_openFor.start();
        return;
    }
    if (modal && m_openFor.elapsed() > m_nLimitMs)
        CloseStuck(modal);
}

void ModalWatchdog::CloseStuck(QWidget* modal)
{
    ++m_nClosed;
    const QByteArray message = QByteArray("a modal widget was left open: ")
        + modal->metaObject()->className() + " \"" + modal->windowTitle().toUtf8() + '"';
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    // done() ends even a dialog whose reject() was overridden to refuse.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
    m_watched = nullptr;
}
