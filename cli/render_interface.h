// The entry points of kelmora-render, the library that paints kelmora-calc's PNG and PDF
// files (plans, sheets, project books) with Qt. kelmora-calc opens it (dlopen) only when one
// of those is asked for, so that every other run loads no Qt. Both sides compile this header; a
// library of another build is refused by its versions before any entry point is called.
#pragma once

#include "document/project.h"
#include "engine/design_case.h"

#include <optional>
#include <string>

//! Raised whenever an entry point is added, removed or changes its arguments.
inline constexpr int kRenderInterfaceVersion = 1;

//! The name under which the library exports KelmoraRenderEntryPoints.
inline constexpr char kRenderEntrySymbol[] = "KelmoraRenderEntryPoints";

struct RenderEntryPoints {
    int interfaceVersion; //!< kRenderInterfaceVersion of the library's build
    const char* kelmoraVersion; //!< KELMORA_VERSION of the library's build

    //! Starts Qt's painting, on the offscreen platform unless QT_QPA_PLATFORM names another,
    //! so that no display is needed; numbers keep the C library's '.' decimal point. A
    //! platform that cannot start ends the program with a message and exit status 1.
    void (*startPainting)();
    //! Ends what startPainting started.
    void (*stopPainting)();
    //! Writes the plan of designCase to path in the format of its extension (.png, .pdf;
    //! .svg and .dxf too), replacing an existing file only once the new one is complete.
    //! False with a message that names the file in error, also for a PNG or PDF when no font
    //! with Chinese characters is installed.
    bool (*writePlan)(const std::string& path, const DesignCase& designCase, std::string& error);
    //! Writes the calculation sheet of designCase, dated today, to path as PDF: at the
    //! governing depth, or at h0 [m] with the bars recomputed there. False with a message
    //! that names the file in error, also when no font with Chinese characters is installed.
    bool (*writeSheet)(const std::string& path, const DesignCase& designCase,
        std::optional<double> h0, std::string& error);
    //! Writes the calculation book of project, dated today, with projectName on its cover,
    //! to path as PDF with bookmarks. False with a message that names the file in error,
    //! also when no font with Chinese characters is installed.
    bool (*writeBook)(const std::string& path, const Project& project,
        const std::string& projectName, std::string& error);
};

//! The library's one exported function: its entry points, valid while it stays loaded.
extern "C" const RenderEntryPoints* KelmoraRenderEntryPoints();
