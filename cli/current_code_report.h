// The parts of the summary and of the JSON object that only a JGJ 94-2008 case has: its
// inputs and strengths, the pile reactions, each check with its clause, demand, capacity and
// utilisation, the thickness, the moments and the notes.
#pragma once

#include "cli/case_report.h"

#include <string>
#include <string_view>
#include <vector>

//! The edition as the JSON object's "code" names it.
inline constexpr const char* kCurrentCodeName = "JGJ 94-2008";
//! The summary's second line for the edition.
inline constexpr const char* kCurrentCodeHeading
    = "Code: JGJ 94-2008, concrete and bars of GB 50010-2010\n";

//! The summary lines of F, Mx, My, the bar grade and a_s.
void AppendCurrentCodeInputs(std::string& out, const DesignCase& designCase);
//! The summary lines of ft, fc (GB 50010-2010) and fy of the case's grades.
void AppendCurrentCodeStrengths(std::string& out, const DesignCase& designCase);
//! The summary's sections of the reactions, the checks at the selected depth (their details
//! in the wording asked for), the governing depth and thickness, and the moments and areas.
void AppendCurrentCodeResults(std::string& out, const CaseReport& report, Wording wording);
//! The summary's section of the plausibility notes in the wording asked for, when there are
//! any.
void AppendCurrentCodeNotes(std::string& out, const DesignEvaluation& evaluation, Wording wording);

//! The JSON members F, Mx, My, steel and as, the last one closing the object.
void AppendJsonCurrentCodeInputs(
    std::string& out, std::string_view indent, const DesignCase& designCase);
//! The JSON members ft, fc and fy, the last one closing the object.
void AppendJsonCurrentCodeStrengths(
    std::string& out, std::string_view indent, const DesignCase& designCase);
//! The JSON members of the results: reactions_kN, checks, governing_check, h0_governing,
//! h0_selected, h0_chosen, h, Mx_kNm, My_kNm, Asx, Asy, Asx_min, Asy_min, Mx_top_kNm,
//! My_top_kNm, Asx_top, Asy_top, bending_terms, deep_beam.
void AppendJsonCurrentCodeResults(
    std::string& out, std::string_view indent, const CaseReport& report);
//! The member "notes", a list of texts, closing the object.
void AppendJsonNotes(
    std::string& out, std::string_view indent, const std::vector<std::string>& notes);
