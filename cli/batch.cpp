#include "cli/batch.h"

#include "cli/line_reader.h"
#include "cli/number_text.h"
#include "cli/program.h"

#include <array>
#include <cmath>

namespace {

constexpr std::size_t kFieldCount = 9;
constexpr std::array<std::string_view, kFieldCount> kFieldNames
    = { "pile", "form", "grade", "d", "D_ratio", "c_ratio", "b", "h", "R" };
// Output is written in blocks of about this size [bytes].
constexpr std::size_t kOutputBlock = std::size_t { 1 } << 18;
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

//! The field's text for a message, cut short when it is long.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown)
        return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kShown)) + "...\"";
}

bool FieldError(
    std::size_t index, std::string_view text, std::string_view reason, std::string& error)
{
    error = "field \"" + std::string(kFieldNames[index]) + "\": " + Quoted(text) + " "
        + std::string(reason);
    return false;
}

bool ParsePileKind(std::string_view text, PileKind& kind)
{
    if (text == "round")
        kind = PileKind::Round;
    else if (text == "square")
        kind = PileKind::Square;
    else
        return false;
    return true;
}

int GradeRow(std::string_view name)
{
    for (int row = 0; row < kConcreteGradeCount; ++row) {
        if (name == kConcreteGrades[row].name)
            return row;
    }
    return -1;
}

std::string CapFormList()
{
    std::string list;
    for (CapForm form : kCapForms)
        list += (list.empty() ? "" : ", ") + std::to_string(form);
    return list;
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
    if (!ParsePileKind(fields[0], designCase.pileKind))
        return FieldError(0, fields[0], "is not a pile kind (round or square)", error);
    if (!ParseWholeNumber(fields[1], designCase.capForm) || !IsCapForm(designCase.capForm))
        return FieldError(1, fields[1], "is not a cap form (" + CapFormList() + ")", error);
    designCase.gradeIndex = GradeRow(fields[2]);
    if (designCase.gradeIndex < 0)
        return FieldError(2, fields[2], "is not a concrete grade (C15, C20, ... C60)", error);
    double* const numbers[] = { &designCase.d, &designCase.spacingRatio, &designCase.edgeRatio,
        &designCase.b, &designCase.h, &designCase.R };
    std::string reason;
    for (std::size_t index = 3; index < kFieldCount; ++index) {
        if (!ParseFiniteNumber(fields[index], *numbers[index - 3], reason))
            return FieldError(index, fields[index], reason, error);
    }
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

class BatchRun {
public:
    BatchRun(const BatchStreams& streams, ResultSink* sink)
        : m_io(streams)
        , m_reader(streams.in)
        , m_sink(sink)
    {
        m_output.reserve(kOutputBlock + m_reader.BufferSize());
    }
    int Run();

private:
    bool ReadHeader();
    void ProcessRow(std::string_view row);
    void SaveRow(const DesignCase& designCase, const DesignResult& result);
    bool FlushOutput();
    void Report(std::string_view message);

    const BatchStreams& m_io;
    LineReader m_reader;
    ResultSink* m_sink;
    std::string m_output;
    std::string m_error;
    bool m_incomplete = false; //!< a row was left out or not saved
};

int BatchRun::Run()
{
    if (!ReadHeader())
        return kExitFailed;
    m_output.append(kBatchInputHeader).append(kBatchResultHeader) += '\n';
    std::string_view row;
    while (m_reader.Next(row)) {
        if (m_reader.Overlong()) {
            Report("the line is longer than " + std::to_string(m_reader.BufferSize())
                + " bytes; row left out");
            m_incomplete = true;
        } else if (!row.empty()) {
            ProcessRow(row);
        }
        if (m_output.size() >= kOutputBlock && !FlushOutput())
            return kExitFailed;
    }
    if (!FlushOutput())
        return kExitFailed;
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
        m_io.err << kProgramName << ": " << m_io.inputName
                 << ": the input is empty; expected the header line " << kBatchInputHeader << "\n";
        return false;
    }
    if (header.starts_with(kByteOrderMark))
        header.remove_prefix(kByteOrderMark.size());
    if (header != kBatchInputHeader) {
        Report("the header is " + Quoted(header) + ", expected \"" + std::string(kBatchInputHeader)
            + "\"");
        return false;
    }
    return true;
}

void BatchRun::ProcessRow(std::string_view row)
{
    DesignCase designCase;
    if (!ParseCaseRow(row, designCase, m_error)) {
        Report(m_error + "; row left out");
        m_incomplete = true;
        return;
    }
    const DesignResult result = CalculateDesign(designCase);
    m_output.append(row);
    AppendResultFields(m_output, result);
    m_output += '\n';
    if (m_sink != nullptr)
        SaveRow(designCase, result);
}

void BatchRun::SaveRow(const DesignCase& designCase, const DesignResult& result)
{
    if (const char* missing = FirstMissingResult(result)) {
        Report(std::string("no finite ") + missing + "; row not saved to " + m_sink->Name());
        m_incomplete = true;
        return;
    }
    if (!m_sink->Append(designCase, result, m_error)) {
        Report(m_sink->Name() + ": " + m_error + "; this row and the rows after it are not saved");
        m_incomplete = true;
        m_sink = nullptr;
    }
}

bool BatchRun::FlushOutput()
{
    m_io.out.write(m_output.data(), static_cast<std::streamsize>(m_output.size()));
    m_output.clear();
    if (m_io.out.flush())
        return true;
    m_io.err << kProgramName << ": " << m_io.outputName << ": writing failed after line "
             << m_reader.LineNumber() << "\n";
    return false;
}

void BatchRun::Report(std::string_view message)
{
    m_io.err << kProgramName << ": " << m_io.inputName << ":" << m_reader.LineNumber() << ": "
             << message << "\n";
}

} // namespace

int RunBatch(const BatchStreams& streams, ResultSink* sink)
{
    return BatchRun(streams, sink).Run();
}
