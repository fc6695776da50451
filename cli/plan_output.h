// The plan of one design case written to a drawing file; the file's extension picks the
// format.
#pragma once

#include "engine/design_case.h"

#include <string>
#include <string_view>

//! The extensions the plan can be written as, for messages (".svg").
std::string PlanFormatList();

//! True when the extension of path (in any case) names a format the plan can be written in.
bool IsPlanFormat(std::string_view path);

//! Writes the plan of designCase on the canvas of the plan view (1800 x 1200 drawing units)
//! to path, in the format of its extension. False with the reason in error for another
//! extension or a failed write; a failed write leaves an existing file as it was.
bool WritePlan(const std::string& path, const DesignCase& designCase, std::string& error);
