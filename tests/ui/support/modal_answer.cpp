#include "support/modal_answer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace {

struct QueuedAnswer {
    std::function<void(QWidget*)> answer;
    int timeoutMs;
};

//! The answers in the order they were queued; only the first one polls. Each waits for a
//! modal widget that no earlier answer has had while it stayed open (and, when queued with
//! nothing before it, other than the one on top at that moment): when a message box closes,
//! the dialog below it comes on top again, and must not take the next answer.
class AnswerQueue : public QObject {
public:
    static AnswerQueue& Instance()
    {
        static auto* queue = new AnswerQueue(qApp);
        return *queue;
    }

    void Push(QueuedAnswer answer)
    {
        ForgetClosed();
        if (m_answers.empty())
            StartWaiting(QApplication::activeModalWidget(), answer.timeoutMs);
        m_answers.push_back(std::move(answer));
    }

    int Pending() const { return static_cast<int>(m_answers.size()); }

    void Clear()
    {
        m_answers.clear();
        m_timer.stop();
    }

private:
    explicit AnswerQueue(QObject* parent)
        : QObject(parent)
    {
        connect(&m_timer, &QTimer::timeout, this, &AnswerQueue::Poll);
    }

    void StartWaiting(QWidget* before, int timeoutMs)
    {
        if (before)
            m_answered.push_back(before);
        m_deadline = QDeadlineTimer(timeoutMs);
        m_timer.start(10);
    }

    void Poll()
    {
        if (m_answers.empty()) {
            m_timer.stop();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !WasAnswered(modal) && modal->isVisible()) {
            // Take the answer off the queue first: it may open nested dialogs, whose event
            // loops poll for the next answer.
            QueuedAnswer first = std::move(m_answers.front());
            m_answers.pop_front();
            m_answered.push_back(modal);
            if (!m_answers.empty())
                StartWaiting(nullptr, m_answers.front().timeoutMs);
            else
                m_timer.stop();
            first.answer(modal);
            return;
        }
        if (m_deadline.hasExpired()) {
            m_answers.pop_front();
            if (!m_answers.empty())
                StartWaiting(nullptr, m_answers.front().timeoutMs);
            QTest::qFail("no modal widget opened for a queued answer", __FILE__, __LINE__);
        }
    }

    //! A widget answered, closed and shown again may take a new answer.
    void ForgetClosed()
    {
        std::erase_if(m_answered, [](const QPointer<QWidget>& widget) {
            return widget.isNull() || !widget->isVisible();
        });
    }

    bool WasAnswered(QWidget* modal)
    {
        return std::find(m_answered.begin(), m_answered.end(), modal) != m_answered.end();
    }

    std::deque<QueuedAnswer> m_answers;
    std::vector<QPointer<QWidget>> m_answered; //!< alive widgets an answer has had
    QDeadlineTimer m_deadline;
    QTimer m_timer;
};

} // namespace

void AnswerNextModal(std::function<void(QWidget* modal)> answer, int timeoutMs)
{
    AnswerQueue::Instance().Push({ std::move(answer), timeoutMs });
}

int PendingAnswerCount()
{
    return AnswerQueue::Instance().Pending();
}

void ClearPendingAnswers()
{
    AnswerQueue::Instance().Clear();
}

void AcceptNextMessageBox(QString* text, QString* caption)
{
    AnswerNextModal([text, caption](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            QTest::qFail("expected a message box", __FILE__, __LINE__);
            modal->close();
            return;
        }
        if (text)
            *text = box->text();
        if (caption)
            *caption = box->windowTitle();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok)
            ok->click();
        else
            box->accept();
    });
}

void PressInNextBox(const QString& caption, QString* text, QString* byDefault)
{
    AnswerNextModal([caption, text, byDefault](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && text)
            *text = box->text();
        if (box && byDefault && box->defaultButton())
            *byDefault = box->defaultButton()->text();
        if (QWidget* button = FindButtonByText(modal, caption)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        QTest::qFail("no such button in the box", __FILE__, __LINE__);
        modal->close();
    });
}

void AnswerNextFileDialog(const QString& name)
{
    AnswerNextModal([name](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            QTest::qFail("expected a file dialog", __FILE__, __LINE__);
            modal->close();
            return;
        }
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        // Qt's own dialog (not the desktop's) names its file name box "fileNameEdit".
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            QTest::qFail("the file dialog has no file name box", __FILE__, __LINE__);
            dialog->reject();
            return;
        }
        // As typed by hand: a file the dialog selected itself in its list, once it had read
        // the folder, would win over the name typed.
        for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>())
            view->clearSelection();
        edit->setText(name);
        // QFileDialog's accept() is what its Open button and Enter call; called once this
        // answer has returned, so that a question it asks (replace the file there?) can take
        // the next answer.
        QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
    });
}

QWidget* FindButtonByText(QWidget* widget, const QString& text)
{
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
        if (button->isEnabled() && button->text() == text)
            return button;
    }
    return nullptr;
}
