#include "cli/batch.h"

#include "cli/case_fields.h"
#include "cli/line_reader.h"
#include "cli/message_text.h"
#include "cli/number_text.h"
#include "cli/program.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kFieldCount = 9;
constexpr std::array<std::string_view, kFieldCount> kFieldNames
    = { "pile", "form", "grade", "d", "D_ratio", "c_ratio", "b", "h", "R" };
// Spreadsheets often start a UTF-8 CSV with a byte order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using Fields = std::array<std::string_view, kFieldCount>;

bool SplitFields(std::string_view row, Fields& fields, std::string& error)
{
    std::size_t count = 0;
    for (;;) {
        const std::size_t comma = row.find(',');
        if (count == kFieldCount) {
            error = "unexpected field after \"R\" (more than " + std::to_string(kFieldCount)
                + " fields; expected " + std::string(kBatchInputHeader) + ")";
            return false;
        }
        fields[count++] = row.substr(0, comma);
        if (comma == std::string_view::npos)
            break;
        row.remove_prefix(comma + 1);
    }
    if (count < kFieldCount) {
        error = "field \"" + std::string(kFieldNames[count]) + "\" is missing ("
            + std::to_string(count) + " of " + std::to_string(kFieldCount) + " fields)";
        return false;
    }
    return true;
}

bool FieldError(
    std::size_t index, std::string_view text, std::string_view reason, std::string& error)
{
    error = "field \"" + std::string(kFieldNames[index]) + "\": " + QuotedText(text) + " "
        + std::string(reason);
    return false;
}

} // namespace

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
    Fields fields;
    if (!SplitFields(row, fields, error))
        return false;
    DesignCase parsed;
    if (!ParsePileKind(fields[0], parsed.pileKind))
        return FieldError(0, fields[0], "is not a pile kind (round or square)", error);
    if (!ParseCapForm(fields[1], parsed.capForm))
        return FieldError(1, fields[1], "is not a cap form (" + CapFormList() + ")", error);
    parsed.gradeIndex = FindConcreteGrade(fields[2]);
    if (parsed.gradeIndex < 0)
        return FieldError(2, fields[2], "is not a concrete grade (" + GradeList() + ")", error);
    double* const numbers[]
        = { &parsed.d, &parsed.spacingRatio, &parsed.edgeRatio, &parsed.b, &parsed.h, &parsed.R };
    std::string reason;
    for (std::size_t index = 3; index < kFieldCount; ++index) {
        if (!ParsePositiveNumber(fields[index], *numbers[index - 3], reason))
            return FieldError(index, fields[index], reason, error);
    }
    designCase = parsed;
    return true;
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

// Rows are calculated in chunks on worker threads and written in input order; a chunk of
// this many rows keeps each worker busy for milliseconds against a thread start's microseconds.
constexpr std::size_t kChunkRows = 4096;
// More workers than this gain little: the reading and writing thread becomes the limit.
constexpr unsigned kMostWorkers = 4;

struct RowSpan {
    std::size_t offset; //!< into Chunk::text
    std::size_t length;
    long long line;
    bool overlong; //!< the line was longer than the reader's buffer; its text is gone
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
    std::string messages; //!< the lines for err, in row order
    std::vector<SavedRow> saved;
    bool incomplete = false;

    void Clear()
    {
        text.clear();
        rows.clear();
        output.clear();
        messages.clear();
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
void ProcessChunk(Chunk& chunk, std::string_view inputName, bool keepRows)
{
    std::string error;
    for (const RowSpan& span : chunk.rows) {
        const std::string_view row(chunk.text.data() + span.offset, span.length);
        DesignCase designCase;
        if (span.overlong) {
            error = "the line is longer than " + std::to_string(kLongestLine)
                + " bytes; row left out";
        } else if (ParseCaseRow(row, designCase, error)) {
            const DesignResult result = CalculateDesign(designCase);
            chunk.output.append(row);
            AppendResultFields(chunk.output, result);
            chunk.output += '\n';
            if (keepRows)
                chunk.saved.push_back({ span.line, designCase, result });
            continue;
        } else {
            error += "; row left out";
        }
        AppendMessage(chunk.messages, inputName, span.line, error);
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
    BatchRun(const BatchStreams& streams, ResultSink* sink, unsigned workers)
        : m_io(streams)
        , m_reader(streams.in)
        , m_sink(sink)
        , m_chunks(WorkerCount(workers))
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

    const BatchStreams& m_io;
    LineReader m_reader;
    ResultSink* m_sink;
    std::vector<Chunk> m_chunks; //!< one per worker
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
    m_io.out << kBatchInputHeader << kBatchResultHeader << '\n';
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
                std::async(LaunchPolicy(), ProcessChunk, std::ref(chunk), m_io.inputName,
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
        m_io.err << kProgramName << ": " << m_io.inputName << ": reading failed after line "
                 << m_reader.LineNumber() << "\n";
        return kExitFailed;
    }
    return m_incomplete ? kExitFailed : kExitOk;
}

bool BatchRun::ReadHeader()
{
    std::string_view header;
    if (!m_reader.Next(header)) {
        m_io.err << kProgramName << ": " << m_io.inputName;
        if (m_reader.ReadFailed())
            m_io.err << ": reading failed\n";
        else
            m_io.err << ": the input is empty; expected the header line " << kBatchInputHeader
                     << "\n";
        return false;
    }
    if (header.starts_with(kByteOrderMark))
        header.remove_prefix(kByteOrderMark.size());
    if (header != kBatchInputHeader) {
        m_io.err << kProgramName << ": " << m_io.inputName << ":1: the header is "
                 << QuotedText(header) << ", expected \"" << kBatchInputHeader << "\"\n";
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
        if (row.empty() && !m_reader.Overlong())
            continue;
        chunk.rows.push_back(
            { chunk.text.size(), row.size(), m_reader.LineNumber(), m_reader.Overlong() });
        chunk.text.append(row);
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
    m_io.err << chunk.messages;
    m_incomplete = m_incomplete || chunk.incomplete;
    if (m_sink != nullptr)
        SaveRows(chunk);
    if (!chunk.rows.empty())
        m_lastLineWritten = chunk.rows.back().line;
    return true;
}

void BatchRun::SaveRows(const Chunk& chunk)
{
    for (const SavedRow& row : chunk.saved) {
        if (const char* missing = FirstMissingResult(row.result)) {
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

int RunBatch(const BatchStreams& streams, ResultSink* sink, unsigned workers)
{
    return BatchRun(streams, sink, workers).Run();
}
