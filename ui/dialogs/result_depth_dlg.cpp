#include "ui/dialogs/result_depth_dlg.h"

#include "document/input_check.h"
#include "document/result_depth.h"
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
    // The depth is the one edit the engineer may change, read as the page's dialogs read it.
    double& selected = m_record.evaluation.h0Evaluated;
    const double previous = selected;
    double h0 = previous;
    if (const std::optional<std::string> problem
        = ::ReadSelectedDepth(m_record, Edit(kIdcH0Selected)->text().toStdString(), h0)) {
        ShowKelmoraMessage(this, QString::fromStdString(*problem));
        RestoreSelectedDepth(previous);
        return false;
    }
    selected = h0;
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
