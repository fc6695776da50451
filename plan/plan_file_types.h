// The file types the plan can be written as, told by the file's extension: one list for the
// desktop's save dialog, its export and the command line's --plan.
#pragma once

#include "document/ui_text.h"

#include <array>
#include <string>
#include <string_view>

struct PlanFileType {
    const char* extension; //!< lower case, without the dot: "png"
    const char* description; //!< the save dialog's name of the type: "PNG 图像"
    //! Painted by Qt (PNG and PDF, with the texts in the plan's CJK font); SVG and DXF are
    //! written by the plan's own code and keep their texts as characters.
    bool paintedByQt;
};

//! PNG first, the save dialog's default type.
// The descriptions stand in the desktop program's translation files (context "PlanExport").
inline constexpr std::array<PlanFileType, 4> kPlanFileTypes = { {
    { "png", UI_TEXT_NOOP("PlanExport", "PNG 图像"), true },
    { "svg", UI_TEXT_NOOP("PlanExport", "SVG 矢量图"), false },
    { "pdf", UI_TEXT_NOOP("PlanExport", "PDF 文档"), true },
    { "dxf", UI_TEXT_NOOP("PlanExport", "DXF 图形"), false },
} };

//! The extension of path's last component in lower case (ASCII, whatever the locale),
//! without its dot: "svg" for "a/Plan.SVG"; "" when it has none.
std::string LowerCaseExtension(std::string_view path);

//! The type path's extension names, in any letter case, or nullptr for another or none.
const PlanFileType* FindPlanFileType(std::string_view path);

//! The extensions for messages, with their dots: ".png, .svg, .pdf, .dxf".
std::string PlanFileTypeList();
