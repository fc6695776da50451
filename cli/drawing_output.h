// The drawings of one case (the plan in the format of its file's extension, the calculation
// sheet as PDF) and a project's book. SVG and DXF are the plan's own code; PNG, PDF, the sheet
// and the book are painted by Qt in kelmora-render, which is opened only for them, so that
// any other run of kelmora-calc loads no Qt.
#pragma once

#include "document/project.h"
#include "engine/design_case.h"

#include <memory>
#include <optional>
#include <string>

struct RenderEntryPoints;

//! The painting library kelmora-render as installed with this program: in
//! ../lib/<multiarch>/kelmora from the folder of the running kelmora-calc, in the build tree
//! as in the installed one.
std::string InstalledRenderLibrary();

//! True for a plan file that Qt paints (.png, .pdf): it needs a DrawingSession.
bool PlanNeedsPainting(const std::string& path);

//! Qt's painting in kelmora-render for as long as it lives. Make one before writing a PNG,
//! a PDF, a sheet or a book, and none for anything else: the batch never loads Qt.
class DrawingSession {
public:
    //! Opens the library at libraryPath and starts its painting (no display needed; numbers
    //! keep the '.' decimal point). Nothing, with a message that names the library in error,
    //! when it cannot be loaded or is of another build. A platform that cannot start ends the
    //! program with a message and exit status 1, before anything was written.
    static std::unique_ptr<DrawingSession> Start(
        const std::string& libraryPath, std::string& error);
    ~DrawingSession();
    DrawingSession(const DrawingSession&) = delete;
    DrawingSession& operator=(const DrawingSession&) = delete;

    //! Writes the plan of designCase to path in the format of its extension, replacing an
    //! existing file only once the new one is complete. False with a message that names the
    //! file in error, also for a PNG or PDF when no font with Chinese characters is
    //! installed.
    bool WritePlan(const std::string& path, const DesignCase& designCase, std::string& error);

    //! Writes the calculation sheet of designCase, dated today, to path as PDF: at the
    //! governing depth, or at h0 [m] with the bars recomputed there. False with a message
    //! that names the file in error, also when no font with Chinese characters is installed.
    bool WriteSheet(const std::string& path, const DesignCase& designCase, std::optional<double> h0,
        std::string& error);

    //! Writes the calculation book of project, dated today, with projectName on its cover,
    //! to path as PDF with bookmarks. False with a message that names the file in error,
    //! also when no font with Chinese characters is installed.
    bool WriteBook(const std::string& path, const Project& project, const std::string& projectName,
        std::string& error);

private:
    explicit DrawingSession(const RenderEntryPoints& render);

    const RenderEntryPoints& m_render;
};

//! Writes the plan of designCase to path: SVG and DXF here, PNG and PDF through painting,
//! which must then be given. False with a message that names the file in error.
bool WritePlan(const std::string& path, const DesignCase& designCase, DrawingSession* painting,
    std::string& error);
