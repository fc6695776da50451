// A project's selected cap and the design document, tied as the desktop ties them: the cap
// selected becomes the document's case, opening at its chosen depth; after each command of the
// document what it changed goes back into the cap, and a case the project could not hold is
// said once and not written. The desktop's cap commands and the page's project go through it;
// each writes the cap its own way (the desktop as an undoable edit).
#pragma once

#include "document/kelmora_doc.h"
#include "document/project.h"

#include <optional>
#include <string>

class ProjectSession {
public:
    //! What a document command did to the selected cap.
    struct Change {
        std::optional<ProjectCap> after; //!< the cap to write, when the command changed it
        bool depthChosen = false; //!< after a calculation: the change holds its chosen depth
        std::optional<std::string> refusal; //!< why the case stays unwritten, the first time
    };

    //! document must outlive the session.
    explicit ProjectSession(CKelmoraDoc& document);

    //! Makes cap (nothing: no cap selected) the document's case of both pile kinds at its
    //! chosen depth: Cancel in the input dialog then leaves it as it was, and the last result
    //! is the cap's as it is now, for the sheet and the plan's bars. Without a cap the document
    //! is the single case again: no preset depth, a form clicked kept after Cancel.
    void Select(const ProjectCap* cap);

    //! After the document command id, the cap at index of project: the document's case and,
    //! after a calculation shown for that case, the depth its results dialog closed with
    //! (ChosenDepthAfter). A case the project could not hold (FindCapProblem, its message in
    //! the wording asked for) is not written, and refused only the first time it is met.
    Change AfterCommand(const Project& project, int index, int id, Wording wording);

private:
    CKelmoraDoc& m_document;
    //! The last case not written into the selected cap, so that it is said once.
    std::optional<DesignCase> m_refusedCase;
};
