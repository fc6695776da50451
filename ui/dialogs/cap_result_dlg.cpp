#include "ui/dialogs/cap_result_dlg.h"

#include "document/result_view.h"
#include "engine/design_evaluation.h"
#include "ui/dialogs/bar_table.h"
#include "ui/dialogs/dialog_ids.h"

#include <QLabel>
#include <limits>

CCapResultDlg::CCapResultDlg(CapResultRecord& record, QWidget* parent)
    // Below the template's 105 units, the lines that name the governing check and give the
    // warnings and notes, and the bars to place.
    : CResultDepthDlg(kIddCapResult, tr("冲切、剪切、配筋计算结果"), 310, 196, record, parent)
{
    CreateControls();
    ConnectDepthControls();
}

void CCapResultDlg::CreateControls()
{
    const Qt::Alignment centred = Qt::AlignHCenter;
    AddGroupBox(tr("计算所需h0(m)"), { 7, 4, 88, 83 });
    AddLabel(tr("角桩冲切"), { 11, 30, 35, 11 });
    AddEdit(kIdcH0Corner, { 52, 27, 30, 14 }, true);
    AddLabel(tr("整体冲切"), { 11, 49, 35, 11 });
    AddEdit(kIdcH0Column, { 52, 46, 30, 14 }, true);
    AddLabel(tr("剪       切"), { 11, 70, 35, 11 });
    AddEdit(kIdcH0Shear, { 52, 67, 30, 14 }, true);
    AddGroupBox(tr("用户选定h0(m)"), { 102, 4, 88, 30 });
    AddEdit(kIdcH0Selected, { 104, 16, 38, 14 });
    SetFieldName(kIdcH0Selected, tr("用户选定h0"));
    // Enter in the depth recomputes the bars, as 确定 beside it does, rather than saving.
    AddPushButton(kIdcRecompute, tr("确定"), { 150, 16, 33, 14 });
    AddGroupBox(tr("根据用户选定的h0配筋(II级钢筋, 平方毫米)"), { 102, 37, 199, 50 });
    AddLabel(tr("水平钢筋Asx或"), { 107, 54, 54, 11 }, centred);
    AddLabel(tr("三桩底边钢筋"), { 107, 67, 54, 11 }, centred);
    AddEdit(kIdcAsx, { 163, 60, 40, 14 }, true);
    AddLabel(tr("竖向钢筋Asy或"), { 203, 54, 54, 11 }, centred);
    AddLabel(tr("三桩腰边钢筋"), { 203, 67, 54, 11 }, centred);
    AddEdit(kIdcAsy, { 260, 60, 38, 14 }, true);
    AddOkCancel(tr("计算结果存盘"), { 196, 13, 60, 14 }, tr("退出"), { 263, 13, 35, 14 });
    CreateNoteLines();
}

void CCapResultDlg::CreateNoteLines()
{
    // A mark beside the depth of the check that governs.
    for (const auto& [kind, y] : { std::pair { CheckKind::CornerPile, 29 },
             { CheckKind::ColumnPunching, 48 }, { CheckKind::Shear, 69 } }) {
        QLabel* mark = AddLabel(tr("控制"), { 83, y, 12, 11 });
        mark->setObjectName(QStringLiteral("governingMark%1").arg(int(kind)));
        mark->setStyleSheet(QStringLiteral("color: #123f8a; font-weight: bold;"));
        m_governingMarks.push_back({ kind, mark });
    }
    m_governingLine = AddLabel(QString(), { 7, 90, 296, 10 });
    m_governingLine->setObjectName(QStringLiteral("governingLine"));
    m_warningLines = AddLabel(QString(), { 7, 101, 296, 21 });
    m_warningLines->setObjectName(QStringLiteral("warningLines"));
    m_warningLines->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    m_warningLines->setWordWrap(true);
    m_noteLines = AddLabel(QString(), { 7, 122, 296, 22 });
    m_noteLines->setObjectName(QStringLiteral("noteLines"));
    m_noteLines->setStyleSheet(QStringLiteral("color: #7a4a00;"));
    m_noteLines->setWordWrap(true);
    m_bars = new CBarTable(this);
    SetControlId(m_bars, kIdcBarTable);
    m_bars->setGeometry(Units().ToPixels({ 7, 146, 296, 46 }));
}

void CCapResultDlg::ShowNotes()
{
    const ResultView view = ComposeResultView(m_record);
    for (const auto& [kind, mark] : m_governingMarks)
        mark->setVisible(view.governing == kind);
    const auto joined = [](const std::vector<std::string>& lines) {
        QStringList texts;
        for (const std::string& line : lines)
            texts << QString::fromStdString(line);
        return texts.join(QLatin1Char('\n'));
    };
    m_governingLine->setText(QString::fromStdString(view.governingLine));
    m_warningLines->setText(joined(view.warnings));
    m_noteLines->setText(joined(view.notes));
    m_bars->ShowBars(view.bars, view.barsHeading);
}

double CCapResultDlg::RequiredDepth(CheckKind kind) const
{
    const CheckResult* check = FindCheck(m_record.evaluation, kind);
    return check != nullptr ? check->h0Required : std::numeric_limits<double>::quiet_NaN();
}

void CCapResultDlg::DoDataExchange(CDataExchange& exchange)
{
    if (!exchange.SaveAndValidate())
        ShowNotes();
    DesignEvaluation& evaluation = m_record.evaluation;
    exchange.DisplayDouble(kIdcAsx, evaluation.steel.Asx);
    exchange.DisplayDouble(kIdcAsy, evaluation.steel.Asy);
    exchange.DisplayDouble(kIdcH0Corner, RequiredDepth(CheckKind::CornerPile));
    exchange.Double(kIdcH0Selected, evaluation.h0Evaluated);
    exchange.DisplayDouble(kIdcH0Shear, RequiredDepth(CheckKind::Shear));
    exchange.DisplayDouble(kIdcH0Column, RequiredDepth(CheckKind::ColumnPunching));
}

void CCapResultDlg::OnOK()
{
    const double depthOfAreas = m_record.evaluation.h0Evaluated;
    if (!ReadSelectedDepth())
        return;
    // A saved row must hold the areas of its own depth, even when 确定 was not pressed.
    if (m_record.evaluation.h0Evaluated != depthOfAreas) {
        Evaluate();
        UpdateData(false);
    }
    EndDialog(kIdOk);
}
