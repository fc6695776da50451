// The page's design document: the desktop's CKelmoraDoc over the page's user interface and
// the browser's results files, one per page. Its commands run through kelmora_run_command,
// which the page calls with Module.ccall(..., {async: true}): a command that opens a dialog
// is suspended until the page answers, so the page gets a promise of the command's end.
#include "web/web_document.h"

#include "document/input_check.h"
#include "document/kelmora_doc.h"
#include "document/project_rules.h"
#include "document/project_session.h"
#include "engine/design_evaluation.h"
#include "web/document_ui_web.h"
#include "web/result_store_web.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

namespace {

struct PageState {
    BrowserResultStore store;
    WebDocumentUi ui { store };
    CKelmoraDoc document { ui, store };
    ProjectSession session { document };
};

PageState& Page()
{
    static PageState page;
    return page;
}

//! A results file the browser no longer keeps (removed in the file dialog, or by another
//! window of the page) is closed, as the page's File menu would find it gone.
void CloseRemovedFile()
{
    PageState& page = Page();
    if (page.document.IsFileOpen() && !page.store.Content(page.document.FilePath()).exists)
        page.document.OnResultFileClose();
}

DesignCase CurrentCase()
{
    return Page().document.CurrentCase();
}

void LoadCase(const DesignCase& designCase)
{
    Page().document.LoadCase(designCase);
}

//! The cap form buttons' pictures: width × height device pixels.
void SetSketchPixels(int width, int height)
{
    Page().ui.SetSketchSize({ width, height });
}

//! {open, name}: whether a results file is open, and which.
emscripten::val ResultFileState()
{
    const CKelmoraDoc& document = Page().document;
    emscripten::val state = emscripten::val::object();
    state.set("open", document.IsFileOpen());
    state.set("name", document.IsFileOpen() ? document.FilePath() : std::string());
    return state;
}

} // namespace

CKelmoraDoc& PageDocument()
{
    return Page().document;
}

ProjectSession& PageSession()
{
    return Page().session;
}

//! Runs the menu command with the desktop's command id; 0 for an id the document does not
//! carry.
extern "C" EMSCRIPTEN_KEEPALIVE int kelmora_run_command(int id)
{
    const bool done = Page().document.OnCommand(id);
    CloseRemovedFile();
    return done ? 1 : 0;
}

//! Continues the results file the page had open before it was loaded again, if the browser
//! still keeps it.
extern "C" EMSCRIPTEN_KEEPALIVE void kelmora_open_result_file(const char* name)
{
    PageState& page = Page();
    if (page.store.Content(name).exists)
        page.document.OpenResultFile(name);
}

EMSCRIPTEN_BINDINGS(kelmora_document)
{
    emscripten::function("documentCase", &CurrentCase);
    emscripten::function("loadDocumentCase", &LoadCase);
    emscripten::function("setSketchPixels", &SetSketchPixels);
    emscripten::function(
        "setPageEnglish", +[](bool english) { Page().ui.SetEnglish(english); });
    emscripten::function(
        "setCancelRestoresCase",
        +[](bool restores) { Page().document.SetCancelRestoresCase(restores); });
    emscripten::function("resultFileState", &ResultFileState);
    emscripten::constant("kIdPileRound", kIdPileRound);
    emscripten::constant("kIdPileSquare", kIdPileSquare);
    emscripten::constant("kIdCapForm", kIdCapForm);
    emscripten::constant("kIdRunCalculation", kIdRunCalculation);
    emscripten::constant("kIdResultFileNew", kIdResultFileNew);
    emscripten::constant("kIdResultFileOpen", kIdResultFileOpen);
    emscripten::constant("kIdResultFileClose", kIdResultFileClose);
}
