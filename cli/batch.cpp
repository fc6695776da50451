#include "cli/batch.h"

#include "cli/batch_row.h"
#include "cli/csv_reader.h"
#include "cli/message_text.h"
#include "cli/number_text.h"
#include "cli/program.h"
#include "engine/design_evaluation.h"
#include "engine/edition.h"
#include "engine/evaluation_bars.h"
#include "engine/jgj94_2008/design.h"
#include "engine/jgj94_94/design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <future>
#include <thread>
#include <vector>

const char* FirstMissingResult(const DesignResult& result)
{
    const std::array<std::pair<const char*, double>, 6> values = { {
        { "h0_corner", result.h0Corner },
        { "h0_column", result.h0Column },
        { "h0_shear", result.h0Shear },
        { "h0_selected", result.h0Selected },
        { "Asx", result.Asx },
        { "Asy", result.Asy },
    } };
    for (const auto& [name, value] : values) {
        if (!std::isfinite(value))
            return name;
    }
    return nullptr;
}

bool ParseCaseRow(std::string_view row, DesignCase& designCase, std::string& error)
{
    static const BatchColumns kLegacyColumns { {}, false, std::string(kBatchInputHeader) };
    return ParseBatchRow(row, kLegacyColumns, designCase, error);
}

void AppendResultFields(std::string& out, const DesignResult& result)
{
    for (double value : { result.h0Corner, result.h0Column, result.h0Shear, result.h0Selected,
             result.Asx, result.Asy }) {
        out += ',';
        AppendShortest(out, value);
    }
}

namespace {

//! ",16C25@150,7853.98…", or ",,nan" where no bars were chosen.
void AppendBarFields(std::string& out, const BarChoice& bars)
{
    const bool chosen = bars.status == BarStatus::Chosen;
    out.append(",").append(BarText(bars)).append(",");
    AppendShortest(out, chosen ? bars.provided : std::nan(""));
}

//! Calculates one row and appends its results: the six of every batch and, with more, the
//! thickness, the moments and the bars. Returns the six, for the results file. A legacy row
//! is calculated as the desktop program's calculation command does, whatever more says; a
//! row of the current code on its real-size layout, laid out when the row was read, and
//! without the texts the batch does not print.
DesignResult AppendRowResults(
    std::string& out, const DesignCase& designCase, const CapLayout& layout, bool more)
{
    const bool legacy = designCase.edition == CodeEdition::Jgj94_1994;
    if (!more) {
        const DesignResult result = CalculateDesign(designCase);
        AppendResultFields(out, result);
        return result;
    }
    const DesignEvaluation evaluation = legacy
        ? EvaluateDesign(designCase)
        : EvaluateJgj2008(
            designCase, layout.piles, layout.outline, std::nullopt, EvaluationTexts::NumbersOnly);
    const DesignResult result = legacy ? CalculateDesign(designCase) : LegacyResult(evaluation);
    AppendResultFields(out, result);
    if (legacy) {
        out += ",,,";
    } else {
        for (double value : { evaluation.thickness, evaluation.Mx, evaluation.My }) {
            out += ',';
            AppendShortest(out, value);
        }
    }
    // x then y; the three-pile cap's base band, then its first waist band (both are alike).
    const std::vector<BarGroup> bars
        = legacy ? CapBarsOf(designCase, evaluation) : CapBarsOf(designCase, layout, evaluation);
    for (std::size_t i = 0; i < 2; ++i)
        AppendBarFields(out, i < bars.size() ? bars[i].bars : BarChoice {});
    return result;
}

// Rows are calculated in chunks on worker threads and written in input order; a chunk of
// this many rows keeps each worker busy for milliseconds against a thread start's microseconds.
constexpr std::size_t kChunkRows = 4096;
// More workers than this gain little: the reading and writing thread becomes the limit.
constexpr unsigned kMostWorkers = 4;

struct RowSpan {
    std::size_t offset; //!< into Chunk::text
    std::size_t length;
    long long line; //!< where the row starts
    long long lastLine; //!< where it ends: later where a quoted field holds a line end
    bool overlong; //!< the row was longer than the reader's buffer; the text is why
};

struct SavedRow {
    long long line;
    DesignCase designCase;
    DesignResult result;
};

//! A run of input rows and everything they give, reused from chunk to chunk so that the
//! batch allocates nothing per row once the buffers have grown.
struct Chunk {
    std::string text;
    std::vector<RowSpan> rows;
    std::string output; //!< the result rows
    std::vector<BatchProblem> problems; //!< the rows left out, in row order
    std::vector<SavedRow> saved;
    bool incomplete = false;

    void Clear()
    {
        text.clear();
        rows.clear();
        output.clear();
        problems.clear();
        saved.clear();
        incomplete = false;
    }
};

void AppendMessage(
    std::string& messages, std::string_view inputName, long long line, std::string_view message)
{
    messages.append(kProgramName).append(": ").append(inputName).append(":");
    messages.append(std::to_string(line)).append(": ").append(message) += '\n';
}

//! Reads, calculates and formats the rows of one chunk; runs on a worker thread and touches
//! nothing but the chunk.
void ProcessChunk(Chunk& chunk, const BatchColumns& columns, bool keepRows)
{
    CsvFields fields;
    std::string error;
    CapLayout layout;
    for (const RowSpan& span : chunk.rows) {
        const std::string_view row(chunk.text.data() + span.offset, span.length);
        DesignCase designCase;
        BatchRowFault fault = BatchRowFault::Fields;
        if (span.overlong) {
            error = row;
        } else if (fields.Split(row, error, columns.wording)
            && ParseBatchFields(fields.Fields(), columns, designCase, error, &fault, &layout)) {
            // Every field a row is read from is a word or a number, which needs no quotes:
            // the row goes out as its fields, whatever quotes the input gave them.
            AppendJoined(chunk.output, fields.Fields());
            const DesignResult result
                = AppendRowResults(chunk.output, designCase, layout, columns.moreResults);
            chunk.output += '\n';
            if (keepRows)
                chunk.saved.push_back({ span.line, designCase, result });
            continue;
        }
        const auto kind = fault == BatchRowFault::Case ? BatchProblem::Kind::Refused
                                                       : BatchProblem::Kind::Unreadable;
        chunk.problems.push_back({ kind, span.line, error });
        chunk.incomplete = true;
    }
}

unsigned WorkerCount(unsigned requested)
{
    if (requested > 0)
        return requested;
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
}

class BatchRun {
public:
    BatchRun(const BatchStreams& streams, ResultSink* sink, unsigned workers, bool bars)
        : m_io(streams)
        , m_reader(streams.in)
        , m_sink(sink)
        , m_chunks(WorkerCount(workers))
        , m_bars(bars)
    {
    }
    int Run();

private:
    //! One worker calculates on the calling thread when the chunk is collected, which needs
    //! no thread support at all (the browser's build has none); more start threads.
    std::launch LaunchPolicy() const
    {
        return m_chunks.size() == 1 ? std::launch::deferred : std::launch::async;
    }
    bool ReadHeader();
    //! Fills chunk with the next rows; false when the input has ended.
    bool FillChunk(Chunk& chunk);
    bool WriteChunk(Chunk& chunk);
    void SaveRows(const Chunk& chunk);
    bool ReportWriteFailure();
    //! A problem with the input: into the problems asked for, else a line on err.
    void Report(BatchProblem problem);

    const BatchStreams& m_io;
    CsvReader m_reader;
    ResultSink* m_sink;
    std::vector<Chunk> m_chunks; //!< one per worker
    bool m_bars; //!< the output adds the bars even to a file of the nine legacy columns
    BatchColumns m_columns;
    std::string m_error;
    //! The input line whose result row the output took last: 0 before the header is out, 1
    //! for the header alone.
    long long m_lastLineWritten = 0;
    bool m_incomplete = false; //!< a row was left out or not saved
};

int BatchRun::Run()
{
    if (!ReadHeader())
        return kExitFailed;
    m_io.out << m_columns.header << kBatchResultHeader
             << (m_columns.moreResults ? kBatchMoreResultsHeader : "") << '\n';
    if (!m_io.out) {
        ReportWriteFailure();
        return kExitFailed;
    }
    m_lastLineWritten = 1;
    std::deque<std::pair<Chunk*, std::future<void>>> running;
    std::size_t nextChunk = 0;
    bool moreInput = true;
    while (moreInput || !running.empty()) {
        if (moreInput && running.size() < m_chunks.size()) {
            // The chunk after the last one started is the oldest, already written.
            Chunk& chunk = m_chunks[nextChunk++ % m_chunks.size()];
            moreInput = FillChunk(chunk);
            running.emplace_back(&chunk,
                std::async(LaunchPolicy(), ProcessChunk, std::ref(chunk), std::cref(m_columns),
                    m_sink != nullptr));
            continue;
        }
        Chunk& done = *running.front().first;
        running.front().second.get();
        running.pop_front();
        if (!WriteChunk(done))
            return kExitFailed; // the futures left wait for their workers as they go
    }
    if (!m_io.out.flush()) {
        ReportWriteFailure();
        return kExitFailed;
    }
    if (m_reader.ReadFailed()) {
        const std::string line = std::to_string(m_reader.LastLineNumber());
        Report({ BatchProblem::Kind::Input, 0,
            Worded(m_io.wording, "第 " + line + " 行之后读取失败",
                "reading failed after line " + line) });
        return kExitFailed;
    }
    return m_incomplete ? kExitFailed : kExitOk;
}

void BatchRun::Report(BatchProblem problem)
{
    if (m_io.problems != nullptr) {
        m_io.problems->push_back(std::move(problem));
        return;
    }
    m_io.err << kProgramName << ": " << m_io.inputName;
    if (problem.line > 0)
        m_io.err << ":" << problem.line;
    m_io.err << ": " << problem.message
             << (problem.kind == BatchProblem::Kind::Input ? "" : "; row left out") << "\n";
}

bool BatchRun::ReadHeader()
{
    const auto say = [this](std::string_view chinese, std::string_view english) {
        return Worded(m_io.wording, chinese, english);
    };
    std::string_view header;
    if (!m_reader.Next(header)) {
        const std::string expected(kBatchInputHeader);
        Report({ BatchProblem::Kind::Input, 0,
            m_reader.ReadFailed()
                ? say("读取失败", "reading failed")
                : say("文件为空，第一行应为表头 " + expected,
                    "the input is empty; expected the header line " + expected) });
        return false;
    }
    CsvFields names;
    std::string error;
    if (m_reader.Overlong())
        error = m_reader.OverlongMessage(m_io.wording);
    else if (!names.Split(header, error, m_io.wording))
        error = say("表头：", "the header: ") + error;
    else
        ReadBatchHeader(names.Fields(), m_bars, m_columns, error, m_io.wording);
    if (!error.empty()) {
        Report({ BatchProblem::Kind::Input, 1, error });
        return false;
    }
    return true;
}

bool BatchRun::FillChunk(Chunk& chunk)
{
    chunk.Clear();
    std::string_view row;
    while (chunk.rows.size() < kChunkRows) {
        if (!m_reader.Next(row))
            return false;
        const bool overlong = m_reader.Overlong();
        if (row.empty() && !overlong)
            continue;
        const std::size_t offset = chunk.text.size();
        if (overlong)
            chunk.text += m_reader.OverlongMessage(m_io.wording);
        else
            chunk.text.append(row);
        chunk.rows.push_back({ offset, chunk.text.size() - offset, m_reader.LineNumber(),
            m_reader.LastLineNumber(), overlong });
    }
    return true;
}

bool BatchRun::WriteChunk(Chunk& chunk)
{
    m_io.out.write(chunk.output.data(), static_cast<std::streamsize>(chunk.output.size()));
    // A chunk the output did not take is not saved either: the output and the results file
    // then both hold the rows up to the line the message names.
    if (!m_io.out)
        return ReportWriteFailure();
    for (BatchProblem& problem : chunk.problems)
        Report(std::move(problem));
    m_incomplete = m_incomplete || chunk.incomplete;
    if (m_sink != nullptr)
        SaveRows(chunk);
    if (!chunk.rows.empty())
        m_lastLineWritten = chunk.rows.back().lastLine;
    return true;
}

void BatchRun::SaveRows(const Chunk& chunk)
{
    for (const SavedRow& row : chunk.saved) {
        if (!EditionOf(row.designCase.edition).writesResultRows) {
            AppendMessage(m_error, m_io.inputName, row.line,
                "a row of code 2008 is not saved to " + m_sink->Name()
                    + ", which holds JGJ 94-94 results only");
            m_incomplete = true;
        } else if (const char* missing = FirstMissingResult(row.result)) {
            AppendMessage(m_error, m_io.inputName, row.line,
                std::string("no finite ") + missing + "; row not saved to " + m_sink->Name());
            m_incomplete = true;
        } else if (!m_sink->Append(row.designCase, row.result, m_error)) {
            const std::string reason = m_sink->Name() + ": " + m_error
                + "; this row and the rows after it are not saved";
            m_error.clear();
            AppendMessage(m_error, m_io.inputName, row.line, reason);
            m_incomplete = true;
            m_sink = nullptr;
        }
        m_io.err << m_error;
        m_error.clear();
        if (m_sink == nullptr)
            return;
    }
}

bool BatchRun::ReportWriteFailure()
{
    m_io.err << kProgramName << ": " << m_io.outputName << ": writing failed";
    if (m_lastLineWritten == 0)
        m_io.err << "; nothing was written\n";
    else
        m_io.err << " after line " << m_lastLineWritten << "\n";
    return false;
}

} // namespace

int RunBatch(const BatchStreams& streams, ResultSink* sink, unsigned workers, bool bars)
{
    return BatchRun(streams, sink, workers, bars).Run();
}
