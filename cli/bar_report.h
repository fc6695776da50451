// The bars to place, as the calculator's summary and JSON object give them for either code
// edition: each group's bars, provided, required and minimum areas, and why when by detailing.
#pragma once

#include "document/catalogue.h"
#include "engine/cap_bars.h"

#include <string>
#include <string_view>
#include <vector>

//! What the two areas Asx and Asy are, in English and Chinese: bars along x and y, or the
//! three-pile cap's bars along its bottom edge and along each waist edge.
struct AreaMeaning {
    const char* asx;
    const char* asy;
    const char* asxChinese;
    const char* asyChinese;
};

AreaMeaning AreaMeaningOf(CapForm form);

//! The group's name in the JSON object and the batch: "x", "y", "base_band",
//! "left_waist_band", "right_waist_band".
const char* BarRunKey(BarRun run);

//! A choice's status in the JSON object: "chosen", "nothing_fits", "not_computable".
const char* BarStatusKey(BarStatus status);

//! Appends the summary's section of the bars: one block of lines per group, in CapBarsOf's
//! order, the cap at effective depth h0 [m]; why bars are by detailing in words' language.
void AppendBarSection(
    std::string& out, const std::vector<BarGroup>& bars, double h0, const Catalogue& words);

//! Appends the member "bars": a list of one object per group, at indent.
void AppendJsonBars(
    std::string& out, std::string_view indent, const std::vector<BarGroup>& bars, bool last);
