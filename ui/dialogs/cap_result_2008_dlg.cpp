#include "ui/dialogs/cap_result_2008_dlg.h"

#include "document/result_view.h"
#include "ui/dialogs/bar_table.h"
#include "ui/dialogs/check_table.h"
#include "ui/dialogs/dialog_ids.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QString Lines(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts << FromUtf8(line);
    return texts.join(QLatin1Char('\n'));
}

//! The line of the governing check and of the checks that fail at the selected depth, above
//! the checks table [dialog units].
constexpr DialogRect kHeadRow = { 7, 38, 386, 11 };

//! The height of one row of the tables [dialog units]: the font's line and its margin.
constexpr int kRowUnits = 11;
//! The checks the table shows without scrolling: those of every cap but the two-pile one.
constexpr int kCheckRowsShown = 3;
//! The groups of bars the bar table shows without scrolling: the bottom bars of any cap and
//! a few more.
constexpr int kBarRowsShown = 4;

//! How much taller the checks table is for a record with more checks (the two-pile cap's
//! deep-beam checks), so that every check shows at once [dialog units].
int ExtraCheckUnits(const CapResultRecord& record)
{
    const int checks = static_cast<int>(record.evaluation.checks.size());
    return std::max(0, checks - kCheckRowsShown) * kRowUnits;
}

//! The same for the bar table: the top bars of piles in tension and a deep member's
//! distributed bars come below the bottom bars [dialog units].
int ExtraBarUnits(const CapResultRecord& record)
{
    const int rows = static_cast<int>(ComposeResultView(record).bars.size());
    return std::max(0, rows - kBarRowsShown) * kRowUnits;
}

} // namespace

CCapResult2008Dlg::CCapResult2008Dlg(CapResultRecord& record, QWidget* parent)
    : CResultDepthDlg(kIddCapResult2008, tr("冲切、剪切、配筋计算结果（JGJ 94-2008）"), 400,
        246 + ExtraCheckUnits(record) + ExtraBarUnits(record), record, parent)
    , m_extraUnits(ExtraCheckUnits(record))
    , m_extraBarUnits(ExtraBarUnits(record))
{
    CreateControls();
    ConnectDepthControls();
}

QLabel* CCapResult2008Dlg::AddLine(const char* objectName, DialogRect rect, const char* style)
{
    QLabel* line = AddLabel(QString(), rect);
    line->setObjectName(QString::fromLatin1(objectName));
    line->setWordWrap(true);
    if (style != nullptr)
        line->setStyleSheet(QString::fromLatin1(style));
    return line;
}

void CCapResult2008Dlg::CreateControls()
{
    AddGroupBox(tr("用户选定h0(m)"), { 7, 4, 96, 30 });
    AddEdit(kIdcH0Selected, { 12, 16, 44, 14 });
    SetFieldName(kIdcH0Selected, tr("用户选定h0"));
    AddPushButton(kIdcRecompute, tr("确定"), { 62, 16, 33, 14 });
    AddGroupBox(tr("建议承台厚度h(m)"), { 108, 4, 90, 30 });
    AddEdit(kIdcThickness, { 113, 16, 44, 14 }, true);
    QPushButton* close = AddPushButton(kIdCancel, tr("关闭"), { 330, 13, 60, 14 });
    // Enter belongs to the depth edit (recompute); the dialog is left only on purpose.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &CCapResult2008Dlg::OnCancel);

    m_governingLine = AddLine("governingLine", { 7, 38, 190, 11 }, "font-weight: bold;");
    m_headHeight = m_governingLine->height();
    m_warningLine
        = AddLine("warningLine", { 200, 38, 193, 11 }, "color: #c00000; font-weight: bold;");
    m_checks = new CCheckTable(this);
    // Below the checks everything moves down by what the two-pile cap's checks add.
    const int extra = m_extraUnits;
    m_checks->setGeometry(Units().ToPixels({ 7, 50, 386, 58 + extra }));
    m_checksHeight = m_checks->height();
    m_reactionLine = AddLine("reactionLine", { 7, 111 + extra, 386, 20 });
    m_bendingLine = AddLine("bendingLine", { 7, 132 + extra, 386, 11 });
    m_bars = new CBarTable(this);
    SetControlId(m_bars, kIdcBarTable);
    m_bars->setGeometry(Units().ToPixels({ 7, 145 + extra, 386, 64 + m_extraBarUnits }));
    const int below = extra + m_extraBarUnits;
    m_noteLines = AddLine("noteLines", { 7, 212 + below, 386, 20 }, "color: #7a4a00;");
    // A cap with several notes (piles in tension, a tight layout) outgrows the two lines, the
    // more so in English: the notes then scroll instead of being cut off.
    auto* noteArea = new QScrollArea(this);
    noteArea->setObjectName(QStringLiteral("noteArea"));
    noteArea->setGeometry(m_noteLines->geometry());
    noteArea->setFrameShape(QFrame::NoFrame);
    noteArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    noteArea->setWidgetResizable(true);
    noteArea->setWidget(m_noteLines);
    noteArea->viewport()->setAutoFillBackground(false);
    QLabel* fileLine = AddLine("resultFileLine", { 7, 234 + below, 386, 11 }, "color: #505050;");
    fileLine->setText(tr("按JGJ 94-2008的计算结果不写入结果文件（结果文件只记原算法的结果），"
                         "请用“导出计算书”保存本次计算。"));
}

void CCapResult2008Dlg::DoDataExchange(CDataExchange& exchange)
{
    DesignEvaluation& evaluation = m_record.evaluation;
    exchange.Double(kIdcH0Selected, evaluation.h0Evaluated);
    exchange.DisplayDouble(kIdcThickness, evaluation.thickness);
    if (!exchange.SaveAndValidate())
        ShowEvaluation();
}

void CCapResult2008Dlg::ShowEvaluation()
{
    const ResultView view = ComposeResultView(m_record);
    m_checks->ShowChecks(view.checks);
    FitChecks();
    m_governingLine->setText(FromUtf8(view.governingLine));
    m_warningLine->setText(Lines(view.warnings));
    FitHeadLines();
    m_reactionLine->setText(FromUtf8(view.reactions));
    m_bendingLine->setText(FromUtf8(view.bending));
    m_bars->ShowBars(view.bars, view.barsHeading);
    // The piles under the building's loads, then the notes, in the one scrolled area.
    std::vector<std::string> lines = view.piles;
    lines.insert(lines.end(), view.notes.begin(), view.notes.end());
    m_noteLines->setText(Lines(lines));
}

void CCapResult2008Dlg::MoveBelow(int y, int step)
{
    if (step == 0)
        return;
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow() && control->y() > y)
            control->move(control->x(), control->y() + step);
    }
    setFixedHeight(height() + step);
}

void CCapResult2008Dlg::FitChecks()
{
    const int step = std::max(m_checks->FitRows(), m_checksHeight) - m_checks->height();
    MoveBelow(m_checks->geometry().bottom(), step);
    m_checks->resize(m_checks->width(), m_checks->height() + step);
}

void CCapResult2008Dlg::FitHeadLines()
{
    const QRect row = Units().ToPixels(kHeadRow);
    for (QLabel* line : { m_governingLine, m_warningLine })
        line->ensurePolished(); // the bold of their style sheets
    const auto linesHeight = [&row](const QLabel* line) {
        const QRect lines = line->fontMetrics().boundingRect(
            QRect(0, 0, row.width(), 1000), Qt::TextWordWrap, line->text());
        return std::max(lines.height(), row.height());
    };
    const int gap = Units().ToPixelsX(3);
    const int governing = m_governingLine->fontMetrics().horizontalAdvance(m_governingLine->text());
    const int warning = m_warningLine->fontMetrics().horizontalAdvance(m_warningLine->text());
    // Side by side, as the Chinese lines always are, or one under the other, each across the
    // dialog on as many lines as it takes.
    const bool sideBySide = governing + (warning > 0 ? gap + warning : 0) <= row.width();
    const int first = sideBySide ? row.height() : linesHeight(m_governingLine);
    const int second = warning > 0 ? linesHeight(m_warningLine) : 0;
    const int height = sideBySide ? row.height() : first + second;
    MoveBelow(row.y() + m_headHeight - 1, height - m_headHeight);
    m_headHeight = height;
    m_warningLine->setVisible(warning > 0);
    if (sideBySide) {
        m_governingLine->setGeometry(row.x(), row.y(), governing + 1, row.height());
        m_warningLine->setGeometry(
            row.x() + governing + gap, row.y(), row.width() - governing - gap, row.height());
        return;
    }
    m_governingLine->setGeometry(row.x(), row.y(), row.width(), first);
    m_warningLine->setGeometry(row.x(), row.y() + first, row.width(), second);
}
