// What the document needs from the user interface; the desktop program implements it
// with Qt, the tests with a recording fake.
#pragma once

#include "engine/design.h"
#include "engine/design_case.h"

#include <optional>
#include <string>

//! Dialog answers, fixed by the platform's convention.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

//! The inputs a calculation used, kept with its result so that the results dialog can
//! recompute the bars by itself and the outputs can describe the case.
struct ResultInputs {
    double D = 0; //!< pile spacing [m]
    double c = 0; //!< pile centre to cap edge [m]
    double h = 0; //!< column height [m]
    double b = 0; //!< column width [m]
    int capForm = 0; //!< cap form code
    double R = 0; //!< design force on one pile [kN]
    DesignCase source; //!< the whole design case (with its pile kind) the result belongs to
};

//! The record the results dialog edits: the result and the inputs it came from.
struct CapResultRecord {
    ResultInputs inputs;
    DesignResult result;
};

class DocumentUi {
public:
    virtual ~DocumentUi() = default;

    //! Shows the input dialog of the pile kind modally; it edits designCase in place (also
    //! on Cancel, for the fields it has already stored). Returns kIdOk or kIdCancel.
    virtual int ShowInputDialog(PileKind kind, DesignCase& designCase) = 0;
    //! Shows the results dialog modally; it may change result.h0Selected, Asx and Asy.
    //! Returns kIdOk (save the row) or kIdCancel (leave).
    virtual int ShowResultDialog(CapResultRecord& record) = 0;
    //! A message box with an OK button, captioned with the application title.
    virtual void ShowMessage(const std::string& text) = 0;
    //! Asks the plan view to repaint from the document soon.
    virtual void RedrawPlan() = 0;
    //! The open-file dialog for a results file (default extension "rst", initial name
    //! "kelmora"); the chosen full path, or nothing on Cancel.
    virtual std::optional<std::string> ChooseResultFile() = 0;
};
