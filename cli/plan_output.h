// The file types of the drawings of one case, told by the file's extension.
#pragma once

#include <string>
#include <string_view>

//! The extension of path's last component in lower case with its dot (".svg"); "" when
//! it has none.
std::string LowerCaseExtension(std::string_view path);

//! The extensions the plan can be written as, for messages (".svg, .png, .pdf, .dxf").
std::string PlanFormatList();

//! True when the extension of path (in any case) names a format the plan can be written in.
bool IsPlanFormat(std::string_view path);

//! True when path ends in .pdf (in any case), the calculation sheet's one format.
bool IsSheetFormat(std::string_view path);
