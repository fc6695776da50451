// What the document needs from the user interface; the desktop program implements it
// with Qt, the tests with a recording fake.
#pragma once

#include "engine/design_case.h"
#include "engine/design_evaluation.h"

#include <optional>
#include <string>

//! Dialog answers, fixed by the platform's convention.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

//! One calculation as the results dialog edits it and the results row saves it: the design
//! case and the engine's evaluation of it at the selected depth (evaluation.h0Evaluated, the
//! governing depth at first). Nothing of the case is copied beside it: whatever the dialog
//! and the outputs need is derived from the case.
struct CapResultRecord {
    DesignCase designCase; //!< the inputs the calculation used, with their pile kind
    DesignEvaluation evaluation; //!< the checks and the bars at the selected depth
};

//! What the results file dialog is for: its title and button say so.
enum class ResultFileChoice {
    New, //!< 新建: a file to start (an existing one is emptied after asking)
    Open, //!< 打开: a file to continue (a missing one is created)
};

//! The engineer's answer when a result is to be saved and no results file is open.
enum class NoFileAnswer { NewFile, OpenFile, Cancel };

class DocumentUi {
public:
    virtual ~DocumentUi() = default;

    //! Shows the input dialog of the pile kind modally; it edits designCase in place (also
    //! on Cancel, for the fields it has already stored). Returns kIdOk or kIdCancel.
    virtual int ShowInputDialog(PileKind kind, DesignCase& designCase) = 0;
    //! Shows the results dialog modally; it may select another depth, and then the record
    //! holds the evaluation at that depth. Returns kIdOk (save the row) or kIdCancel (leave).
    virtual int ShowResultDialog(CapResultRecord& record) = 0;
    //! A message box with an OK button, captioned with the application title.
    virtual void ShowMessage(const std::string& text) = 0;
    //! Asks the plan view to repaint from the document soon.
    virtual void RedrawPlan() = 0;
    //! The file dialog for a results file (default extension "rst", initial name
    //! "kelmora"), titled for its purpose; the chosen full path, or nothing on Cancel.
    virtual std::optional<std::string> ChooseResultFile(ResultFileChoice purpose) = 0;
    //! A question with Yes and No, captioned with the application title; No is the default,
    //! and closing the box answers No. True for Yes.
    virtual bool AskYesNo(const std::string& question) = 0;
    //! The message that no results file is open, offering to start (新建) or continue (打开)
    //! one for the result at hand; Cancel, Escape or the close box answer Cancel.
    virtual NoFileAnswer AskForResultFile(const std::string& message) = 0;
    //! Shows text in the status bar until the next message there.
    virtual void ShowStatus(const std::string& text) = 0;
};
