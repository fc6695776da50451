// The drawings of one case, painted by Qt without a display: the plan in the format of its
// file's extension and the calculation sheet as PDF.
#pragma once

#include "document/project.h"
#include "engine/design_case.h"

#include <memory>
#include <optional>
#include <string>

class QGuiApplication;

//! Qt's painting for as long as it lives, on the offscreen platform unless QT_QPA_PLATFORM
//! names another, so that no display is needed. Make one before writing a drawing, and
//! none for anything else: the batch never starts Qt. Numbers keep the '.' decimal point
//! that the C library had before. A platform that cannot start ends the program with a
//! message and exit status 1, before anything was written.
class DrawingSession {
public:
    DrawingSession();
    ~DrawingSession();
    DrawingSession(const DrawingSession&) = delete;
    DrawingSession& operator=(const DrawingSession&) = delete;

private:
    int m_argc = 1;
    char* m_argv[2];
    std::unique_ptr<QGuiApplication> m_application;
};

//! Writes the plan of designCase to path in the format of its extension (.svg, .png, .pdf,
//! .dxf), replacing an existing file only once the new one is complete. False with a
//! message that names the file in error, also for a PNG or PDF when no font with Chinese
//! characters is installed. Needs a DrawingSession.
bool WritePlan(const std::string& path, const DesignCase& designCase, std::string& error);

//! Writes the calculation book of project, dated today, with projectName on its cover, to
//! path as PDF with bookmarks. False with a message that names the
//! file in error, also when no font with Chinese characters is installed. Needs a
//! DrawingSession.
bool WriteBook(const std::string& path, const Project& project, const std::string& projectName,
    std::string& error);

//! Writes the calculation sheet of designCase, dated today, to path as PDF: at the
//! governing depth, or at h0 [m] with the bars recomputed there. False with a message that
//! names the file in error, also when no font with Chinese characters is installed. Needs a
//! DrawingSession.
bool WriteSheet(const std::string& path, const DesignCase& designCase, std::optional<double> h0,
    std::string& error);
