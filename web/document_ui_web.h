// The document's user-interface operations on the page, as the desktop's are on Qt. The
// document calls them as functions that return the engineer's answer; the page's dialogs are
// JavaScript promises. So each dialog suspends the command (Asyncify, web/page_call.h) until
// the page answers, and while it waits the page must not call the module: every dialog is
// shown with what the C++ composed before the call, and answers with what the engineer did.
#pragma once

#include "document/ui_operations.h"
#include "plan/cap_form_sketch.h"

#include <map>
#include <tuple>

class BrowserResultStore;

class WebDocumentUi final : public DocumentUi {
public:
    //! store: the browser's results files, which the file dialog lists.
    explicit WebDocumentUi(BrowserResultStore& store);

    //! The size of the cap form buttons' pictures on the page [device pixels].
    void SetSketchSize(SketchSize size) { m_sketchSize = size; }
    //! Whether the engine's words in the dialogs are English (else Chinese).
    void SetEnglish(bool english) { m_english = english; }

    //! The page's input dialog over the view composed of designCase; each OK read by
    //! StoreInputs as the desktop's dialog reads it, a refused one said and asked again.
    int ShowInputDialog(PileKind kind, DesignCase& designCase) override;
    //! The page's results dialog of the record's edition over the view composed of it;
    //! 确定 and 计算结果存盘 answered as the desktop's dialogs answer them (document/result_depth).
    int ShowResultDialog(CapResultRecord& record) override;
    void ShowMessage(const std::string& text) override;
    //! The plan is drawn by the page once the command is done: it asks the module for it.
    void RedrawPlan() override;
    //! The page's file dialog: the browser's files with their rows, a name typed or picked,
    //! or a file from the computer for Open, which is kept in the browser under its name
    //! (after asking, when it would replace rows kept there).
    std::optional<std::string> ChooseResultFile(ResultFileChoice purpose) override;
    bool AskYesNo(const std::string& question) override;
    NoFileAnswer AskForResultFile(const std::string& message) override;
    void ShowStatus(const std::string& text) override;

private:
    //! Keeps a file from the computer in the browser as name; its name on success.
    std::optional<std::string> Imported(const std::string& name, const std::string& bytes);

    //! A form's picture at the page's size, drawn once.
    const std::string& Sketch(PileKind kind, CapForm code);

    BrowserResultStore& m_store;
    SketchSize m_sketchSize { 72, 54 };
    bool m_english = false;
    std::map<std::tuple<PileKind, CapForm, int, int>, std::string> m_sketches;
};
