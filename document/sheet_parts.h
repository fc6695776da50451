// What both code editions' calculation sheets write alike: their numbers, the words of a
// catalogue, a check's row and the depths, and the bars chosen. For the two presenters of the
// sheet (sheet_jgj94_94.cpp, sheet_jgj94_2008.cpp) alone.
#pragma once

#include "document/sheet_content.h"
#include "engine/cap_bars.h"
#include "engine/design_evaluation.h"

#include <initializer_list>
#include <string>
#include <vector>

//! A sheet's text of the context "CalculationSheet" (or of another, by key) in the words of
//! the sheet, with its markers %1 … replaced by args.
std::string Phrase(
    const Catalogue& words, TextKey key, std::initializer_list<std::string> args = {});

//! A number to a fixed count of decimals, the same in every locale, as printf and the results
//! row write it (a depth of 1.0625 m is 1.062 here as in the row); "—" when not finite.
std::string SheetFixed(double value, int decimals);
//! An input or a force as the input dialog shows it (up to 15 significant digits): an R of
//! 2000.125 kN reads 2000.125, in the inputs and in the checks alike.
std::string SheetEntry(double value);
//! A depth to the millimetre with its unit, "1.047 m"; "—" when not finite.
std::string SheetDepth(double h0);
//! An area to 0.1 mm2 with its unit, "7854.0 mm²"; "—" when not finite.
std::string SheetArea(double area);
//! A ratio as a percentage to three decimals, "0.202%"; "—" when not finite.
std::string SheetPercent(double ratio);

//! A check's name ("角桩冲切") in the sheet's words.
std::string CheckNameIn(const Catalogue& words, CheckKind kind);
//! A check's verdict ("满足（在求解精度内）", "不需验算") in the sheet's words.
std::string VerdictIn(const Catalogue& words, const CheckResult& check);

//! A check at the selected depth, as the legacy sheet writes it: the name with its clause,
//! the capacity to 0.1 kN, the demand as typed, the ratio to 0.001 and the verdict; "—" and
//! no verdict without a depth to check at.
SheetCheckRow CheckRowOf(const Catalogue& words, const CheckResult& check);

//! The governing and the selected depth, under the lines of each check's own.
std::vector<std::string> GoverningDepthLines(
    const Catalogue& words, const DesignEvaluation& evaluation);

//! A section with a heading in the sheet's words.
SheetBlock Block(SheetSection section, std::string heading);
//! The checks' section at the selected depth h0 [m], its rows to come: the table's header
//! names the demand and the utilisation as the edition writes them.
SheetBlock ChecksBlock(const Catalogue& words, double h0, TextKey demand, TextKey utilisation);
//! A line of one or two cells.
SheetLine Row(std::vector<std::string> cells);
//! A text wrapped to the page's width.
SheetLine Wrapped(std::string text);

//! The current code's intermediate values, a few to a line, each as the sheet prints it:
//! "β0x = 0.8842", "Fl = 3600.0 kN".
std::vector<std::string> TermLines(const Catalogue& words, const std::vector<CheckTerm>& terms);

//! The bars to place for each group (either edition): required and minimum area, the bars,
//! the provided area and, with a thickness, the ratio; why when they are not the bending's.
std::vector<std::string> BarLines(const Catalogue& words, const std::vector<BarGroup>& groups);

//! The legacy sheet's bars, short enough to stand beside the areas they carry: one cell for
//! Asx's bars and one for Asy's ("选用 21C22@130（HRB400），实配 As = 7982.8 mm²"; a
//! three-pile cap's two waist bands in one, "每腰选用 …").
std::vector<std::string> LegacyBarCells(
    const Catalogue& words, const std::vector<BarGroup>& groups);

//! Why a group's bars are not the bending's (by the minimum, by detailing), one line each.
std::vector<std::string> BarNotes(const Catalogue& words, const std::vector<BarGroup>& groups);

//! A deep flexural member's horizontal and vertical distributed bars: the least ratio, the
//! bars of each face and the ratio provided; nothing for a cap that is not one.
std::vector<std::string> DistributedBarLines(
    const Catalogue& words, const DeepBeamDesign& deepBeam);

//! The presenters, chosen once by the evaluation's edition: each fills the sheet's sections
//! and its basis.
void ComposeJgj94_94Sheet(
    const CapResultRecord& record, const Catalogue& words, SheetContent& sheet);
void ComposeJgj94_2008Sheet(
    const CapResultRecord& record, const Catalogue& words, SheetContent& sheet);

//! JGJ 94-2008's bending under the areas' heading (the formula and its rule for the form, the
//! moments, the areas and the minimum of 4.2.3, the cap thickness), then the bars.
void AddJgj94_2008SteelBlocks(
    const Catalogue& words, const CapResultRecord& record, SheetContent& sheet);
//! True where the case holds any of the building's loads beyond F, Mx, My (a combination, a
//! horizontal force, the foundation, a pile capacity, the column's grade): its sheet then has
//! the pile checks; a case without them keeps its sheet of before.
bool HasBuildingLoads(const DesignCase& designCase);
//! The loads among the inputs: the combinations (or the case's own horizontal forces), the
//! foundation, the pile capacities and the column's grade.
std::vector<SheetLine> LoadInputRows(const Catalogue& words, const DesignCase& designCase);
//! "组合 B1（基本组合）": the combination a cap check comes of, or "" where the case has no list.
std::string CapCheckCombination(const Catalogue& words, const DesignCase& designCase, int index);
//! The section 桩基竖向承载力验算 (Gk, each standard combination's pile forces, the pile checks)
//! and the local compression under the column.
void AddJgj94_2008PileBlocks(
    const Catalogue& words, const CapResultRecord& record, SheetContent& sheet);
//! What JGJ 94-2008's sheet rests on.
std::string Jgj94_2008Basis(const Catalogue& words);
