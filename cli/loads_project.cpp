#include "cli/loads_project.h"

#include "cli/case_fields.h"
#include "cli/csv_reader.h"
#include "cli/message_text.h"
#include "cli/number_text.h"
#include "document/input_check.h"
#include "document/loading_text.h"
#include "engine/jgj94_2008/materials.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace {

//! The columns of a combination, then the cap's inputs, the required ones first.
constexpr std::array<std::string_view, 4> kRequiredCombination
    = { "cap", "combination", "type", "F" };
constexpr std::array<std::string_view, 4> kOptionalCombination = { "Mx", "My", "Hx", "Hy" };
constexpr std::array<std::string_view, 8> kRequiredCap
    = { "pile", "form", "grade", "d", "D_ratio", "c_ratio", "b", "h" };
constexpr std::array<std::string_view, 10> kOptionalCap = { "steel", "as", "depth", "gamma",
    "water", "Ra", "uplift", "horizontal", "column_grade", "count" };

bool IsCapColumn(std::string_view name)
{
    return std::find(kRequiredCap.begin(), kRequiredCap.end(), name) != kRequiredCap.end()
        || std::find(kOptionalCap.begin(), kOptionalCap.end(), name) != kOptionalCap.end();
}

bool IsKnown(std::string_view name)
{
    return IsCapColumn(name)
        || std::find(kRequiredCombination.begin(), kRequiredCombination.end(), name)
        != kRequiredCombination.end()
        || std::find(kOptionalCombination.begin(), kOptionalCombination.end(), name)
        != kOptionalCombination.end();
}

//! The header's names, each at most once, every required one there.
struct Header {
    std::vector<std::string> names;

    std::optional<std::size_t> Find(std::string_view name) const
    {
        const auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end())
            return std::nullopt;
        return static_cast<std::size_t>(found - names.begin());
    }
};

bool ReadHeader(std::string_view line, Header& header, std::string& error)
{
    CsvFields split;
    if (!split.Split(line, error))
        return false;
    for (std::string_view name : split.Fields()) {
        if (!IsKnown(name) || header.Find(name)) {
            error = "the header's column " + QuotedText(name)
                + (IsKnown(name) ? " appears twice" : " is not a column of the loads")
                + " (expected cap,combination,type,F,Mx,My,Hx,Hy and the cap's "
                  "pile,form,grade,d,D_ratio,c_ratio,b,h, and optionally "
                  "steel,as,depth,gamma,water,Ra,uplift,horizontal,column_grade,count)";
            return false;
        }
        header.names.emplace_back(name);
    }
    for (auto required : { std::span<const std::string_view>(kRequiredCombination),
             std::span<const std::string_view>(kRequiredCap) }) {
        for (std::string_view name : required) {
            if (!header.Find(name)) {
                error = "the header has no column \"" + std::string(name) + "\"";
                return false;
            }
        }
    }
    return true;
}

bool Bad(
    std::string_view column, std::string_view value, std::string_view reason, std::string& error)
{
    error
        = "field \"" + std::string(column) + "\": " + QuotedText(value) + " " + std::string(reason);
    return false;
}

bool Positive(std::string_view column, std::string_view value, double& out, std::string& error)
{
    std::string reason;
    return ParsePositiveNumber(value, out, reason) || Bad(column, value, reason, error);
}

bool OptionalPositive(
    std::string_view column, std::string_view value, std::optional<double>& out, std::string& error)
{
    double number = 0;
    if (!Positive(column, value, number, error))
        return false;
    out = number;
    return true;
}

bool Grade(std::string_view column, std::string_view value, int& row, std::string& error)
{
    row = FindConcreteGrade(value);
    if (row >= 0 && value == kConcreteGrades[static_cast<std::size_t>(row)].name)
        return true;
    return Bad(column, value, "is not a concrete grade (" + GradeList() + ")", error);
}

//! One of the cap's inputs, read into cap.
bool ReadCapField(
    std::string_view column, std::string_view value, ProjectCap& cap, std::string& error)
{
    DesignCase& c = cap.designCase;
    CapLoading& loading = c.loading;
    if (column == "pile")
        return ParsePileKind(value, c.pileKind)
            || Bad(column, value, "is not a pile kind (round or square)", error);
    if (column == "form")
        return ParseCapForm(value, c.capForm)
            || Bad(column, value, "is not a cap form (" + CapFormList() + ")", error);
    if (column == "grade")
        return Grade(column, value, c.gradeIndex, error);
    if (column == "column_grade")
        return Grade(column, value, loading.columnGradeIndex, error);
    if (column == "steel") {
        c.steelIndex = FindSteelGrade(value);
        return c.steelIndex >= 0
            || Bad(column, value, "is not a bar grade (" + SteelGradeList() + ")", error);
    }
    if (column == "count") {
        int count = 0;
        if (!ParseWholeNumber(value, count) || count < 1 || count > kMaxCapCount)
            return Bad(
                column, value, "is not a count from 1 to " + std::to_string(kMaxCapCount), error);
        cap.count = count;
        return true;
    }
    if (column == "water") {
        double water = 0;
        std::string reason;
        if (!ParseFiniteNumber(value, water, reason))
            return Bad(column, value, reason, error);
        if (water < 0)
            return Bad(column, value, "is negative", error);
        loading.foundation.waterDepth = water;
        return true;
    }
    if (column == "depth")
        return OptionalPositive(column, value, loading.foundation.depth, error);
    if (column == "Ra")
        return OptionalPositive(column, value, loading.piles.R, error);
    if (column == "uplift")
        return OptionalPositive(column, value, loading.piles.uplift, error);
    if (column == "horizontal")
        return OptionalPositive(column, value, loading.piles.horizontal, error);
    double* const number = column == "d" ? &c.d
        : column == "D_ratio"            ? &c.spacingRatio
        : column == "c_ratio"            ? &c.edgeRatio
        : column == "b"                  ? &c.b
        : column == "h"                  ? &c.h
        : column == "as"                 ? &c.as
                                         : &loading.foundation.unitWeight;
    return Positive(column, value, *number, error);
}

//! One row's combination: its name, type and forces (0 for an empty moment or force).
bool ReadCombination(const Header& header, const std::vector<std::string_view>& fields,
    LoadCombination& combination, std::string& error)
{
    combination.name = fields[*header.Find("combination")];
    if (combination.name.empty()) {
        error = "field \"combination\": the combination has no name";
        return false;
    }
    const std::string_view type = fields[*header.Find("type")];
    const std::optional<CombinationType> found = FindCombinationType(type);
    if (!found)
        return Bad("type", type,
            "is not a combination type (standard, standard-seismic, basic, basic-seismic)", error);
    combination.type = *found;
    const std::pair<std::string_view, double*> numbers[]
        = { { "F", &combination.F }, { "Mx", &combination.Mx }, { "My", &combination.My },
              { "Hx", &combination.Hx }, { "Hy", &combination.Hy } };
    for (const auto& [name, value] : numbers) {
        const std::optional<std::size_t> column = header.Find(name);
        if (!column || (name != "F" && fields[*column].empty()))
            continue;
        std::string reason;
        if (!ParseFiniteNumber(fields[*column], *value, reason))
            return Bad(name, fields[*column], reason, error);
    }
    return true;
}

//! A cap being read: its first row's fields for the comparison of later rows, and the line
//! of each of its combinations.
struct CapRows {
    ProjectCap cap;
    std::vector<std::string> firstFields;
    long long firstLine = 0;
    std::vector<long long> lines;
};

bool ReadFirstRow(const Header& header, const std::vector<std::string_view>& fields, CapRows& rows,
    std::string& error)
{
    rows.cap.designCase.edition = CodeEdition::Jgj94_2008;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view column = header.names[i];
        if (!IsCapColumn(column))
            continue;
        const bool required
            = std::find(kRequiredCap.begin(), kRequiredCap.end(), column) != kRequiredCap.end();
        if (fields[i].empty() && required)
            return Bad(column, fields[i], "is empty on the cap's first row, which gives its inputs",
                error);
        if (!fields[i].empty() && !ReadCapField(column, fields[i], rows.cap, error))
            return false;
    }
    rows.firstFields.assign(fields.begin(), fields.end());
    return true;
}

//! A later row of a cap leaves its inputs empty or gives those of its first row.
bool CheckLaterRow(const Header& header, const std::vector<std::string_view>& fields,
    const CapRows& rows, std::string& error)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!IsCapColumn(header.names[i]) || fields[i].empty() || fields[i] == rows.firstFields[i])
            continue;
        return Bad(header.names[i], fields[i],
            "differs from the cap's first row (line " + std::to_string(rows.firstLine)
                + "), which gives its inputs",
            error);
    }
    return true;
}

class LoadsReader {
public:
    explicit LoadsReader(const Header& header)
        : m_header(header)
    {
    }

    bool ReadRow(std::string_view line, long long lineNumber, std::string& error)
    {
        CsvFields split;
        if (!split.Split(line, error))
            return false;
        const std::vector<std::string_view> fields(split.Fields().begin(), split.Fields().end());
        if (fields.size() != m_header.names.size()) {
            error = std::to_string(fields.size()) + " fields where the header has "
                + std::to_string(m_header.names.size());
            return false;
        }
        LoadCombination combination;
        if (!ReadCombination(m_header, fields, combination, error))
            return false;
        const std::string name(fields[*m_header.Find("cap")]);
        if (const std::optional<std::string> problem = FindCapNameProblem(name)) {
            error = "field \"cap\": " + QuotedText(name) + " is not a usable cap name";
            return false;
        }
        CapRows* rows = Find(name);
        if (rows == nullptr) {
            CapRows added;
            added.cap.name = name;
            added.firstLine = lineNumber;
            if (!ReadFirstRow(m_header, fields, added, error))
                return false;
            m_caps.push_back(std::move(added));
            rows = &m_caps.back();
        } else if (!CheckLaterRow(m_header, fields, *rows, error)) {
            return false;
        }
        rows->cap.designCase.loading.combinations.push_back(std::move(combination));
        rows->lines.push_back(lineNumber);
        return true;
    }

    //! Each cap whole: what the calculation cannot design, named with its line.
    void CheckCaps(const std::string& where, std::vector<std::string>& messages) const
    {
        for (const CapRows& rows : m_caps) {
            const DesignCase& c = rows.cap.designCase;
            const std::string cap = "cap " + QuotedText(rows.cap.name) + ": ";
            if (const std::optional<std::string> problem = FindInputProblem(c)) {
                messages.push_back(where + std::to_string(rows.firstLine) + ": " + cap + *problem);
            } else if (const std::optional<LoadingProblem> loading = FindCaseLoadingProblem(c)) {
                const bool inRow = loading->combination >= 0
                    && static_cast<std::size_t>(loading->combination) < rows.lines.size();
                const long long line = inRow
                    ? rows.lines[static_cast<std::size_t>(loading->combination)]
                    : rows.firstLine;
                const std::string field = loading->field == LoadingField::CombinationName
                    ? "combination"
                    : LoadingFieldKey(loading->field);
                messages.push_back(where + std::to_string(line) + ": " + cap + "field \"" + field
                    + "\": " + LoadingFaultText(*loading, c, Wording::English));
            }
        }
    }

    Project TakeProject()
    {
        Project project;
        for (CapRows& rows : m_caps)
            project.caps.push_back(std::move(rows.cap));
        return project;
    }

private:
    CapRows* Find(const std::string& name)
    {
        for (CapRows& rows : m_caps) {
            if (rows.cap.name == name)
                return &rows;
        }
        return nullptr;
    }

    const Header& m_header;
    std::vector<CapRows> m_caps;
};

} // namespace

bool ReadLoadsProject(std::istream& in, std::string_view inputName, Project& project,
    std::vector<std::string>& messages)
{
    CsvReader reader(in);
    std::string_view line;
    const std::string where = PrintableText(inputName) + ":";
    Header header;
    std::string error;
    if (!reader.Next(line) || !ReadHeader(line, header, error)) {
        messages.push_back(where + "1: " + (error.empty() ? "no header line" : error));
        return false;
    }
    LoadsReader loads(header);
    while (reader.Next(line)) {
        const std::string at = where + std::to_string(reader.LineNumber()) + ": ";
        if (reader.Overlong()) {
            messages.push_back(at + reader.OverlongMessage());
            continue;
        }
        if (line.empty())
            continue;
        if (!loads.ReadRow(line, reader.LineNumber(), error))
            messages.push_back(at + error);
    }
    if (reader.ReadFailed())
        messages.push_back(where + " reading failed");
    if (messages.empty())
        loads.CheckCaps(where, messages);
    if (!messages.empty())
        return false;
    project = loads.TakeProject();
    return true;
}
