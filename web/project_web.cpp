// Projects in the browser: a .kelmora file's text read and written by the document's own
// project code, so that the page opens and saves the very file the desktop reads. The
// project stays in C++ whole, with the fields this version does not know, and the page sees
// its caps.
#include "document/input_check.h"
#include "document/kelmora_doc.h"
#include "document/project.h"
#include "document/project_rules.h"
#include "document/project_session.h"
#include "document/ui_text.h"
#include "engine/design_case.h"
#include "web/web_document.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

using emscripten::val;

namespace {

class WebProject {
public:
    //! Reads a project file's text; "" on success, else the message (in English when
    //! english is true), the project unchanged.
    std::string Read(const std::string& text, bool english)
    {
        std::string error;
        const Wording wording = english ? Wording::English : Wording::Chinese;
        return ParseProject(text, m_project, error, wording) ? std::string() : error;
    }

    //! The project file's text, as the desktop writes it.
    std::string Text() const { return ProjectText(m_project); }

    //! The caps as [{name, count, remark, designCase, edition, h0, problem}]: edition the
    //! code's name as the schedule writes it, h0 [m] null where none was chosen, problem why
    //! the calculation refuses the cap (a project of an earlier version may hold one beyond
    //! the limits of a cap that can be built), "" for a cap it takes.
    val Caps() const
    {
        val caps = val::array();
        for (const ProjectCap& cap : m_project.caps) {
            val item = val::object();
            item.set("name", cap.name);
            item.set("count", cap.count);
            item.set("remark", cap.remark);
            item.set("designCase", cap.designCase);
            item.set("edition", std::string(CodeEditionName(cap.designCase.edition)));
            item.set("h0", cap.h0 ? val(*cap.h0) : val::null());
            const std::optional<InputProblem> problem = FindCapLimitProblem(cap.designCase);
            item.set("problem", problem ? problem->message : std::string());
            caps.call<void>("push", item);
        }
        return caps;
    }

    //! Adds designCase, of either edition, as a cap named name, once, at the end, without a
    //! chosen depth; "" on success, else why not, the project unchanged. The file reader's
    //! message is in English when english is true; the others come in Chinese, as the page
    //! translates the document's messages.
    std::string AddCap(const std::string& name, const DesignCase& designCase, bool english)
    {
        if (const std::optional<std::string> problem = FindCapNameProblem(name))
            return *problem;
        if (IsNameTaken(m_project, name))
            return WithArgs(UiText("CCapCommands", "已有承台“%1”，请换一个编号。"), { name });
        ProjectCap cap;
        cap.name = name;
        cap.designCase = designCase;
        // The file refuses a case the calculation cannot design for, and a project the page
        // kept with one would be lost at the next reload: say what to change instead.
        const int end = static_cast<int>(m_project.caps.size());
        if (std::optional<std::string> problem
            = FindCapProblem(m_project, end, true, cap, WordingOf(english)))
            return *problem;
        m_project.caps.push_back(cap);
        return std::string();
    }

    //! Takes cap index as the page's case, as the desktop selects a cap: its case the
    //! document's for both pile kinds, at its chosen depth.
    void Take(int index) { PageSession().Select(CapAt(index)); }

    //! The cap index taken again after a reload: as Take, but the document keeps the inputs
    //! the page kept, which a change the project refused may have left unlike the cap's.
    void Resume(int index)
    {
        CKelmoraDoc& document = PageDocument();
        const DesignCase round = document.RoundCase();
        const DesignCase square = document.SquareCase();
        const PileKind kind = document.CurrentPileKind();
        PageSession().Select(CapAt(index));
        document.LoadCases(round, square, kind);
    }

    //! After the document command id, what it changed written into cap index, which must still
    //! be the cap named name: {changed, refusal}, refusal the message (in English when english
    //! is true) the first time a case the project could not hold is refused. The cap is then
    //! taken again as it is now, as the desktop selects a cap it changed.
    val AfterCommand(int index, const std::string& name, int id, bool english)
    {
        val outcome = val::object();
        outcome.set("changed", false);
        outcome.set("refusal", std::string());
        if (!CapAt(index) || CapAt(index)->name != name)
            return outcome;
        const ProjectSession::Change change
            = PageSession().AfterCommand(m_project, index, id, WordingOf(english));
        if (change.refusal) {
            outcome.set("refusal",
                WithArgs(UiText("CCapCommands", "承台 %1 仍为修改前的数据：%2"),
                    { name, *change.refusal }));
        }
        if (change.after) {
            m_project.caps[static_cast<std::size_t>(index)] = *change.after;
            PageSession().Select(CapAt(index));
            outcome.set("changed", true);
        }
        return outcome;
    }

    //! The name offered for a cap added after the one named base (the cap taken, or none):
    //! the desktop's, counted on from base's number.
    std::string FreeName(const std::string& base) const { return FreeCapName(m_project, base); }

private:
    static Wording WordingOf(bool english) { return english ? Wording::English : Wording::Chinese; }

    const ProjectCap* CapAt(int index) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= m_project.caps.size())
            return nullptr;
        return &m_project.caps[static_cast<std::size_t>(index)];
    }

    Project m_project;
};

//! No cap taken any more: the document is the single case again.
void ReleaseCap()
{
    PageSession().Select(nullptr);
}

} // namespace

EMSCRIPTEN_BINDINGS(kelmora_project)
{
    emscripten::function("releaseCap", &ReleaseCap);
    emscripten::class_<WebProject>("Project")
        .constructor<>()
        .function("read", &WebProject::Read)
        .function("text", &WebProject::Text)
        .function("caps", &WebProject::Caps)
        .function("addCap", &WebProject::AddCap)
        .function("take", &WebProject::Take)
        .function("resume", &WebProject::Resume)
        .function("afterCommand", &WebProject::AfterCommand)
        .function("freeCapName", &WebProject::FreeName);
}
