// The cap plan as a DXF R12 drawing at real size, for CAD programs.
#pragma once

#include "engine/design_case.h"

#include <string>

//! Layer names and their ACI colours, after the screen's pens (red 1, blue 5, black 7).
inline constexpr const char* kDxfPileLayer = "PILE";
inline constexpr const char* kDxfCapLayer = "CAP";
inline constexpr const char* kDxfColumnLayer = "COLUMN";
inline constexpr const char* kDxfTextLayer = "TEXT";
inline constexpr int kDxfPileColor = 1;
inline constexpr int kDxfCapColor = 7;
inline constexpr int kDxfColumnColor = 5;
inline constexpr int kDxfTextColor = 7;

//! Height of the plan's texts [mm]: about the screen font's letters at 20 mm a pixel.
inline constexpr double kDxfTextHeight = 200;

//! The DXF R12 text of the plan: millimetres ($INSUNITS 4), y up, the column centre at the
//! origin; round piles as circles, square piles, the column and the cap outline as closed
//! polylines, and the plan's three texts in GBK ($DWGCODEPAGE ANSI_936). Empty with the
//! reason in error when the drawing could not be made.
std::string CapPlanDxf(PileKind pileKind, const DesignCase& designCase, std::string& error);

//! UTF-8 text as GBK bytes (code page 936); false when a character has no GBK code.
bool Utf8ToGbk(const std::string& utf8, std::string& gbk);
