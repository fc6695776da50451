// The results dialogs' depth for any front end: the h0 the engineer types, read and refused
// as the dialogs do, and the record evaluated afresh at it. The desktop's results dialogs and
// the page's go through these.
#pragma once

#include "document/ui_operations.h"

#include <optional>
#include <string>
#include <string_view>

//! The name the results dialogs give their depth edit in messages ("用户选定h0").
std::string SelectedDepthName();

//! The depth text as the selected depth of record [m] into h0: a text that is still the
//! depth's own shown text keeps the exact depth. The message for a text that is no number or
//! a depth the bars of the case cannot be computed for; h0 is then left as it was.
std::optional<std::string> ReadSelectedDepth(
    const CapResultRecord& record, std::string_view text, double& h0);

//! 确定 beside the depth: record evaluated afresh at the depth typed, or at its previous
//! depth when that is refused (the message is returned), as the dialogs compute the bars.
std::optional<std::string> RecomputeAtDepth(CapResultRecord& record, std::string_view text);

//! The results dialog's 计算结果存盘: the depth typed read (the message when refused, record
//! as it was), and record evaluated at it when its areas are of another depth, so that a saved
//! row holds the areas of its own depth even when 确定 was not pressed.
std::optional<std::string> AcceptDepth(CapResultRecord& record, std::string_view text);
