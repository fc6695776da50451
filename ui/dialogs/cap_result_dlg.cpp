#include "ui/dialogs/cap_result_dlg.h"

#include "engine/cap_steel.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/framework/message_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

CCapResultDlg::CCapResultDlg(QWidget* parent)
    : CModalDialog(kIddCapResult, Text("冲切、剪切、配筋计算结果"), 310, 105, parent)
{
    CreateControls();
}

void CCapResultDlg::CreateControls()
{
    const Qt::Alignment centred = Qt::AlignHCenter;
    AddGroupBox(Text("计算所需h0(m)"), { 7, 4, 88, 83 });
    AddLabel(Text("角桩冲切"), { 11, 30, 35, 11 });
    AddEdit(kIdcH0Corner, { 52, 27, 30, 14 }, true);
    AddLabel(Text("整体冲切"), { 11, 49, 35, 11 });
    AddEdit(kIdcH0Column, { 52, 46, 30, 14 }, true);
    AddLabel(Text("剪       切"), { 11, 70, 35, 11 });
    AddEdit(kIdcH0Shear, { 52, 67, 30, 14 }, true);
    AddGroupBox(Text("用户选定h0(m)"), { 102, 4, 88, 30 });
    AddEdit(kIdcH0Selected, { 104, 16, 38, 14 });
    QPushButton* recompute = AddPushButton(kIdcRecompute, Text("确定"), { 150, 16, 33, 14 });
    AddGroupBox(Text("根据用户选定的h0配筋(II级钢筋, 平方毫米)"), { 102, 37, 199, 50 });
    AddLabel(Text("水平钢筋Asx或"), { 107, 54, 54, 11 }, centred);
    AddLabel(Text("三桩底边钢筋"), { 107, 67, 54, 11 }, centred);
    AddEdit(kIdcAsx, { 163, 60, 40, 14 }, true);
    AddLabel(Text("竖向钢筋Asy或"), { 203, 54, 54, 11 }, centred);
    AddLabel(Text("三桩腰边钢筋"), { 203, 67, 54, 11 }, centred);
    AddEdit(kIdcAsy, { 260, 60, 38, 14 }, true);
    AddOkCancel(Text("计算结果存盘"), { 196, 13, 60, 14 }, Text("退出"), { 263, 13, 35, 14 });
    connect(recompute, &QPushButton::clicked, this, &CCapResultDlg::OnRecompute);
}

void CCapResultDlg::LoadRecord(const CapResultRecord& record)
{
    const ResultInputs& inputs = record.inputs;
    m_D = inputs.D;
    m_c = inputs.c;
    m_h = inputs.h;
    m_b = inputs.b;
    m_nCapForm = inputs.capForm;
    m_R = inputs.R;
    const DesignResult& result = record.result;
    m_Asx = result.Asx;
    m_Asy = result.Asy;
    m_h0Corner = result.h0Corner;
    m_h0Selected = result.h0Selected;
    m_h0Shear = result.h0Shear;
    m_h0Column = result.h0Column;
    // The calculation computes the areas at the governing depth it selects.
    m_h0OfAreas = result.h0Selected;
}

void CCapResultDlg::StoreResult(DesignResult& result) const
{
    result.Asx = m_Asx;
    result.Asy = m_Asy;
    result.h0Corner = m_h0Corner;
    result.h0Selected = m_h0Selected;
    result.h0Shear = m_h0Shear;
    result.h0Column = m_h0Column;
}

void CCapResultDlg::DoDataExchange(CDataExchange& exchange)
{
    exchange.DisplayDouble(kIdcAsx, m_Asx);
    exchange.DisplayDouble(kIdcAsy, m_Asy);
    exchange.DisplayDouble(kIdcH0Corner, m_h0Corner);
    exchange.Double(kIdcH0Selected, m_h0Selected);
    exchange.DisplayDouble(kIdcH0Shear, m_h0Shear);
    exchange.DisplayDouble(kIdcH0Column, m_h0Column);
}

bool CCapResultDlg::ReadSelectedDepth()
{
    const double previous = m_h0Selected;
    if (!UpdateData(true)) {
        RestoreSelectedDepth(previous);
        return false;
    }
    const ResultInputs inputs { m_D, m_c, m_h, m_b, m_nCapForm, m_R, {} };
    if (const std::optional<std::string> problem = FindSelectedDepthProblem(inputs, m_h0Selected)) {
        ShowKelmoraMessage(this, QString::fromStdString(*problem));
        RestoreSelectedDepth(previous);
        return false;
    }
    return true;
}

void CCapResultDlg::RestoreSelectedDepth(double previous)
{
    m_h0Selected = previous;
    UpdateData(false);
    FocusSelectedDepth();
}

void CCapResultDlg::FocusSelectedDepth()
{
    QLineEdit* depth = Edit(kIdcH0Selected);
    depth->setFocus(Qt::OtherFocusReason);
    depth->selectAll();
}

void CCapResultDlg::OnInitDialog()
{
    CModalDialog::OnInitDialog();
    // The one edit the user may change.
    FocusSelectedDepth();
}

void CCapResultDlg::RecomputeSteel()
{
    const SteelAreas areas = CapSteel(m_R, m_nCapForm, m_b, m_h, m_D, m_h0Selected);
    m_Asx = areas.Asx;
    m_Asy = areas.Asy;
    m_h0OfAreas = m_h0Selected;
}

void CCapResultDlg::OnRecompute()
{
    // A refused depth leaves the previous one, and the bars are computed at that.
    const bool accepted = ReadSelectedDepth();
    RecomputeSteel();
    UpdateData(false);
    if (!accepted)
        FocusSelectedDepth();
}

void CCapResultDlg::OnOK()
{
    if (!ReadSelectedDepth())
        return;
    // A saved row must hold the areas of its own depth, even when 确定 was not pressed.
    if (m_h0Selected != m_h0OfAreas) {
        RecomputeSteel();
        UpdateData(false);
    }
    EndDialog(kIdOk);
}
