// The columns of a batch file and one of its rows read into a design case: the nine columns
// of the legacy edition and, optionally after them, the inputs of JGJ 94-2008.
#pragma once

#include "engine/cap_layout.h"
#include "engine/design_case.h"
#include "engine/wording.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

//! The nine input columns every batch file starts with, as kBatchInputHeader names them.
inline constexpr std::array<std::string_view, 9> kBatchInputColumns
    = { "pile", "form", "grade", "d", "D_ratio", "c_ratio", "b", "h", "R" };

//! The input columns that may follow the nine, each at most once, in any order: the code
//! edition (94 or 2008; empty is 94), the column's force F [kN] and moments Mx, My [kN*m],
//! the bar grade and a_s [m].
inline constexpr std::array<std::string_view, 6> kCurrentCodeColumns
    = { "code", "F", "Mx", "My", "steel", "as" };

//! The result columns added after the six of every batch when the input has any of the
//! columns above, or when the bars are asked for: the cap thickness h [m] and the moments at
//! the column faces [kN*m] (empty for a JGJ 94-94 row), and the bars each way with their
//! provided areas [mm2]. A three-pile cap's x bars are its base band, its y bars each of
//! its two waist bands.
inline constexpr std::string_view kBatchMoreResultsHeader
    = ",h,Mx_kNm,My_kNm,bars_x,Asx_provided,bars_y,Asy_provided";

//! How the rows of one batch file are laid out.
struct BatchColumns {
    //! The columns after the nine, as indices into kCurrentCodeColumns, in the header's order.
    std::vector<std::size_t> extras;
    //! The output adds the columns of kBatchMoreResultsHeader.
    bool moreResults = false;
    //! The header the rows follow, for messages and the output.
    std::string header;
    //! The language of the messages about the rows.
    Wording wording = Wording::English;
};

//! What ParseBatchFields found wrong with a row: a field it could not read, or the case the
//! fields make, which the calculation refuses as the desktop refuses it before calculating.
enum class BatchRowFault { Fields, Case };

//! Reads the header's column names (a CSV record split, its quotes taken off): the nine
//! columns of kBatchInputHeader, then any of kCurrentCodeColumns. bars: the output adds the
//! bars even to a file of the nine columns alone. False with the message in error. The
//! message, and those about the rows read with columns, come in the wording asked for; a
//! refused case's in the document's words (FindInputProblem).
bool ReadBatchHeader(std::span<const std::string_view> names, bool bars, BatchColumns& columns,
    std::string& error, Wording wording = Wording::English);

//! Reads the fields of one data row laid out as columns say into designCase. The legacy
//! sizes and R must be finite and positive; a row of code 2008 leaves R empty and gives F
//! (its moments 0, bar grade HRB400 and a_s 0.1 m unless given); a row of code 94 leaves the
//! current code's columns empty. A cap the calculation refuses as a whole (FindInputProblem:
//! overlapping piles, a pile out of the cap …) is refused with its message. On failure error
//! names the field and says what is wrong, and fault (when given) says whether a field or the
//! whole case was refused. layout, when given, receives a row of code 2008's real-size layout
//! (ComputeCapLayout), which the check lays out anyway, for the calculation to reuse.
bool ParseBatchFields(std::span<const std::string_view> fields, const BatchColumns& columns,
    DesignCase& designCase, std::string& error, BatchRowFault* fault = nullptr,
    CapLayout* layout = nullptr);

//! ParseBatchFields of one data row's CSV record (without its line end); a record whose
//! quotes do not split is refused with the reason.
bool ParseBatchRow(
    std::string_view row, const BatchColumns& columns, DesignCase& designCase, std::string& error);
