#include "ui/dialogs/result_depth_dlg.h"

#include "document/input_check.h"
#include "engine/design_evaluation.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/framework/message_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

CResultDepthDlg::CResultDepthDlg(int dialogId, const QString& title, int widthUnits,
    int heightUnits, CapResultRecord& record, QWidget* parent)
    : CModalDialog(dialogId, title, widthUnits, heightUnits, parent)
    , m_record(record)
{
}

void CResultDepthDlg::OnInitDialog()
{
    CModalDialog::OnInitDialog();
    FocusSelectedDepth();
}

void CResultDepthDlg::ConnectDepthControls()
{
    Edit(kIdcH0Selected)->installEventFilter(this);
    auto* recompute = qobject_cast<QPushButton*>(FindControl(this, kIdcRecompute));
    connect(recompute, &QPushButton::clicked, this, &CResultDepthDlg::OnRecompute);
}

bool CResultDepthDlg::ReadSelectedDepth()
{
    double& selected = m_record.evaluation.h0Evaluated;
    const double previous = selected;
    if (!UpdateData(true)) {
        RestoreSelectedDepth(previous);
        return false;
    }
    if (const std::optional<std::string> problem
        = FindSelectedDepthProblem(m_record.designCase, selected)) {
        ShowKelmoraMessage(this, QString::fromStdString(*problem));
        RestoreSelectedDepth(previous);
        return false;
    }
    return true;
}

void CResultDepthDlg::RestoreSelectedDepth(double previous)
{
    m_record.evaluation.h0Evaluated = previous;
    UpdateData(false);
    FocusSelectedDepth();
}

void CResultDepthDlg::FocusSelectedDepth()
{
    QLineEdit* depth = Edit(kIdcH0Selected);
    depth->setFocus(Qt::OtherFocusReason);
    depth->selectAll();
}

void CResultDepthDlg::Evaluate()
{
    m_record.evaluation = EvaluateDesign(m_record.designCase, m_record.evaluation.h0Evaluated);
}

void CResultDepthDlg::OnRecompute()
{
    // A refused depth leaves the previous one, and the bars are computed at that.
    const bool accepted = ReadSelectedDepth();
    Evaluate();
    UpdateData(false);
    if (!accepted)
        FocusSelectedDepth();
}

bool CResultDepthDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit(kIdcH0Selected) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnRecompute();
            return true;
        }
    }
    return CModalDialog::eventFilter(watched, event);
}
