#include "web/document_ui_web.h"

#include "document/result_depth.h"
#include "document/ui_text.h"
#include "web/input_dialog_web.h"
#include "web/page_call.h"
#include "web/result_store_web.h"
#include "web/result_view_web.h"

namespace {

//! The name the file dialog proposes when no results file is open, as the desktop's does.
constexpr const char* kInitialResultFileName = "kelmora.rst";

//! The browser's files as [{name, rows}].
std::string StoredFiles(BrowserResultStore& store)
{
    std::string files = "[";
    for (const StoredResultFile& file : store.List()) {
        if (files.size() > 1)
            files += ',';
        files += JsonObject().Text("name", file.name).Number("rows", file.rows).Done();
    }
    return files + ']';
}

std::string TextRequest(const std::string& text)
{
    return JsonObject().Text("text", text).Done();
}

} // namespace

WebDocumentUi::WebDocumentUi(BrowserResultStore& store)
    : m_store(store)
{
}

const std::string& WebDocumentUi::Sketch(PileKind kind, CapForm code)
{
    const auto key = std::make_tuple(kind, code, m_sketchSize.width, m_sketchSize.height);
    auto sketch = m_sketches.find(key);
    if (sketch == m_sketches.end())
        sketch = m_sketches.emplace(key, CapFormSketchSvg(kind, code, m_sketchSize)).first;
    return sketch->second;
}

int WebDocumentUi::ShowInputDialog(PileKind kind, DesignCase& designCase)
{
    std::string operation = "inputDialog";
    std::string request = InputDialogView(
        kind, designCase, [this, kind](CapForm code) { return Sketch(kind, code); });
    for (;;) {
        const InputAnswer answer = ReadInputAnswer(AskPage(operation, request));
        const std::optional<InputRefusal> refusal = StoreInputs(answer, kind, designCase);
        if (!refusal) {
            TellPage("closeInputDialog", "{}");
            return answer.ok ? kIdOk : kIdCancel;
        }
        // The dialog stays open behind the message, as it holds what was typed.
        ShowMessage(refusal->message);
        operation = "inputDialogAgain";
        request = JsonObject().Text("focus", PageFieldName(refusal->field)).Done();
    }
}

int WebDocumentUi::ShowResultDialog(CapResultRecord& record)
{
    // One dialog for each edition, as the desktop chooses: JGJ 94-2008's only evaluates.
    const std::string dialog = record.evaluation.edition == CodeEdition::Jgj94_2008
        ? "evaluationDialog"
        : "resultDialog";
    std::string operation = dialog;
    bool refused = false;
    for (;;) {
        const PageAnswer answer = AskPage(operation,
            JsonObject()
                .Json("view", ResultDialogView(record, m_english))
                .Boolean("refused", refused)
                .Done());
        const std::string action = answer.String("action").value_or("cancel");
        const std::string depth = answer.String("h0").value_or("");
        std::optional<std::string> problem;
        if (action == "recompute")
            problem = RecomputeAtDepth(record, depth);
        else if (action == "ok")
            problem = AcceptDepth(record, depth);
        if (action != "recompute" && !problem) {
            const char* close = dialog == std::string("resultDialog") ? "closeResultDialog"
                                                                      : "closeEvaluationDialog";
            TellPage(close, "{}");
            return action == "ok" ? kIdOk : kIdCancel;
        }
        // The dialog stays open behind the message, and shows the depth computed.
        if (problem)
            ShowMessage(*problem);
        refused = problem.has_value();
        operation = dialog + "Again";
    }
}

void WebDocumentUi::ShowMessage(const std::string& text)
{
    AskPage("message", TextRequest(text));
}

void WebDocumentUi::RedrawPlan()
{
    TellPage("redraw", "{}");
}

std::optional<std::string> WebDocumentUi::ChooseResultFile(ResultFileChoice purpose)
{
    const std::string open = m_store.Path();
    const PageAnswer answer = AskPage("chooseResultFile",
        JsonObject()
            .Text("purpose", purpose == ResultFileChoice::New ? "new" : "open")
            .Text("name", open.empty() ? kInitialResultFileName : open)
            .Json("files", StoredFiles(m_store))
            .Done());
    if (std::optional<std::string> name = answer.String("name"))
        return name;
    const std::optional<std::string> upload = answer.String("upload");
    if (purpose == ResultFileChoice::Open && upload)
        return Imported(*upload, answer.Bytes());
    return std::nullopt;
}

std::optional<std::string> WebDocumentUi::Imported(
    const std::string& name, const std::string& bytes)
{
    // The browser's copy may be the only one of the rows it holds.
    const int rows = m_store.Content(name).rows;
    if (rows > 0
        && !AskPage("confirmReplace", JsonObject().Text("name", name).Number("rows", rows).Done())
                .IsTrue())
        return std::nullopt;
    std::string error;
    if (!m_store.Import(name, bytes, error)) {
        ShowMessage(
            WithArgs(UiText("CKelmoraDoc", "无法打开或创建结果文件“%1”：%2。"), { name, error }));
        return std::nullopt;
    }
    return name;
}

bool WebDocumentUi::AskYesNo(const std::string& question)
{
    return AskPage("askYesNo", TextRequest(question)).IsTrue();
}

NoFileAnswer WebDocumentUi::AskForResultFile(const std::string& message)
{
    const std::optional<std::string> answer
        = AskPage("askForResultFile", TextRequest(message)).String();
    if (answer == "new")
        return NoFileAnswer::NewFile;
    return answer == "open" ? NoFileAnswer::OpenFile : NoFileAnswer::Cancel;
}

void WebDocumentUi::ShowStatus(const std::string& text)
{
    TellPage("status", TextRequest(text));
}
