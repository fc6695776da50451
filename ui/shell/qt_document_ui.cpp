#include "ui/shell/qt_document_ui.h"

#include "ui/dialogs/cap_result_2008_dlg.h"
#include "ui/dialogs/cap_result_dlg.h"
#include "ui/dialogs/round_pile_dlg.h"
#include "ui/dialogs/square_pile_dlg.h"
#include "ui/framework/message_box.h"
#include "ui/framework/result_file_dialog.h"
#include "ui/shell/main_frame.h"

#include <QFile>
#include <utility>

namespace {

//! Each showing builds the dialog afresh over the case, which it edits in place: a cap form
//! clicked, or the values an OK refused partway had already read, stay also after Cancel.
template <class Dialog> int EditCase(QWidget* parent, DesignCase& designCase)
{
    Dialog dialog(designCase, parent);
    return dialog.DoModal();
}

} // namespace

CQtDocumentUi::CQtDocumentUi(QWidget* parentWindow, std::function<void()> redrawPlan)
    : m_parentWindow(parentWindow)
    , m_redrawPlan(std::move(redrawPlan))
{
}

int CQtDocumentUi::ShowInputDialog(PileKind kind, DesignCase& designCase)
{
    if (kind == PileKind::Round)
        return EditCase<CRoundPileDlg>(m_parentWindow, designCase);
    return EditCase<CSquarePileDlg>(m_parentWindow, designCase);
}

int CQtDocumentUi::ShowResultDialog(CapResultRecord& record)
{
    // The dialog edits the record in place: a recomputation lasts until the next
    // calculation, whichever way the dialog was left.
    if (record.evaluation.edition == CodeEdition::Jgj94_2008) {
        CCapResult2008Dlg dialog(record, m_parentWindow);
        return dialog.DoModal();
    }
    CCapResultDlg dialog(record, m_parentWindow);
    return dialog.DoModal();
}

void CQtDocumentUi::ShowMessage(const std::string& text)
{
    ShowKelmoraMessage(m_parentWindow, QString::fromStdString(text));
}

void CQtDocumentUi::RedrawPlan()
{
    if (m_redrawPlan)
        m_redrawPlan();
}

bool CQtDocumentUi::AskYesNo(const std::string& question)
{
    return AskKelmoraYesNo(m_parentWindow, QString::fromStdString(question));
}

NoFileAnswer CQtDocumentUi::AskForResultFile(const std::string& message)
{
    return AskKelmoraForResultFile(m_parentWindow, QString::fromStdString(message));
}

void CQtDocumentUi::ShowStatus(const std::string& text)
{
    if (auto* frame = qobject_cast<CMainFrame*>(m_parentWindow.data()))
        frame->ShowStatus(QString::fromStdString(text));
}

std::optional<std::string> CQtDocumentUi::ChooseResultFile(ResultFileChoice purpose)
{
    const std::optional<QString> path = ChooseResultFilePath(m_parentWindow, purpose);
    if (!path)
        return std::nullopt;
    // The document opens the file with the C library, which takes the file system's bytes.
    return QFile::encodeName(*path).toStdString();
}
