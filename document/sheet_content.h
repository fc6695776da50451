// The calculation sheet of one calculation as sections of rows of words and numbers,
// composed once from the engine's evaluation: the desktop paints it on PDF files and
// printers, the page renders it as HTML, so that both carry the same rows.
#pragma once

#include "document/catalogue.h"
#include "document/ui_operations.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

//! One strength check at the selected effective depth, as the engine evaluated it.
struct SheetCheckRow {
    std::string check {}; //!< "角桩冲切", "整体冲切" or "剪切", with its clause where it has one
    std::string capacity {}; //!< the check's capacity [kN], or "—" without a depth to check at
    std::string demand {}; //!< the force it must carry [kN] (R; Nl, Fl or V of the current code)
    std::string utilisation {}; //!< demand / capacity, or "—" when the capacity is not positive
    //! "满足", "满足（在求解精度内）" (at or above its own required depth, above 1.0 by no more
    //! than the depth search's tolerance) or "不满足"
    std::string verdict {};
    bool exceeded = false; //!< the check fails at this depth
    //! Current code: the formula and how the cap form applies it; the governing pile or section,
    //! or why the check is not required. Empty for the legacy edition.
    std::string method {};
    std::string detail {};
    std::vector<std::string> terms {}; //!< the intermediate values, "symbol = value unit"
};

//! A line of a section: a row of one or two cells (the second from the middle of the page),
//! or a text wrapped to the page's width.
struct SheetLine {
    std::vector<std::string> cells {};
    bool wrapped = false;
};

//! What a section of the sheet holds, for the renderer to place it (and the page to name it).
enum class SheetSection {
    Inputs, //!< the inputs and the materials
    Plan, //!< the dimensioned plan at its true scale
    Reactions, //!< the current code's net pile reactions
    Depths, //!< the required, governing and selected depths
    Checks, //!< each check at the selected depth
    Steel, //!< the bending's areas
    Bars, //!< the bars chosen for them, under the areas' heading
    Notes, //!< what makes an engineer look twice
    Piles, //!< JGJ 94-2008 from the building's loads: Gk and the pile forces (then their checks)
};

//! The plan's frame on the sheet's A4 page, within its 20 mm margins and the rows' indent
//! [mm]; the drawing takes it less its own margin, at the largest scale that fits.
inline constexpr double kSheetPlanFrameWidth = 166;
inline constexpr double kSheetPlanFrameHeight = 85;
//! The frame of a plan that carries the checker's marks (the pile numbers, the axes and the
//! moments' sense): taller, so that the piles stay large enough to hold their numbers [mm].
inline constexpr double kSheetMarkedPlanFrameHeight = 110;

//! One section: its heading (numbered by the sheet) and its lines, or its checks table.
struct SheetBlock {
    SheetSection section = SheetSection::Inputs;
    //! Without its number. The plan's holds %1 for its scale ("1:50"), which only the
    //! drawing at the paper's frame decides. Empty: the block goes on under the heading
    //! before it.
    std::string heading {};
    std::string number {}; //!< "一、", or "1. " in English; empty without a heading
    int keepWithHeading = 1; //!< lines kept on the heading's page
    std::vector<SheetLine> lines {};
    std::vector<std::string> checkHeadings {}; //!< Checks: 验算项目, 承载力, R, …
    std::vector<SheetCheckRow> checks {};
    //! Plan: the height of its frame [mm], and whether it carries the pile numbers the checks
    //! name, the axes and the sense of the moments (the current code's, whose checks name
    //! piles and take moments).
    double planHeight = kSheetPlanFrameHeight;
    bool planMarks = false;
};

//! The title block a project's sheet carries (the project, its part, the cap, how many of it,
//! and who designed, checked and approved it); empty for a single calculation.
struct SheetTitleBlock {
    std::string project {}, part {}, cap {}, count {}, designer {}, checker {}, approver {};
};

struct SheetContent {
    std::string title {};
    std::string program {}; //!< "程序：承台计算 1.0.0"
    std::string date {}; //!< "日期：2026-05-04"
    SheetTitleBlock titleBlock {};
    std::vector<SheetBlock> blocks {};
    std::string basis {}; //!< what the formulas rest on

    //! The block of a section; nullptr when the sheet has none.
    const SheetBlock* Find(SheetSection section) const;
};

//! The title block every page of a sheet carries, as two rows of cells "label：value": the
//! project (工程名称), its part or number, the cap and how many of it; the program with its
//! version, the date, and who designed, checked and approved it (设计, 校对, 审核). A value the
//! sheet's title block does not give stays blank, a line for the name to be written on.
std::vector<std::vector<std::string>> TitleBlockRows(
    const SheetContent& sheet, const Catalogue& words);

//! "第 2 页 共 3 页", the number a sheet's page carries at its foot.
std::string SheetPageNumber(int page, int pages, const Catalogue& words);

//! The sheet of record dated isoDate ("2026-05-04") in the words of a catalogue: its case,
//! and its evaluation at the selected depth as the engine gave it (required depths, governing
//! check, capacities, verdicts, bars), of either code edition. Numbers are written the same in
//! every locale: depths to the millimetre, areas to 0.1 mm2; a value that could not be found
//! is "—". The desktop's and the command line's sheets are Chinese (ChineseCatalogue).
SheetContent ComposeSheet(
    const CapResultRecord& record, std::string_view isoDate, const Catalogue& words);

//! The record of a fresh calculation of designCase, for a sheet without the results dialog
//! (the command line, a project's book): evaluated at the governing depth, as the dialog first
//! shows it, or at h0 [m] when given (NaN capacities and areas for a depth that is not
//! positive).
CapResultRecord CalculateResultRecord(
    const DesignCase& designCase, std::optional<double> h0 = std::nullopt);
