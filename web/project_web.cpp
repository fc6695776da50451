// Projects in the browser: a .kelmora file's text read and written by the document's own
// project code, so that the page opens and saves the very file the desktop reads. The
// project stays in C++ whole, with the fields this version does not know, and the page sees
// its caps.
#include "document/input_check.h"
#include "document/project.h"
#include "engine/design_case.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

using emscripten::val;

namespace {

constexpr const char* kCurrentCodeCapMessage
    = "工程文件只能存入按JGJ 94-94计算的承台：JGJ 94-2008的柱底荷载和钢筋尚不能存入工程。";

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

    //! The caps as [{name, count, remark, designCase, h0}], h0 null where none was chosen.
    val Caps() const
    {
        val caps = val::array();
        for (const ProjectCap& cap : m_project.caps) {
            val item = val::object();
            item.set("name", cap.name);
            item.set("count", cap.count);
            item.set("remark", cap.remark);
            item.set("designCase", cap.designCase);
            item.set("h0", cap.h0 ? val(*cap.h0) : val::null());
            caps.call<void>("push", item);
        }
        return caps;
    }

    //! Adds designCase, of the legacy edition, as a cap named name, once, at the end; "" on
    //! success, else why not.
    std::string AddCap(const std::string& name, const DesignCase& designCase)
    {
        if (const std::optional<std::string> problem = FindCapNameProblem(name))
            return *problem;
        // The project file holds the legacy edition's inputs only; a current-code cap would
        // come back without its loads and bars.
        if (designCase.edition != CodeEdition::Jgj94_1994)
            return kCurrentCodeCapMessage;
        for (const ProjectCap& cap : m_project.caps) {
            if (cap.name == name)
                return "已有承台“" + name + "”，请换一个编号。";
        }
        ProjectCap cap;
        cap.name = name;
        cap.designCase = designCase;
        m_project.caps.push_back(cap);
        return std::string();
    }

private:
    Project m_project;
};

} // namespace

EMSCRIPTEN_BINDINGS(kelmora_project)
{
    emscripten::class_<WebProject>("Project")
        .constructor<>()
        .function("read", &WebProject::Read)
        .function("text", &WebProject::Text)
        .function("caps", &WebProject::Caps)
        .function("addCap", &WebProject::AddCap);
}
