#include "document/kelmora_doc.h"

#include "document/input_check.h"
#include "document/result_file_content.h"
#include "document/result_row.h"
#include "document/ui_text.h"
#include "engine/design_evaluation.h"

CKelmoraDoc::CKelmoraDoc(DocumentUi& ui)
    : CKelmoraDoc(ui, std::make_unique<DiskResultStore>())
{
}

CKelmoraDoc::CKelmoraDoc(DocumentUi& ui, std::unique_ptr<ResultStore> ownStore)
    : m_ui(ui)
    , m_ownStore(std::move(ownStore))
    , m_store(*m_ownStore)
{
}

CKelmoraDoc::CKelmoraDoc(DocumentUi& ui, ResultStore& store)
    : m_ui(ui)
    , m_store(store)
{
}

DesignCase CKelmoraDoc::DefaultCase(PileKind kind)
{
    DesignCase designCase;
    designCase.pileKind = kind;
    return designCase;
}

CKelmoraDoc::~CKelmoraDoc()
{
    // Every row was forced onto the disk when it was written, so a failing final close
    // loses nothing, and there is no one left to tell.
    std::string ignored;
    if (m_bFileOpen)
        m_store.Close(ignored);
}

bool CKelmoraDoc::OnCommand(int id)
{
    switch (id) {
    case kIdPileRound:
        OnPileRound();
        return true;
    case kIdPileSquare:
        OnPileSquare();
        return true;
    case kIdCapForm:
        OnCapForm();
        return true;
    case kIdRunCalculation:
        RunCalculation();
        return true;
    case kIdResultFileNew:
        OnResultFileNew();
        return true;
    case kIdResultFileOpen:
        OnResultFileOpen();
        return true;
    case kIdResultFileClose:
        OnResultFileClose();
        return true;
    default:
        return false;
    }
}

PileKind CKelmoraDoc::CurrentPileKind() const
{
    return m_nPileKind == static_cast<int>(PileKind::Round) ? PileKind::Round : PileKind::Square;
}

const DesignCase& CKelmoraDoc::CurrentCase() const
{
    return CurrentPileKind() == PileKind::Round ? m_roundCase : m_squareCase;
}

DesignCase& CKelmoraDoc::CurrentCaseForEdit()
{
    return CurrentPileKind() == PileKind::Round ? m_roundCase : m_squareCase;
}

void CKelmoraDoc::OnPileRound()
{
    m_nPileKind = static_cast<int>(PileKind::Round);
    m_ui.RedrawPlan();
}

void CKelmoraDoc::OnPileSquare()
{
    m_nPileKind = static_cast<int>(PileKind::Square);
    m_ui.RedrawPlan();
}

void CKelmoraDoc::LoadCase(const DesignCase& designCase)
{
    m_roundCase = designCase;
    m_roundCase.pileKind = PileKind::Round;
    m_squareCase = designCase;
    m_squareCase.pileKind = PileKind::Square;
    m_nPileKind = static_cast<int>(designCase.pileKind);
    m_ui.RedrawPlan();
}

void CKelmoraDoc::LoadCases(const DesignCase& round, const DesignCase& square, PileKind kind)
{
    m_roundCase = round;
    m_roundCase.pileKind = PileKind::Round;
    m_squareCase = square;
    m_squareCase.pileKind = PileKind::Square;
    m_nPileKind = static_cast<int>(kind);
    m_ui.RedrawPlan();
}

void CKelmoraDoc::OnCapForm()
{
    const DesignCase before = CurrentCase();
    const int answer = m_ui.ShowInputDialog(CurrentPileKind(), CurrentCaseForEdit());
    if (answer != kIdOk && m_bCancelRestoresCase)
        CurrentCaseForEdit() = before;
    // Also after Cancel: a cap form clicked in the dialog stays chosen (unless Cancel gave
    // the case back), and the plan must show the case the next calculation will design.
    m_ui.RedrawPlan();
}

std::optional<std::string> CKelmoraDoc::EvaluateCurrentCase(CapResultRecord& record) const
{
    const DesignCase& designCase = CurrentCase();
    if (std::optional<std::string> problem = FindInputProblem(designCase))
        return problem;
    const bool preset = m_presetDepth && !FindSelectedDepthProblem(designCase, *m_presetDepth);
    record = { designCase,
        preset ? EvaluateDesign(designCase, *m_presetDepth) : EvaluateDesign(designCase) };
    return FindResultProblem(record.evaluation);
}

void CKelmoraDoc::TakeCurrentResult()
{
    CapResultRecord record;
    m_bHasResult = !EvaluateCurrentCase(record);
    if (m_bHasResult)
        m_result = record;
    m_ui.RedrawPlan();
}

void CKelmoraDoc::RunCalculation()
{
    CapResultRecord record;
    if (const std::optional<std::string> problem = EvaluateCurrentCase(record)) {
        m_ui.ShowMessage(*problem);
        return;
    }
    m_result = record;
    m_bHasResult = true;
    if (m_ui.ShowResultDialog(m_result) == kIdOk)
        SaveLastResult();
}

void CKelmoraDoc::SaveLastResult()
{
    // The row's columns are the legacy edition's (R per pile, its three depths): a result of
    // the current code would be misread there, so it stays the last result only, for the
    // sheet and the project.
    if (m_result.evaluation.edition != CodeEdition::Jgj94_1994) {
        m_ui.ShowMessage(UiText("CKelmoraDoc", kCurrentCodeNotInResultFileMessage));
        return;
    }
    if (!m_bFileOpen && !OfferResultFile())
        return;
    // The row takes the depth the engineer selected and the bars at that depth.
    AppendResultRow(FormatResultRow(m_result.designCase, LegacyResult(m_result.evaluation)));
}

bool CKelmoraDoc::OfferResultFile()
{
    while (!m_bFileOpen) {
        switch (m_ui.AskForResultFile(UiText("CKelmoraDoc", kNoResultFileMessage))) {
        case NoFileAnswer::NewFile:
            OnResultFileNew();
            break;
        case NoFileAnswer::OpenFile:
            OnResultFileOpen();
            break;
        case NoFileAnswer::Cancel:
            return false;
        }
    }
    return true;
}

void CKelmoraDoc::AppendResultRow(const std::string& row)
{
    std::string error;
    if (!m_store.Write(row, error)) {
        m_ui.ShowMessage(
            WithArgs(UiText("CKelmoraDoc", "无法写入结果文件“%1”：%2。本次计算结果未存盘。"),
                { m_strFilePath, error }));
        return;
    }
    ++m_nFileRows;
    m_ui.ShowStatus(WithArgs(UiText("CKelmoraDoc", "已存盘：第%1行，文件“%2”"),
        { std::to_string(m_nFileRows), m_strFilePath }));
}

bool CKelmoraDoc::ConfirmEmptying(const std::string& path)
{
    const ResultFileContent content = m_store.Content(path);
    if (content.rows > 0)
        return m_ui.AskYesNo(
            WithArgs(UiText("CKelmoraDoc", "文件“%1”已有%2行计算结果。清空并重新开始？"),
                { path, std::to_string(content.rows) }));
    if (!content.nothingToLose)
        return m_ui.AskYesNo(WithArgs(
            UiText("CKelmoraDoc", "文件“%1”已有内容，不是承台计算的结果文件。清空并重新开始？"),
            { path }));
    return true;
}

bool CKelmoraDoc::ChooseAndCloseResultFile(ResultFileChoice purpose)
{
    const std::optional<std::string> path = m_ui.ChooseResultFile(purpose);
    if (!path)
        return false;
    if (purpose == ResultFileChoice::New && !ConfirmEmptying(*path))
        return false;
    m_strFilePath = *path;
    CloseResultFile();
    return true;
}

void CKelmoraDoc::CloseResultFile()
{
    if (!m_bFileOpen)
        return;
    const std::string closedPath = m_store.Path();
    m_bFileOpen = false;
    std::string error;
    if (!m_store.Close(error))
        m_ui.ShowMessage(
            WithArgs(UiText("CKelmoraDoc", "关闭结果文件“%1”时出错：%2。"), { closedPath, error }));
}

void CKelmoraDoc::CreateResultFile()
{
    std::string error;
    if (!m_store.Open(m_strFilePath, ResultFile::Mode::CreateAndWrite, error)) {
        m_ui.ShowMessage(WithArgs(
            UiText("CKelmoraDoc", "无法打开或创建结果文件“%1”：%2。"), { m_strFilePath, error }));
        return;
    }
    if (!m_store.Write(ResultFileHeader(), error)) {
        std::string ignored;
        m_store.Close(ignored);
        m_ui.ShowMessage(
            WithArgs(UiText("CKelmoraDoc", "无法写入结果文件“%1”的表头：%2。结果文件未打开。"),
                { m_strFilePath, error }));
        return;
    }
    m_bFileOpen = true;
    m_nFileRows = 0;
}

void CKelmoraDoc::OnResultFileNew()
{
    if (ChooseAndCloseResultFile(ResultFileChoice::New))
        CreateResultFile();
}

void CKelmoraDoc::OnResultFileOpen()
{
    if (ChooseAndCloseResultFile(ResultFileChoice::Open))
        ContinueResultFile();
}

void CKelmoraDoc::OpenResultFile(const std::string& path)
{
    m_strFilePath = path;
    CloseResultFile();
    ContinueResultFile();
}

void CKelmoraDoc::ContinueResultFile()
{
    std::string error;
    // A file that cannot be opened as it is (above all a missing one) is created anew;
    // a file another instance holds is refused by the lock before anything is emptied.
    if (!m_store.Open(m_strFilePath, ResultFile::Mode::WriteExisting, error)) {
        CreateResultFile();
        return;
    }
    // Any file is continued after its last byte; an empty one, as a program stopped between
    // creating the file and writing its header leaves it, gets the header first.
    if (!m_store.StartRows(ResultFileHeader(), error)) {
        std::string ignored;
        m_store.Close(ignored);
        m_ui.ShowMessage(
            WithArgs(UiText("CKelmoraDoc", "无法续写结果文件“%1”：%2。结果文件未打开。"),
                { m_strFilePath, error }));
        return;
    }
    m_bFileOpen = true;
    m_nFileRows = m_store.Content(m_strFilePath).rows;
}

void CKelmoraDoc::OnResultFileClose()
{
    CloseResultFile();
}
