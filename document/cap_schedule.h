// The schedule of a project's caps (承台表): every cap evaluated by the engine at its chosen
// depth, and the one text of each of its cells for the screen, the CSV file and the PDF page.
#pragma once

#include "document/input_check.h"
#include "document/project.h"
#include "engine/cap_bars.h"
#include "engine/cap_quantities.h"
#include "engine/design_evaluation.h"
#include "engine/design_summary.h"

#include <string>
#include <vector>

//! One cap as the schedule presents it: its entry and the engine's evaluation.
struct ScheduleRow {
    std::string name;
    int count = 1;
    std::string remark;
    DesignCase designCase;
    bool depthChosen = false; //!< the engineer overruled the governing depth
    int pileCount = 0; //!< piles of the cap's layout
    //! The cap is beyond the limits of one that can be built (FindCapLimitProblem), as a
    //! project written by an earlier version may hold it: it is not evaluated (its results
    //! read "—") and its verdict names the reason.
    bool refused = false;
    DesignEvaluation evaluation; //!< at the chosen depth, else at the governing one
    DesignSummary summary;
    //! The bars at the evaluated depth (CapBarsOf): x then y, or the three-pile cap's base
    //! band and its two waist bands.
    std::vector<BarGroup> bars;
    //! What one of these caps takes (CapQuantitiesOf); its concrete and steel NaN for a cap
    //! that is refused (its size is still the layout's).
    CapQuantities quantities {};
};

//! The cap evaluated as the results dialog first shows it: at its chosen depth when it has
//! one, else at the governing depth; a cap the calculation refuses is not evaluated.
ScheduleRow EvaluateScheduleRow(const ProjectCap& cap);

//! Every cap of the project, in its order.
std::vector<ScheduleRow> EvaluateSchedule(const Project& project);

enum class ScheduleColumn {
    Name,
    Count,
    PileKind,
    Form,
    Piles,
    PileSize, //!< d [m]
    Spacing, //!< D [m]
    EdgeDistance, //!< c [m]
    Size, //!< the cap's overall size "A × B" [m]
    SizeA, //!< A, along x, for spreadsheets [m]
    SizeB, //!< B, along y [m]
    ColumnB, //!< the column side b, along x [m]
    ColumnH, //!< the column side h, along y [m]
    Grade,
    Load, //!< the load as one text: "R=2000 kN", or "F=6000 kN, Mx=120, My=0 kN·m"
    R, //!< the load's numbers, one column each, for spreadsheets [kN]
    F, //!< [kN]
    Mx, //!< [kN*m]
    My, //!< [kN*m]
    Edition,
    H0Governing,
    H0Chosen,
    Thickness,
    Asx,
    Asy,
    BarsX, //!< the bars from Asx, "16C25@150（HRB400）"; the base band of the three-pile cap
    BarsY, //!< the bars from Asy; each waist band of the three-pile cap
    Concrete, //!< of one cap [m3] (ScheduleConcrete)
    Steel, //!< of one cap [kg] (ScheduleSteel)
    ConcreteAll, //!< of all the caps of the row, count × Concrete [m3]
    SteelAll, //!< count × Steel [kg]
    Utilisation,
    LargestCheck,
    Verdict,
    Remark,
};

struct ScheduleColumnInfo {
    ScheduleColumn column;
    const char* title; //!< UTF-8, with the unit in brackets
    bool numeric; //!< sorts by ScheduleSortKey, not by its text
    //! Its cell is a number: in the CSV a number or nothing, so that a spreadsheet sums it.
    bool number;
};

//! The columns of the table on screen and on paper, in order.
const std::vector<ScheduleColumnInfo>& ScheduleTableColumns();
//! The columns of the CSV file: the same, with the load as numbers instead of text.
const std::vector<ScheduleColumnInfo>& ScheduleCsvColumns();

//! The cell's text: inputs as the dialog shows them, depths to the millimetre [m], areas to
//! 0.1 mm2, utilisations to three decimals, concrete to 0.001 m3 and steel to 0.1 kg, "—" for
//! a value that is not a number or does not apply (R for a cap of the current code, F, Mx and
//! My for a legacy one, the legacy edition's thickness and concrete), the verdict as the
//! sheet words it (VerdictText), "不予计算：<reason>" for a refused cap. The same in every
//! locale.
std::string ScheduleCell(const ScheduleRow& row, ScheduleColumn column);
//! The cell as the CSV file writes it: ScheduleCell's, with nothing in place of "—" in a
//! column of numbers, and the bars as their marks alone ("底边 8B20@130"), as every file
//! writes them.
std::string ScheduleCsvCell(const ScheduleRow& row, const ScheduleColumnInfo& column);

//! The concrete of one cap of the row as the schedule states it: CapQuantities' rounded to
//! 0.001 m3, so that count × it and the totals add up as printed; NaN where there is none.
double ScheduleConcrete(const ScheduleRow& row);
//! The steel of one cap, bottom and top bars, rounded to 0.1 kg; NaN where it is not known.
double ScheduleSteel(const ScheduleRow& row);

//! The project's totals: caps of every row, and count × the quantities as the rows state them.
//! The quantities are summed as whole litres and tenths of a kilogram, so that the totals are
//! the sums of the figures printed, however many rows there are.
struct ScheduleTotals {
    std::size_t kinds = 0; //!< rows
    long long caps = 0; //!< the rows' counts summed
    long long litres = 0; //!< concrete [0.001 m3] of the rows that have it
    long long tenthsOfKg = 0; //!< steel [0.1 kg] of the rows that have it
    std::size_t withoutConcrete = 0; //!< rows left out of concrete (legacy, refused)
    std::size_t withoutSteel = 0; //!< rows left out of steel (refused, no bars fit)

    void Add(const ScheduleRow& row);
    double Concrete() const { return static_cast<double>(litres) * 0.001; } //!< [m3]
    double Steel() const { return static_cast<double>(tenthsOfKg) * 0.1; } //!< [kg]
};
ScheduleTotals ScheduleTotalsOf(const std::vector<ScheduleRow>& rows);

//! The totals as one line, in the interface language on screen, as written on paper:
//! "共 3 种承台，合计 7 个；混凝土 12.345 m³，钢筋 678.9 kg", with the rows a quantity leaves
//! out named after it ("混凝土 7.500 m³（不含 2 种承台：原算法不定承台厚度，或不予计算）").
std::string ScheduleTotalsText(const ScheduleTotals& totals, bool onScreen);
//! The cell as the schedule window shows it: its words (pile kind, cap form, bars, check,
//! verdict) in the interface language (UiText). Files and paper keep ScheduleCell's.
std::string ScheduleCellOnScreen(const ScheduleRow& row, ScheduleColumn column);
//! The column's title in the interface language, for the schedule window.
std::string ScheduleTitleOnScreen(const ScheduleColumnInfo& column);

//! The number a numeric column sorts by (NaN sorts as the smallest); 0 for a text column.
double ScheduleSortKey(const ScheduleRow& row, ScheduleColumn column);

//! A cap of the project that the calculation refuses, and why.
struct RefusedCap {
    std::size_t index; //!< its place in the project, from 0
    std::string name;
    std::string reason; //!< FindCapLimitProblem's message
};

//! Every cap of the project beyond the limits of one that can be built, in order, with the
//! reason in the language asked for.
std::vector<RefusedCap> FindRefusedCaps(
    const Project& project, MessageLanguage language = MessageLanguage::Interface);

//! "承台“CT-3”：<reason>" in the interface language, the words an engineer reads first about a
//! refused cap.
std::string RefusedCapText(const RefusedCap& cap);

//! The CSV file of the schedule: UTF-8 with a byte-order mark, so that a spreadsheet reads
//! the Chinese texts, a header of ScheduleCsvColumns' titles, one line per cap (ScheduleCsvCell),
//! CR LF line ends, and no line of totals, which a spreadsheet summing a column would count
//! twice. A text cell that a spreadsheet would take for a formula (starting with = + - @) is
//! kept as text by a leading apostrophe.
std::string ScheduleCsv(const Project& project);

//! Writes ScheduleCsv to path atomically; false with the system's reason in error.
bool WriteScheduleCsv(const std::string& path, const Project& project, std::string& error);
