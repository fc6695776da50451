// Many design cases at once: CSV rows in, the same rows with their six results out, streamed
// through fixed buffers so that memory does not grow with the input.
#pragma once

#include "engine/design_result.h"
#include "engine/design_case.h"
#include "engine/wording.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

//! The input columns, in order: pile kind, cap form, grade name, d [m], D/d, c/d, b [m],
//! h [m], R [kN].
inline constexpr std::string_view kBatchInputHeader = "pile,form,grade,d,D_ratio,c_ratio,b,h,R";
//! The result columns the output adds after the input columns: depths [m], areas [mm2].
inline constexpr std::string_view kBatchResultHeader
    = ",h0_corner,h0_column,h0_shear,h0_selected,Asx,Asy";

//! Where a batch also saves its results (the results file of the desktop program).
class ResultSink {
public:
    virtual ~ResultSink() = default;
    //! Saves one row; false with the reason in error when the write failed.
    virtual bool Append(
        const DesignCase& designCase, const DesignResult& result, std::string& error)
        = 0;
    //! The file name, for messages.
    virtual const std::string& Name() const = 0;
};

//! The name of the first of the six results that is not a finite number ("h0_corner" …),
//! or nullptr when all six are; a result row is saved only when all six are.
const char* FirstMissingResult(const DesignResult& result);

//! Reads one data row of the nine legacy columns (a CSV record without its line end) into
//! designCase: the six numbers must be finite and positive and the cap one that can be built,
//! as for one case. On failure error names the field and says what is wrong.
bool ParseCaseRow(std::string_view row, DesignCase& designCase, std::string& error);

//! Appends the six results, each after a comma, as shortest round-trip decimals.
void AppendResultFields(std::string& out, const DesignResult& result);

//! A row a batch left out, or what stopped it before the first row, for a caller that lists
//! them in its own words and layout (the browser edition) rather than as the calculator's
//! lines on err.
struct BatchProblem {
    enum class Kind {
        Input, //!< the input as a whole (empty, its header): no row was read
        Unreadable, //!< a row whose fields could not be read
        Refused, //!< a row whose case the calculation refuses, as the desktop does
    };
    Kind kind;
    long long line; //!< where the row starts; 1 for the header, 0 for the input as a whole
    //! What is wrong, without the program's name, the input or the line: in the batch's
    //! wording, a refused case's in the document's words (FindInputProblem), as the desktop
    //! shows them before its translation.
    std::string message;

    bool operator==(const BatchProblem&) const = default;
};

//! The streams of one batch and their names for messages.
struct BatchStreams {
    std::istream& in;
    std::string_view inputName; //!< the input file, or "<stdin>"
    std::ostream& out;
    std::string_view outputName; //!< the output file, or "<stdout>"
    std::ostream& err;
    //! The language of the messages about the input and its rows.
    Wording wording = Wording::English;
    //! Where those messages go instead of err, when given (the others, about the output and
    //! the results file, always go to err).
    std::vector<BatchProblem>* problems = nullptr;
};

//! Reads the CSV from in (CsvReader: quoted fields, a byte order mark, CR LF) and writes the
//! header and one result row per readable row to out, the row's fields without their quotes.
//! The input has the nine columns of kBatchInputHeader and optionally those of JGJ 94-2008
//! after them (batch_row.h); the output adds the six results and, when the input has any of
//! those columns or bars is true, the thickness, the moments and the bars. Each unreadable
//! row is left out with a message on err naming the input, the line and the field (or in
//! problems). Every
//! legacy result whose six values are finite also goes to sink when there is one; a row of
//! code 2008 is not saved, with a message.
//! Rows are calculated on workers threads (0: as many as help, up to a few; 1: on the calling
//! thread, without starting one) and written in input order. When out refuses a write the
//! batch stops, saying after which input line the output holds its last row (exact when out
//! writes through at once, as the calculator's output does); the rows the output did not take
//! are not saved either. Returns the exit status: 0 when every row was read (and saved),
//! else 1.
int RunBatch(const BatchStreams& streams, ResultSink* sink = nullptr, unsigned workers = 0,
    bool bars = false);
