// Answers the modal dialogs and message boxes that the code under test opens, from inside
// their event loop, so that a test can drive DoModal, exec() and message boxes.
//
//     AnswerNextModal([&](QWidget* dialog) { ... click a button ... });
//     dialog.DoModal();   // the answer runs as soon as the dialog is open
//
// Answers run in the order they were queued, each on the next modal widget that no earlier
// answer has had (the first: nor the one on top when it was queued). So a test may queue the
// dialog's answer and then those of the message boxes its OK opens; an answer may also queue
// further answers. A widget takes one answer while it stays open; closed and shown again it
// takes the next one queued after it closed. Pair with ModalWatchdog.
#pragma once

#include <QString>
#include <functional>

class QWidget;

//! Runs answer(modal) once the next modal widget is open. If none opens within timeoutMs,
//! records a test failure and drops the answer.
void AnswerNextModal(std::function<void(QWidget* modal)> answer, int timeoutMs = 5000);

//! Answers queued but not yet run; a test's cleanup can check that none is left over
//! (an expected dialog that never opened) and clear them, so they cannot reach the next test.
int PendingAnswerCount();
void ClearPendingAnswers();

//! Presses the default button (OK) of the next message box; stores its text and caption.
void AcceptNextMessageBox(QString* text = nullptr, QString* caption = nullptr);

//! Presses the button captioned caption in the next message box, as a click does; stores the
//! box's text and the caption of its default button (what Enter would have pressed).
void PressInNextBox(const QString& caption, QString* text = nullptr, QString* byDefault = nullptr);

//! Types name into the next file dialog's file name box and accepts it as a user pressing
//! Enter would; with an empty name, cancels the dialog instead. A question the dialog asks
//! then (replace the file there?) takes the next answer queued.
void AnswerNextFileDialog(const QString& name);

//! The enabled child of widget with the text (a button caption), or nullptr.
QWidget* FindButtonByText(QWidget* widget, const QString& text);
