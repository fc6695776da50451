#include "cli/drawing_output.h"

#include "cli/render_interface.h"
#include "document/file_io.h"
#include "plan/drawing_svg.h"
#include "plan/plan_dxf.h"
#include "plan/plan_file_types.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace {

//! The entry points of the library at path, or nullptr with the reason in error. The library
//! stays loaded until the process ends: Qt registers handlers that run at exit.
const RenderEntryPoints* OpenRenderLibrary(const std::string& path, std::string& error)
{
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        error = dlerror();
        return nullptr;
    }
    using EntryFunction = const RenderEntryPoints* (*)();
    const auto entry = reinterpret_cast<EntryFunction>(dlsym(library, kRenderEntrySymbol));
    if (entry == nullptr) {
        error = path + " is not Kelmora's painting library (it has no " + kRenderEntrySymbol + ")";
        return nullptr;
    }
    const RenderEntryPoints* render = entry();
    if (render->interfaceVersion != kRenderInterfaceVersion
        || std::string_view(render->kelmoraVersion) != KELMORA_VERSION) {
        error = path + " is of another build of Kelmora (" + render->kelmoraVersion
            + "), this program is of " KELMORA_VERSION;
        return nullptr;
    }
    return render;
}

} // namespace

std::string InstalledRenderLibrary()
{
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    return (program.parent_path() / KELMORA_RENDER_LIBRARY).lexically_normal().string();
}

bool PlanNeedsPainting(const std::string& path)
{
    const PlanFileType* type = FindPlanFileType(path);
    return type == nullptr || type->paintedByQt;
}

std::unique_ptr<DrawingSession> DrawingSession::Start(
    const std::string& libraryPath, std::string& error)
{
    const RenderEntryPoints* render = OpenRenderLibrary(libraryPath, error);
    if (render == nullptr) {
        error = "the drawings cannot be painted: " + error
            + " (PNG, PDF and the sheet need Kelmora's painting library; reinstall Kelmora)";
        return nullptr;
    }
    render->startPainting();
    return std::unique_ptr<DrawingSession>(new DrawingSession(*render));
}

DrawingSession::DrawingSession(const RenderEntryPoints& render)
    : m_render(render)
{
}

DrawingSession::~DrawingSession()
{
    m_render.stopPainting();
}

bool DrawingSession::WritePlan(
    const std::string& path, const DesignCase& designCase, std::string& error)
{
    return m_render.writePlan(path, designCase, error);
}

bool DrawingSession::WriteSheet(const std::string& path, const DesignCase& designCase,
    std::optional<double> h0, std::string& error)
{
    return m_render.writeSheet(path, designCase, h0, error);
}

bool DrawingSession::WriteBook(const std::string& path, const Project& project,
    const std::string& projectName, std::string& error)
{
    return m_render.writeBook(path, project, projectName, error);
}

bool WritePlan(const std::string& path, const DesignCase& designCase, DrawingSession* painting,
    std::string& error)
{
    if (PlanNeedsPainting(path))
        return painting->WritePlan(path, designCase, error);
    std::string bytes;
    if (LowerCaseExtension(path) == "svg") {
        bytes = CapPlanSvg(designCase.pileKind, designCase);
    } else {
        bytes = CapPlanDxf(designCase.pileKind, designCase, error);
        if (bytes.empty()) {
            error = path + ": the DXF drawing cannot be made: " + error;
            return false;
        }
    }
    if (WriteFileReplacing(path, bytes, error))
        return true;
    error = path + ": " + error;
    return false;
}
